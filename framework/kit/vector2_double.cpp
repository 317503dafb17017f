/*
 * Writes a coordinate as text through its fmt formatter.
 */
#include "framework/kit/vector2_double.h"

namespace ca::zepho {

std::string Vector2Double::ToString() const { return fmt::format("{}", *this); }

}  // namespace ca::zepho
