#pragma once
// The root component of every dinosaur model: an addressable instance made from the
// dinosaur's model reference. The paddock and AR scenes hand it to their initialiser.
#include "platform/engine/object.h"

namespace ca::zepho {

class DinosaurPrefab : public engine::Behaviour {
 public:
  // Wires the model's sound controller (the child that carries it) on every enable.
  void OnEnable() override;
};

}  // namespace ca::zepho
