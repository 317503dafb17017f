#include "screens/utilities/is_touch_over_ui.h"

#include "platform/ui/event_system.h"
#include "screens/utilities/primary_pointer.h"

namespace ca::zepho {

bool IsTouchOverUI::OverUI() {
  auto* events = engine::ui::EventSystem::current();
  if (!events) return false;
  engine::ui::PointerEventData data;
  data.position = PrimaryPointer::Position();
  _results.clear();
  events->RaycastAll(data, _results);
  bool over = !_results.empty();
  // The hits hold weak handles to objects; none is kept past the call.
  _results.clear();
  return over;
}

}  // namespace ca::zepho
