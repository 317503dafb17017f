#pragma once
// Keeps an element square in a layout: its layout element's preferred size on one axis
// follows the rectangle's size on the other. It checks two frames after it is created,
// enabled or started (when layouts have settled), and whenever its rectangle may have
// changed: when disabled, after its parent changes and after animated properties apply.
#include <cstdint>

#include "platform/engine/routine.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/ui_behaviour.h"

namespace ca::zepho {

class LayoutElementSquared : public engine::ui::UIBehaviour {
 public:
  enum class SourceControl : std::int32_t { WidthControlsHeight = 0, HeightControlsWidth = 1 };

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }
  void OnDidApplyAnimationProperties() override { SetDirty(); }

  void SetDirty();
  engine::Routine SkipFrame();

  void SetSourceControl(SourceControl s) { _sourceControl = s; }

 private:
  SourceControl _sourceControl = SourceControl::WidthControlsHeight;
  engine::Ref<engine::ui::LayoutElement> _layoutElement;
  engine::Ref<engine::ui::RectTransform> _rectTransform;
};

}  // namespace ca::zepho
