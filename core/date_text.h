#pragma once
// Dates as the app reads and writes them, all in the invariant culture and universal time:
// the HTTP "date" header, the CMS files' "dd/MM/yyyy HH:mm:ss", and the general
// date-and-time text ("MM/dd/yyyy HH:mm:ss") the local date file keeps.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ca::zepho {

// A point in universal time, to the second.
using UtcTime = std::chrono::sys_seconds;
// The earliest date (1 January of year 1), which stands for "not known".
inline constexpr UtcTime kMinDate{std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}};

namespace date_text {

// Exactly "ddd, dd MMM yyyy HH:mm:ss 'GMT'" (English day and month names; the day name
// must be that date's).
std::optional<UtcTime> ParseHttpDate(std::string_view text);
// Exactly "dd/MM/yyyy HH:mm:ss".
std::optional<UtcTime> ParseCmsDate(std::string_view text);
// "MM/dd/yyyy HH:mm:ss".
std::string FormatGeneral(UtcTime time);
// The general forms: "M/d/yyyy" with an optional " H:mm" or " H:mm:ss", or ISO
// "yyyy-MM-dd" with an optional "THH:mm:ss" (or a blank before the time) and "Z".
std::optional<UtcTime> ParseGeneral(std::string_view text);

}  // namespace date_text
}  // namespace ca::zepho
