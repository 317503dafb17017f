#pragma once
// A window template the caller holds: the builder of a window's object tree and the name
// its copies are named after ("<name>(Clone)"). The built root carries the Window.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object.h"

namespace ca::zepho::ui {

struct WindowPrefab {
  std::string name;
  std::function<void(engine::GameObject&)> build;
};

}  // namespace ca::zepho::ui
