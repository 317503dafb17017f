#pragma once
// Stretches an element back out over the margins that its enclosing SafeArea leaves, for
// backgrounds that must reach the screen's edges. On its first frame it overhangs by 100
// units at the top, left and right; from then on it follows the safe area's size.
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho {

class InverseSafeArea : public engine::Behaviour {
 public:
  static constexpr float FIRST_FRAME_OFFSET = -100.f;

  void Awake() override;
  void Update() override;
  void Refresh();

  void SetSafeAreaRect(engine::ui::RectTransform* r) { _safeAreaRT = r; }

 private:
  engine::Ref<engine::ui::RectTransform> _rect;
  engine::Ref<engine::ui::RectTransform> _safeAreaRT;
  float _contentWidth = 0;
  float _contentHeight = 0;
  bool _firstFrame = true;
};

}  // namespace ca::zepho
