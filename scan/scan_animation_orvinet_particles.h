#pragma once
// The particles of the vehicle line's scan timeline: the timeline's signals gather them,
// let them collide, and blow them apart.
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/render/particle_force_field.h"
#include "platform/render/particle_system.h"
#include "platform/ui/animator.h"

namespace ca::zepho {

class ScanAnimationOrvinetParticles : public engine::Behaviour, public engine::ui::AnimationEventReceiver {
 public:
  float _explosionSpeedMultiplier = 7.f;
  float _gravityModifier = 0.2f;
  engine::Vector2 _rotationSpeedRange{0.5f, 1.5f};
  std::vector<engine::Ref<engine::render::ParticleSystem>> _particleSystems;

  void Awake() override;

  // Called by timeline signals.
  void Explosion();
  void ActivateParticles();
  void ActivateParticlesCollision();
  bool OnAnimationEvent(const engine::ui::AnimationEvent& event) override;

  engine::render::ParticleSystem* _ParticleSystem() const { return _particleSystem.get(); }

 private:
  engine::Ref<engine::render::ParticleSystem> _particleSystem;
};

}  // namespace ca::zepho
