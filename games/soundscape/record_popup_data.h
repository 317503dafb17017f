#pragma once
// What the record popup is opened with: the action that starts the recording when the user
// confirms, and whether a recording of the theme already exists (it would be replaced).
#include <functional>

namespace ca::zepho {

struct RecordPopupData {
  std::function<void()> _callback;
  bool _recordSaved = false;
};

}  // namespace ca::zepho
