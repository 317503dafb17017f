/*
 * Debounces touch clicks by storing the earliest time the next may pass; a refused click does not
 * extend the wait.
 */
#include "framework/ui/ui_input_module.h"

#include "platform/engine/engine.h"

namespace ca::zepho {

bool UIInputModule::ShouldDeliverClick(engine::ui::PointerEventData& data) {
  if (!data.isTouch) return true;
  float now = engine::Time::realtimeSinceStartup();
  if (now < _lastTouchClick) return false;
  _lastTouchClick = now + _touchClickTimeout;
  return true;
}

}  // namespace ca::zepho
