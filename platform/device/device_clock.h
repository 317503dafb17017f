#pragma once
// The device's calendar date, as its profile gives it: the machine's own date unless a test
// or the host sets one. Only for what shows the date to the player (a year on a page);
// timing never reads it.
#include <optional>

namespace engine::device {

struct CalendarDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};

class DeviceClock {
 public:
  static CalendarDate Today();
  static void SetToday(std::optional<CalendarDate> date);  // nullopt: the machine's date
  static void ResetForTests();
};

}  // namespace engine::device
