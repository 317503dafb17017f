#pragma once
// Post-processing that belongs to one virtual camera: its profile is applied while that
// camera is live. The camera caches what it reads from the profile, so whoever edits the
// profile's values at run time asks it to read them again (InvalidateCachedProfile).
#include <memory>

#include "platform/engine/object.h"
#include "platform/render/volume.h"

namespace engine::cameras {

class CameraPostProcessing : public Behaviour {
 public:
  std::shared_ptr<render::VolumeProfile> profile;
  float weight = 1.f;

  void InvalidateCachedProfile() { ++_invalidations; }
  // How many times the profile was read again (tests).
  int invalidations() const { return _invalidations; }

 private:
  int _invalidations = 0;
};

}  // namespace engine::cameras
