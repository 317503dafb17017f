#pragma once
// The two layouts the interface knows, and none before the orientation service starts.
#include <cstdint>

namespace ca::zepho::mobile {

enum class Orientation : std::int32_t { None = 0, Portrait = 1, Landscape = 2 };

}  // namespace ca::zepho::mobile
