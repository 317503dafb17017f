/*
 * Checks that CSV text is split into the right records, that bad quoting is refused, and that a
 * written record reads back unchanged.
 */
#include "platform/localization/csv.h"

#include <gtest/gtest.h>

namespace engine::localization {
namespace {

struct CsvCase {
  const char* name;
  std::string text;
  std::vector<CsvRecord> expected;
};

TEST(Csv, ReadsTables) {
  // In the doubled-quote case the field ends in three quotes: the first two stand for one quote
  // character and the third closes the field. A final line break ends the last record without
  // starting another, while a blank line in between counts as a record with one empty field.
  const CsvCase cases[] = {
      {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"no final line break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"quoted comma", "t,\"one, two\"\n", {{"t", "one, two"}}},
      {"quoted newline", "t,\"line 1\nline 2\",x\n", {{"t", "line 1\nline 2", "x"}}},
      {"quoted crlf kept", "t,\"a\r\nb\"\n", {{"t", "a\r\nb"}}},
      {"doubled quote", "t,\"say \"\"hi\"\"\"\n", {{"t", "say \"hi\""}}},
      {"empty fields", ",,\n", {{"", "", ""}}},
      {"empty quoted field", "\"\",x", {{"", "x"}}},
      {"quote inside unquoted field", "5\" screen,x", {{"5\" screen", "x"}}},
      {"byte-order mark", "\xEF\xBB\xBFTerm,English", {{"Term", "English"}}},
      {"empty line is an empty record", "a\n\nb", {{"a"}, {""}, {"b"}}},
      {"nothing", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseCsv(c.text), c.expected);
  }
}

TEST(Csv, OtherSeparator) { EXPECT_EQ(ParseCsv("a;\"b;c\"\n", ';'), (std::vector<CsvRecord>{{"a", "b;c"}})); }

TEST(Csv, RejectsBrokenQuotes) {
  try {
    ParseCsv("a,b\nc,\"open\nstill open");
    FAIL() << "an unterminated field was accepted";
  } catch (const CsvError& e) {
    EXPECT_EQ(e.line(), 2);
  }
  EXPECT_THROW(ParseCsv("\"closed\"x,y"), CsvError);
  EXPECT_THROW(ParseCsv("a", '"'), std::invalid_argument);
}

TEST(Csv, WritesWhatItReads) {
  const CsvRecord record{"plain", "with, comma", "with \"quote\"", "two\nlines", ""};
  // No line break is added, and the last, empty field shows only as a trailing comma.
  std::string line = WriteCsvRecord(record);
  EXPECT_EQ(line, "plain,\"with, comma\",\"with \"\"quote\"\"\",\"two\nlines\",");
  EXPECT_EQ(ParseCsv(line), std::vector<CsvRecord>{record});
}

}  // namespace
}  // namespace engine::localization
