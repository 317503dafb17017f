/*
 * Turns a publish date into a relative age and writes it to the Text on the same object.
 * SetReleaseDate drives the work: the date becomes a midnight, the distance to Now() becomes a
 * localized term with perhaps a count, and Format puts that count into the term. Awake has to find
 * the Text first, since without it the age is worked out but shown nowhere. The clock is one
 * function shared by all labels, so setting it changes the age each of them computes next.
 */
#include "video/release_date.h"

#include <cctype>
#include <chrono>
#include <cstdlib>

#include "platform/engine/engine.h"

namespace ca::zepho {
namespace {

// The reset hook is added once, on first use; it empties the clock when the engine resets, so a
// clock that was set does not outlive that.
ReleaseDate::Clock& TheClock() {
  static ReleaseDate::Clock clock;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::Engine::onReset().Add([] { clock = nullptr; });
  }
  return clock;
}

bool Digits(std::string_view s) {
  // The cast matters because isdigit is undefined for negative char values. Empty text passes.
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string Format(const std::string& text, long long n) {
  std::string out = text;
  const std::string field = "{0}";
  for (std::size_t at = out.find(field); at != std::string::npos; at = out.find(field, at)) {
    std::string value = std::to_string(n);
    out.replace(at, field.size(), value);
    // Continues behind the inserted digits, so they are not searched again.
    at += value.size();
  }
  return out;
}

}  // namespace

void ReleaseDate::SetClock(Clock clock) { TheClock() = std::move(clock); }

UtcTime ReleaseDate::Now() {
  if (const Clock& c = TheClock()) return c();
  return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
}

void ReleaseDate::Awake() { _releaseDate = gameObject()->GetComponent<engine::ui::Text>(); }

std::optional<UtcTime> ReleaseDate::ParseDate(std::string_view text) {
  // The length is tested first, which keeps both index reads in range; "3/7/2024" has 8 characters
  // and is refused.
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  std::string_view mm = text.substr(0, 2), dd = text.substr(3, 2), yyyy = text.substr(6, 4);
  if (!Digits(mm) || !Digits(dd) || !Digits(yyyy)) return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year{std::atoi(std::string(yyyy).c_str())},
                                   std::chrono::month{static_cast<unsigned>(std::atoi(std::string(mm).c_str()))},
                                   std::chrono::day{static_cast<unsigned>(std::atoi(std::string(dd).c_str()))}};
  // Digits alone are not enough: 02/30 and month 13 get this far and stop here.
  if (!date.ok()) return std::nullopt;
  return UtcTime{std::chrono::sys_days{date}};
}

ReleaseDate::Age ReleaseDate::AgeText(long long age) const {
  long long s = age < 0 ? 0 : age;  // a date still to come counts as today
  long long days = s / DAY;
  if (s < DAY) return {&_today, std::nullopt};
  if (s < 2 * DAY) return {&_yesterday, std::nullopt};
  if (s < WEEK) return {&_daysAgo, days};
  // Whole weeks, rounded down: 13 days give 13 / 7 = 1, and 29 days below give 4.
  if (s < 2 * WEEK) return {&_aWeekAgo, days / 7};
  if (s < MONTH) return {&_weeksAgo, days / 7};
  if (s < 12 * MONTH) {
    // 30 to 59 days give 1 and read as a month; 359 days give 11, the largest count.
    long long n = days / 30;
    return {n < 2 ? &_aMonthAgo : &_monthsAgo, n};
  }
  return {&_moreThanAYear, std::nullopt};
}

void ReleaseDate::SetReleaseDate(const std::optional<std::string>& timeData) {
  std::optional<UtcTime> date = timeData ? ParseDate(*timeData) : std::nullopt;
  if (!date) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  Age age = AgeText((Now() - *date).count());
  std::string text = age.term->ToString();
  if (age.number) text = Format(text, *age.number);
  if (auto* label = _releaseDate.get()) label->SetText(text);
}

}  // namespace ca::zepho
