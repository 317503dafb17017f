#pragma once
// Post-processing as state: a volume applies its profile's effects with a weight while it
// is enabled. Nothing is drawn; the values are what a test reads back.
#include <memory>

#include "platform/engine/object.h"

namespace engine::render {

class VolumeProfile;

class Volume : public Behaviour {
 public:
  std::shared_ptr<VolumeProfile> profile;
  float weight = 1.f;
  float priority = 0.f;
  bool isGlobal = true;
};

}  // namespace engine::render
