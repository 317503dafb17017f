#pragma once
// The culture-independent text order the catalogue sorts names by.
//
// Letters compare without regard to case first ("apple" < "Zed"), digits before letters,
// blanks, punctuation and symbols before digits; only texts equal in that sense are then
// ordered lower case before upper case, and finally by their bytes. Characters outside
// ASCII come after the letters, by their bytes. Authored asset names keep to ASCII.
#include <string_view>

namespace ca::zepho {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int InvariantCompare(std::string_view a, std::string_view b);

struct InvariantLess {
  bool operator()(std::string_view a, std::string_view b) const { return InvariantCompare(a, b) < 0; }
};

}  // namespace ca::zepho
