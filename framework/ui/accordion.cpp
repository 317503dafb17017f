/*
 * Opens and closes a panel by animating the preferred height of its content element. Start wires
 * the button and sets the first height once layout has settled; after that Toggle and Close change
 * the open flag and start LerpContent towards the height the flag calls for. Both stop running
 * coroutines first, so two animations never write the height at once.
 */
#include "framework/ui/accordion.h"

#include <algorithm>

#include "framework/ui/accordion_group.h"
#include "platform/engine/engine.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rebuilder.h"

namespace ca::zepho::ui {

using engine::ui::LayoutUtility;

AccordionGroup* Accordion::_Group() const { return _group.get(); }

void Accordion::Awake() {
  // Collapses the content early, so a closed panel need not wait for StartRoutine to take its
  // height away.
  if (!_startOpened && _accordionContent) _accordionContent->SetPreferredHeight(0);
}

void Accordion::Start() { StartCoroutine(StartRoutine()); }

float Accordion::TargetHeight() const {
  return _open && _targetSize ? LayoutUtility::GetPreferredHeight(_targetSize.get()) : 0.f;
}

engine::Routine Accordion::StartRoutine() {
  _open = _startOpened;
  if (_contentFitter) _targetSize = _contentFitter->rectTransform();
  if (_btn) _clickListener = _btn->onClick().AddScoped(this, [this] { Toggle(); });
  // Runs the content's layout by hand, calculating before setting, so the height measured below
  // has up-to-date input.
  if (_contentFitter) {
    if (auto* group = _contentFitter->GetComponent<engine::ui::VerticalLayoutGroup>()) {
      group->CalculateLayoutInputHorizontal();
      group->CalculateLayoutInputVertical();
      group->SetLayoutHorizontal();
      group->SetLayoutVertical();
    }
  }
  co_await engine::WaitForEndOfFrame();
  if (_accordionContent) _accordionContent->SetPreferredHeight(TargetHeight());
  SetImages(_open);
}

void Accordion::Toggle() {
  StopAllCoroutines();
  _open = !_open;
  StartCoroutine(LerpContent());
  SetImages(_open);
  // Reports to the group, which calls Close on the others; Close does not report back, so this
  // can't loop.
  if (AccordionGroup* g = _group.get()) g->Set(this);
}

void Accordion::Close() {
  StopAllCoroutines();
  _open = false;
  StartCoroutine(LerpContent());
  SetImages(false);
}

engine::Routine Accordion::LerpContent() {
  if (!_accordionContent) co_return;
  // Starts from the present height, so a toggle in mid-animation turns round without a jump.
  float current = _accordionContent->preferredHeight();
  float target = TargetHeight();
  float t = 0;
  while (true) {
    // Tested before the division, so a duration of 0 goes straight to the target; the exact target
    // is also set whatever the curve's end value.
    if (t >= _duration) {
      _accordionContent->SetPreferredHeight(target);
      co_return;
    }
    float k = std::clamp(_curve.Evaluate(t / _duration), 0.f, 1.f);
    _accordionContent->SetPreferredHeight(current + (target - current) * k);
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
}

void Accordion::SetImages(bool open) {
  if (auto* c = _closed.get()) c->SetActive(!open);
  if (auto* o = _opened.get()) o->SetActive(open);
}

}  // namespace ca::zepho::ui
