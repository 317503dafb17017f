#pragma once
// Delimited text tables: fields separated by one character, records by line breaks.
//
// A field may be wrapped in double quotes; inside it the separator and line breaks are
// ordinary text and a doubled quote stands for one quote. Line breaks are "\n" or "\r\n"
// (a lone "\r" inside quotes is kept as written). A final line break ends the last record;
// it does not start an empty one.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::localization {

// A table that cannot be read; `line` is the 1-based line the problem was found on.
class CsvError : public std::runtime_error {
 public:
  CsvError(const std::string& message, int line);
  int line() const { return _line; }

 private:
  int _line;
};

using CsvRecord = std::vector<std::string>;

// Reads the whole table, or throws CsvError (an unterminated quoted field, or text right
// after a closing quote). A quote inside an unquoted field is kept as text.
std::vector<CsvRecord> ParseCsv(std::string_view text, char separator = ',');

// One record as text, quoting the fields that need it (the inverse of ParseCsv).
std::string WriteCsvRecord(const CsvRecord& record, char separator = ',');

}  // namespace engine::localization
