/*
 * Switches a list of particle systems between settings when named animation events arrive.
 * ActivateParticles puts them in a still state and plays this object's own system,
 * ActivateParticlesCollision turns collisions on, and Explosion gives them speed, gravity and
 * spin. The listed systems are only configured here, not started.
 */
#include "scan/scan_animation_orvinet_particles.h"

namespace ca::zepho {

void ScanAnimationOrvinetParticles::Awake() { _particleSystem = GetComponent<engine::render::ParticleSystem>(); }

void ScanAnimationOrvinetParticles::Explosion() {
  for (auto& ref : _particleSystems) {
    auto* p = ref.get();
    if (!p) continue;
    p->velocityOverLifetime().speedModifier = _explosionSpeedMultiplier;
    p->main().gravityModifier = _gravityModifier;
    p->rotationBySpeed().enabled = true;
    p->rotationBySpeed().range = _rotationSpeedRange;
  }
}

void ScanAnimationOrvinetParticles::ActivateParticles() {
  for (auto& ref : _particleSystems) {
    auto* p = ref.get();
    if (!p) continue;
    // Undoes what an earlier Explosion or collision event left behind, so a replayed timeline
    // starts from the same settings.
    p->main().gravityModifier = 0;
    p->velocityOverLifetime().speedModifier = 0;
    p->collision().enabled = false;
    p->rotationBySpeed().enabled = false;
    p->rotationBySpeed().range = {0, 0};
  }
  if (auto* own = _particleSystem.get()) own->Play();
}

void ScanAnimationOrvinetParticles::ActivateParticlesCollision() {
  for (auto& ref : _particleSystems)
    if (auto* p = ref.get()) p->collision().enabled = true;
}

// The names must match the events' text exactly; an unknown name returns false and changes
// nothing.
bool ScanAnimationOrvinetParticles::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
  if (event.functionName == "Explosion") Explosion();
  else if (event.functionName == "ActivateParticles") ActivateParticles();
  else if (event.functionName == "ActivateParticlesCollision") ActivateParticlesCollision();
  else return false;
  return true;
}

}  // namespace ca::zepho
