/*
 * Waits for layout to settle, then copies one side of the rectangle into the layout element's
 * preferred size on the other axis.
 */
#include "framework/ui/layout_element_squared.h"

namespace ca::zepho {

void LayoutElementSquared::Awake() {
  UIBehaviour::Awake();
  _rectTransform = rectTransform();
  _layoutElement = GetComponent<engine::ui::LayoutElement>();
  // Awake, OnEnable and Start each start a wait of their own; the repeats only write the current
  // size again.
  StartCoroutine(SkipFrame());
}

void LayoutElementSquared::OnEnable() {
  UIBehaviour::OnEnable();
  StartCoroutine(SkipFrame());
}

void LayoutElementSquared::Start() { StartCoroutine(SkipFrame()); }

engine::Routine LayoutElementSquared::SkipFrame() {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  SetDirty();
}

void LayoutElementSquared::SetDirty() {
  if (!IsActive() || !_layoutElement || !_rectTransform) return;
  engine::Rect r = _rectTransform->rect();
  // A rectangle 200 wide and 80 high gets a preferred width of 80 here, and a preferred height of
  // 200 in the other mode.
  if (_sourceControl == SourceControl::HeightControlsWidth) _layoutElement->SetPreferredWidth(r.height);
  else _layoutElement->SetPreferredHeight(r.width);
}

}  // namespace ca::zepho
