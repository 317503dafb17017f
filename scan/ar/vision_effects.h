#pragma once
// The lab's three views, shared by the vision button and the lab set's overdraw.
#include <cstdint>

namespace ca::zepho {

enum class VisionEffects : std::int32_t { Normal = 0, Thermal = 1, XRay = 2, COUNT = 3 };

}  // namespace ca::zepho
