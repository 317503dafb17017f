#pragma once
// A label that shows how long ago a video was published ("today", "yesterday", "3 days
// ago", "a month ago", ...) from its "MM/dd/yyyy" publish date, in the current language.
// Ages are measured from midnight (UTC) of the publish date to now; a month is 30 days and
// a year 360. A label without a date, or with one that is not "MM/dd/yyyy", is hidden; a
// date still to come reads as today.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_text.h"
#include "platform/engine/object.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class ReleaseDate : public engine::Behaviour {
 public:
  static constexpr long long SECOND = 1;
  static constexpr long long MINUTE = 60 * SECOND;
  static constexpr long long HOUR = 60 * MINUTE;
  static constexpr long long DAY = 24 * HOUR;
  static constexpr long long WEEK = 7 * DAY;
  static constexpr long long MONTH = 30 * DAY;

  // Authored terms; those with a number take it as "{0}".
  engine::localization::LocalizedString _today, _yesterday, _daysAgo, _aWeekAgo, _weeksAgo, _aMonthAgo, _monthsAgo,
      _moreThanAYear;

  void Awake() override;
  void SetReleaseDate(const std::optional<std::string>& timeData);

  // Exactly "MM/dd/yyyy", a real date; midnight UTC of it.
  static std::optional<UtcTime> ParseDate(std::string_view text);
  // The term and its number (none for a term without one) for an age in seconds.
  struct Age {
    const engine::localization::LocalizedString* term;
    std::optional<long long> number;
  };
  Age AgeText(long long ageSeconds) const;

  // Universal time now (the device's clock unless a test sets one).
  using Clock = std::function<UtcTime()>;
  static void SetClock(Clock clock);
  static UtcTime Now();

  engine::ui::Text* _ReleaseDateText() const { return _releaseDate.get(); }

 private:
  engine::Ref<engine::ui::Text> _releaseDate;
};

}  // namespace ca::zepho
