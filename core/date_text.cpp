/*
 * Parses three kinds of date text into whole seconds of universal time and writes the general one
 * back. The parsers walk one cursor through the text with small helpers that advance it past what
 * they matched, so the order of the calls is the layout being accepted. Once the cursor has
 * reached the end, the numbers go to Make, which checks their ranges. Text that does not fit gives
 * an empty optional.
 */
#include "core/date_text.h"

#include <array>
#include <cctype>
#include <fmt/format.h>

namespace ca::zepho::date_text {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads a run of digits of a length in [minDigits, maxDigits] at `pos`.
std::optional<int> Digits(std::string_view s, size_t& pos, size_t minDigits, size_t maxDigits) {
  size_t start = pos;
  // The callers ask for at most four digits, so the value cannot overflow an int.
  int value = 0;
  while (pos < s.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos])))
    value = value * 10 + (s[pos++] - '0');
  // Too short a run puts the cursor back where it was. Too long a run is cut instead: with limits
  // 2 and 2, "123" reads as 12 and leaves the 3 for the next check to refuse.
  if (pos - start < minDigits) {
    pos = start;
    return std::nullopt;
  }
  return value;
}

// The cursor moves only on a match, so a failed call can be followed by another attempt. It must
// not be past the end, where substr throws; exactly at the end, the slice is empty and matches no
// non-empty literal.
bool Literal(std::string_view s, size_t& pos, std::string_view lit) {
  if (s.substr(pos, lit.size()) != lit) return false;
  pos += lit.size();
  return true;
}

// The casts are needed because std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::optional<UtcTime> Make(int y, int mo, int d, int h, int mi, int se) {
  // Hours, minutes and seconds are checked by hand because the additions below would carry them
  // over: 24:00:00 would silently become the next day. A second of 60 is refused too.
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59) return std::nullopt;
  year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() refuses dates such as 30 February. chrono accepts year 0, so the separate test keeps
  // results from falling before kMinDate.
  if (y < 1 || !ymd.ok()) return std::nullopt;
  return UtcTime{sys_days{ymd}} + hours{h} + minutes{mi} + seconds{se};
}

// "HH:mm:ss" with exactly two digits each.
bool ExactTime(std::string_view s, size_t& pos, int& h, int& mi, int& se) {
  auto hh = Digits(s, pos, 2, 2);
  if (!hh || !Literal(s, pos, ":")) return false;
  auto mm = Digits(s, pos, 2, 2);
  if (!mm || !Literal(s, pos, ":")) return false;
  auto ss = Digits(s, pos, 2, 2);
  if (!ss) return false;
  // Written only after all three parts have matched, so a failure leaves the caller's values
  // untouched.
  h = *hh, mi = *mm, se = *ss;
  return true;
}

}  // namespace

std::optional<UtcTime> ParseHttpDate(std::string_view s) {
  if (s.size() != 29) return std::nullopt;  // "Fri, 18 Dec 2026 09:41:04 GMT"
  std::string_view dayName = s.substr(0, 3);
  size_t pos = 3;
  if (!Literal(s, pos, ", ")) return std::nullopt;
  auto d = Digits(s, pos, 2, 2);
  if (!d || !Literal(s, pos, " ")) return std::nullopt;
  // The length check at the top keeps this slice, which starts at 8, inside the text.
  std::string_view monthName = s.substr(pos, 3);
  pos += 3;
  int mo = 0;
  for (size_t i = 0; i < kMonths.size(); ++i)
    if (SameLetters(monthName, kMonths[i])) mo = static_cast<int>(i) + 1;
  if (mo == 0 || !Literal(s, pos, " ")) return std::nullopt;
  auto y = Digits(s, pos, 4, 4);
  int h = 0, mi = 0, se = 0;
  if (!y || !Literal(s, pos, " ") || !ExactTime(s, pos, h, mi, se) || !Literal(s, pos, " GMT") || pos != s.size())
    return std::nullopt;
  auto t = Make(*y, mo, *d, h, mi, se);
  if (!t) return std::nullopt;
  // The weekday is worked out from the date and compared with the text. 18 December 2026 encodes
  // as 5, so kDays[5], "Fri", is accepted and "Thu" is refused. c_encoding counts from Sunday as
  // 0, which fixes the order of kDays.
  unsigned wd = weekday{floor<days>(*t)}.c_encoding();
  if (!SameLetters(dayName, kDays[wd])) return std::nullopt;
  return t;
}

