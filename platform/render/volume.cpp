/*
 * Copies a profile under a marked name, sharing its components with the original.
 */
#include "platform/render/volume.h"

namespace engine::render {

std::shared_ptr<VolumeProfile> VolumeProfile::Clone() const {
  auto copy = std::make_shared<VolumeProfile>(*this);
  copy->name = name + "(Clone)";
  return copy;
}

}  // namespace engine::render
