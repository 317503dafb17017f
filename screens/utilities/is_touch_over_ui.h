#pragma once
// Whether the pointer is over the interface, so that games and scenes can leave touches
// meant for buttons alone.
#include <vector>

#include "platform/ui/event_data.h"

namespace ca::zepho {

class IsTouchOverUI {
 public:
  // True when any interface element lies under the pointer's current position (every
  // element, not only the topmost); false without an event system.
  static bool OverUI();

 private:
  // Reused by every call: it is asked every frame by the games.
  static inline std::vector<engine::ui::RaycastResult> _results;
};

}  // namespace ca::zepho
