#pragma once
// Fits its rectangle's anchors to the screen's safe area (the part not covered by a notch
// or rounded corners), on each axis it conforms to, whenever the safe area, the screen
// size or the orientation changes.
#include "platform/device/screen.h"
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::ui {

class SafeArea : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;
  virtual void Refresh();
  virtual void ApplySafeArea(engine::Rect area);

  void SetConformX(bool v) { _conformX = v; }
  void SetConformY(bool v) { _conformY = v; }
  engine::ui::RectTransform* _Rect() const { return _rect.get(); }

 protected:
  engine::Ref<engine::ui::RectTransform> _rect;
  engine::Rect _lastSafeArea{0, 0, 0, 0};
  engine::Vector2Int _lastScreenSize{0, 0};
  engine::device::ScreenOrientation _lastOrientation = engine::device::ScreenOrientation::AutoRotation;
  bool _conformX = true;
  bool _conformY = true;
};

}  // namespace ca::zepho::ui
