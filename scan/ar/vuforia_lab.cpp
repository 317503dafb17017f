#include "scan/ar/vuforia_lab.h"

namespace ca::zepho {

void VuforiaLab::SpawnLab() { _init = true; }

void Vision::VisionChange() {
  _current = static_cast<Mode>((static_cast<std::int32_t>(_current) + 1) % 3);
}

}  // namespace ca::zepho
