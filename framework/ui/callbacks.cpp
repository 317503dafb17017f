#include "framework/ui/callbacks.h"

#include <exception>

#include "platform/engine/log.h"

namespace ca::zepho::ui {

void Callbacks::Invoke(const std::string& owner) const {
  auto actions = _actions;  // an action may close or open windows, and so change this list
  for (const auto& a : actions) {
    try {
      a();
    } catch (const std::exception& e) {
      engine::Debug::LogError("A callback of the window request for '" + owner + "' failed: " + e.what());
    } catch (...) {
      engine::Debug::LogError("A callback of the window request for '" + owner + "' failed");
    }
  }
}

}  // namespace ca::zepho::ui
