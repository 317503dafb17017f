#pragma once
// A force field that pulls nearby particles towards its centre, as state: `gravity` is the
// pull and `gravityFocus` (0 to 1) how tightly it gathers them.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::render {

class ParticleForceField : public Behaviour {
 public:
  float gravity() const { return _gravity; }
  void SetGravity(float g) { _gravity = g; }
  float gravityFocus() const { return _gravityFocus; }
  void SetGravityFocus(float f) { _gravityFocus = Mathf::Clamp01(f); }

 private:
  float _gravity = 0.f;
  float _gravityFocus = 0.f;
};

}  // namespace engine::render
