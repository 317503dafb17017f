/*
 * Compares two texts in up to three passes, by weights that ignore case, then by case, then by raw
 * bytes, each run only when the one before found no difference.
 */
#include "core/catalogue/text_order.h"

#include <algorithm>

namespace ca::zepho {
namespace {

// The bands do not overlap: blanks and control characters reach 33, punctuation 233 to 327, digits
// 400 to 409, letters 500 to 525, and bytes outside ASCII start at 1128.
int PrimaryWeight(unsigned char c) {
  if (c >= 0x80) return 1000 + c;
  if (c >= 'a' && c <= 'z') return 500 + (c - 'a');
  if (c >= 'A' && c <= 'Z') return 500 + (c - 'A');
  if (c >= '0' && c <= '9') return 400 + (c - '0');
  if (c <= ' ') return 1 + c;
  return 200 + c;
}

// Lower case first on ties.
int CaseWeight(unsigned char c) { return (c >= 'A' && c <= 'Z') ? 1 : 0; }

template <typename Weight>
int ComparePass(std::string_view a, std::string_view b, Weight weight) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int wa = weight(static_cast<unsigned char>(a[i]));
    int wb = weight(static_cast<unsigned char>(b[i]));
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  // With an equal common part the shorter text sorts first, so the case pass only meets texts of
  // equal length.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace

int InvariantCompare(std::string_view a, std::string_view b) {
  if (int r = ComparePass(a, b, PrimaryWeight)) return r;
  if (int r = ComparePass(a, b, CaseWeight)) return r;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace ca::zepho
