#include "platform/localization/csv.h"

namespace engine::localization {

CsvError::CsvError(const std::string& message, int line)
    : std::runtime_error(message + " (line " + std::to_string(line) + ")"), _line(line) {}

std::vector<CsvRecord> ParseCsv(std::string_view text, char separator) {
  if (separator == '"' || separator == '\n' || separator == '\r')
    throw std::invalid_argument("a table separator cannot be a quote or a line break");
  // A byte-order mark in front of the first field is not part of it.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  bool quoted = false;       // inside a quoted field
  bool afterQuote = false;   // a quoted field has just closed
  bool fieldStarted = false; // the record has at least one field so far
  int line = 1;
  int quoteLine = 1;

  auto endField = [&] {
    record.push_back(std::move(field));
    field.clear();
    afterQuote = false;
    fieldStarted = true;
  };
  auto endRecord = [&] {
    endField();
    records.push_back(std::move(record));
    record.clear();
    fieldStarted = false;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field.push_back('"');
          ++i;
        } else {
          quoted = false;
          afterQuote = true;
        }
      } else {
        if (c == '\n') ++line;
        field.push_back(c);
      }
      continue;
    }
    if (c == separator) {
      endField();
    } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      if (c == '\r') ++i;
      endRecord();
      ++line;
    } else if (afterQuote) {
      throw CsvError(std::string("unexpected text after a closing quote"), line);
    } else if (c == '"' && field.empty()) {
      quoted = true;
      quoteLine = line;
    } else {
      field.push_back(c);
    }
  }
  if (quoted) throw CsvError("a quoted field is not closed", quoteLine);
  if (!field.empty() || afterQuote || fieldStarted) endRecord();
  return records;
}

std::string WriteCsvRecord(const CsvRecord& record, char separator) {
  std::string out;
  for (size_t i = 0; i < record.size(); ++i) {
    if (i) out.push_back(separator);
    const std::string& f = record[i];
    bool needsQuotes = f.find_first_of(std::string{'"', '\n', '\r', separator}) != std::string::npos;
    if (!needsQuotes) {
      out += f;
      continue;
    }
    out.push_back('"');
    for (char c : f) {
      if (c == '"') out.push_back('"');
      out.push_back(c);
    }
    out.push_back('"');
  }
  return out;
}

}  // namespace engine::localization
