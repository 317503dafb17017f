/*
 * Gives a set date if there is one and otherwise works it out from the system clock at each call.
 * The engine's reset event, hooked on first use, drops the set date.
 */
#include "platform/device/device_clock.h"

#include <chrono>

#include "platform/engine/engine.h"

namespace engine::device {

namespace {

std::optional<CalendarDate>& Set() {
  static std::optional<CalendarDate> date;
  static const bool hooked = (Engine::onReset().Add([] { DeviceClock::ResetForTests(); }), true);
  (void)hooked;
  return date;
}

}  // namespace

CalendarDate DeviceClock::Today() {
  if (const auto& date = Set()) return *date;
  using namespace std::chrono;
  // Cuts the clock's time down to whole days, so the date changes at midnight UTC.
  const year_month_day today{floor<days>(system_clock::now())};
  return {static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
          static_cast<int>(static_cast<unsigned>(today.day()))};
}

void DeviceClock::SetToday(std::optional<CalendarDate> date) { Set() = date; }
void DeviceClock::ResetForTests() { Set().reset(); }

}  // namespace engine::device
