#pragma once
// The AR lab scene's controller and its vision modes, as far as the lab cheats drive them.
#include <cstdint>

#include "platform/engine/object.h"

namespace ca::zepho {

class VuforiaLab : public engine::Behaviour {
 public:
  // Places the lab's dinosaur at once, without waiting for ground detection.
  void SpawnLab();
  bool _initialised() const { return _init; }

 private:
  bool _init = false;
};

class Vision : public engine::Behaviour {
 public:
  enum class Mode : std::int32_t { Normal = 0, Thermal = 1, XRay = 2 };
  // Normal, then thermal, then x-ray, then normal again.
  void VisionChange();
  Mode _mode() const { return _current; }

 private:
  Mode _current = Mode::Normal;
};

}  // namespace ca::zepho
