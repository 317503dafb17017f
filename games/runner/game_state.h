#pragma once
// The phase of a runner game; it only moves forward, one step at a time.
#include <cstdint>

namespace ca::zepho::runner {

enum class GameState : std::int32_t { Tutorial = 0, Easy = 1, Normal = 2 };

}  // namespace ca::zepho::runner
