/*
 * Turns the night light to the placement's rotation.
 */
#include "scan/paddock/paddock_dino_moon_light.h"

#include "core/catalogue/placement.h"

namespace ca::zepho {

void PaddockDinoMoonLight::Set(const DinosaurPosScene* dinoPos) {
  if (!dinoPos) return;
  const engine::Vector3& rotation = dinoPos->NightLightRotationOverride();
  // The squared length is compared, so this means a length below 0.00001.
  if (rotation.sqrMagnitude() < 1e-10f) return;
  transform()->SetRotation(engine::Quaternion::Euler(rotation));
}

}  // namespace ca::zepho
