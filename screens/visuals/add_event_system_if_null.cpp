/*
 * Adds an event system and its input module to this object at start, unless one is already
 * current.
 */
#include "screens/visuals/add_event_system_if_null.h"

#include "platform/ui/event_system.h"
#include "platform/ui/input_module.h"

namespace ca::zepho {

void AddEventSystemIfNull::Start() {
  if (engine::ui::EventSystem::current()) return;
  gameObject()->AddComponent<engine::ui::EventSystem>();
  gameObject()->AddComponent<engine::ui::StandaloneInputModule>();
}

}  // namespace ca::zepho
