#pragma once
// Sums of map coordinates. An empty sequence has no sum: it raises std::invalid_argument.
#include <iterator>
#include <stdexcept>

#include "framework/kit/vector2_double.h"

namespace ca::zepho {

class Vector2DoubleExtensions {
 public:
  template <typename Range>
  static Vector2Double Sum(const Range& values) {
    return Sum(values, [](const Vector2Double& v) { return v; });
  }

  template <typename Range, typename Selector>
  static Vector2Double Sum(const Range& values, Selector selector) {
    auto it = std::begin(values);
    auto end = std::end(values);
    if (it == end) throw std::invalid_argument("Sum: the sequence contains no elements");
    Vector2Double total = selector(*it);
    for (++it; it != end; ++it) total = total + selector(*it);
    return total;
  }
};

}  // namespace ca::zepho
