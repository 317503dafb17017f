#pragma once
// The night light of a paddock scene: turned per dinosaur when its placement asks for it.
#include "platform/engine/object.h"

namespace ca::zepho {

class DinosaurPosScene;

class PaddockDinoMoonLight : public engine::Behaviour {
 public:
  // The placement's night-light rotation (Euler degrees) when it has one (not the zero
  // vector); otherwise the rotation authored in the scene stays.
  void Set(const DinosaurPosScene* dinoPos);
};

}  // namespace ca::zepho
