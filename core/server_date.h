#pragma once
// The server's date, which decides the app's schedules instead of the device clock.
//
// The release client hands over the "date" header of its replies until one has parsed;
// the date is then kept (scrambled) in "ServerDate.bin" in the persistent data folder, so
// that a start-up without a backend answer still has the last known date.
#include <string>

#include "core/date_text.h"

namespace ca::zepho {

class ServerDateFetch {
 public:
  static inline const std::string FILENAME = "ServerDate.bin";
  // The server date; kMinDate while unknown.
  static inline UtcTime _date = kMinDate;
  // A header has been parsed during this run.
  static inline bool _dateAcquired = false;

  // Takes an HTTP date ("Fri, 18 Dec 2026 09:41:04 GMT"); anything else changes nothing.
  // Once parsed, the date is stored; throws std::system_error when the file cannot be
  // written (the date is kept in memory all the same).
  static void ParseServerDate(const std::string& date);
  // Without a header parsed in this run, the date comes from the stored file, if any.
  static void ReadOldFileIfDefaultDate();
  static bool dateKnown() { return _date != kMinDate; }
};

}  // namespace ca::zepho
