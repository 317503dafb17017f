#pragma once
// The arguments of one open request gathered in one object (no operation of the window
// manager takes it).
#include <any>

#include "framework/ui/callbacks.h"

namespace ca::zepho::ui {

class OpenOptions {
 public:
  OpenOptions() = default;
  OpenOptions(std::any key, std::any parameter, Action callback, bool show)
      : _parameter(std::move(parameter)), _key(std::move(key)), _callback(std::move(callback)), _show(show) {}

  std::any _parameter;
  std::any _key;
  Action _callback;
  bool _show = true;
};

}  // namespace ca::zepho::ui
