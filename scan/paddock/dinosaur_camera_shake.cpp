/*
 * Adds the stored gains to a requested duration before calling the installed action.
 */
#include "scan/paddock/dinosaur_camera_shake.h"

namespace ca::zepho {

void DinosaurCameraShake::Shake(float time) {
  if (_onShake) _onShake(time, _frequencyGain, _amplitudeGain);
}

}  // namespace ca::zepho
