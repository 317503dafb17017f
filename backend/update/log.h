#pragma once
// The SDK's own log switch. This build prints nothing, whatever the switch holds: the
// SDK's messages are for its makers' debugging, not for the app's log.
#include <exception>
#include <string_view>

namespace Zorlek {

class Log {
 public:
  static inline bool enabled = true;

  static bool IsEnabled() { return enabled; }
  static void Print(std::string_view message);
  static void PrintError(std::string_view message);
  static void PrintException(const std::exception& exception);
};

}  // namespace Zorlek