std::optional<UtcTime> ParseCmsDate(std::string_view s) {
  size_t pos = 0;
  auto d = Digits(s, pos, 2, 2);
  if (!d || !Literal(s, pos, "/")) return std::nullopt;
  auto mo = Digits(s, pos, 2, 2);
  if (!mo || !Literal(s, pos, "/")) return std::nullopt;
  auto y = Digits(s, pos, 4, 4);
  int h = 0, mi = 0, se = 0;
  if (!y || !Literal(s, pos, " ") || !ExactTime(s, pos, h, mi, se) || pos != s.size()) return std::nullopt;
  return Make(*y, *mo, *d, h, mi, se);
}

std::string FormatGeneral(UtcTime time) {
  // floor rounds towards the past, so times before 1970, whose count is negative, still land on
  // the right day: one second before 1970 gives 12/31/1969 23:59:59.
  auto dayPoint = floor<days>(time);
  year_month_day ymd{dayPoint};
  hh_mm_ss<seconds> tod{time - dayPoint};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), tod.hours().count(),
                     tod.minutes().count(), tod.seconds().count());
}

std::optional<UtcTime> ParseGeneral(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  auto first = Digits(s, pos, 1, 4);
  if (!first) return std::nullopt;
  // Four digits and a dash choose the ISO form. "12/18/2026" stops at pos 2 and takes the other
  // branch; "2026/12/18" goes there as well and fails on pos > 2.
  if (pos == 4 && Literal(s, pos, "-")) {  // yyyy-MM-dd
    auto m2 = Digits(s, pos, 2, 2);
    if (!m2 || !Literal(s, pos, "-")) return std::nullopt;
    auto d2 = Digits(s, pos, 2, 2);
    if (!d2) return std::nullopt;
    y = *first, mo = *m2, d = *d2;
    if (pos < s.size()) {
      if (s[pos] != 'T' && s[pos] != ' ') return std::nullopt;
      ++pos;
      if (!ExactTime(s, pos, h, mi, se)) return std::nullopt;
      // The result is ignored because the Z is optional. Anything else left over, such as an
      // offset, fails the end check below.
      Literal(s, pos, "Z");
    }
  } else {  // M/d/yyyy
    if (pos > 2 || !Literal(s, pos, "/")) return std::nullopt;
    auto d2 = Digits(s, pos, 1, 2);
    if (!d2 || !Literal(s, pos, "/")) return std::nullopt;
    auto y2 = Digits(s, pos, 4, 4);
    if (!y2) return std::nullopt;
    mo = *first, d = *d2, y = *y2;
    if (pos < s.size()) {
      if (!Literal(s, pos, " ")) return std::nullopt;
      auto hh = Digits(s, pos, 1, 2);
      if (!hh || !Literal(s, pos, ":")) return std::nullopt;
      auto mm = Digits(s, pos, 2, 2);
      if (!mm) return std::nullopt;
      h = *hh, mi = *mm;
      // Without seconds se stays 0, so "12/18/2026 9:41" means 09:41:00.
      if (Literal(s, pos, ":")) {
        auto ss = Digits(s, pos, 2, 2);
        if (!ss) return std::nullopt;
        se = *ss;
      }
    }
  }
  if (pos != s.size()) return std::nullopt;
  return Make(y, mo, d, h, mi, se);
}

}  // namespace ca::zepho::date_text
