#pragma once
// An obstacle's contact component. The rider's contact handling costs a life on it; the
// rampage dinosaur and the crash clearing make it explode: a sideways explosion animation
// (away from the rider), its collider off, a pooled effect at its explosion anchor and a
// sound, at most once per laying.
#include <array>
#include <string>

#include "games/runner/object_collision.h"
#include "games/runner/pooled_particle_system.h"
#include "platform/engine/event.h"
#include "platform/physics/collider.h"
#include "platform/ui/animator.h"

namespace ca::zepho::runner {

class ObstacleCollision : public ObjectCollision {
 public:
  static inline const std::array<std::string, 2> EXPLOSION_STATES = {"ExplosionBaseLeft", "ExplosionBaseRight"};

  engine::Ref<engine::ui::Animator> _animator;
  PooledParticleSystemReference* _pooledParticleSystemReference = nullptr;
  engine::Ref<engine::Transform> _explosionAnchor;
  engine::Ref<engine::physics::Collider> _collider;
  bool _canWalkOver = false;
  float _height = 0;
  bool _moveCameraUp = false;

  // Each laying: follows the pause, collider on, model shown, ready to explode again.
  void Init();
  void Explode();
  void PlayAnim();
  void PlayAudio();
  void OnExplosionEndEvent();
  void Pause(bool pause);

  void OnEnable() override;
  // An obstacle reacts only through the rider's or the dinosaur's contact handling.
  void OnTriggerEnter(engine::physics::Collider*) override {}
  void Disable() override;
  void OnDestroy() override;

  engine::Transform* ExplosionAnchor() const { return _explosionAnchor.get(); }
  bool _isPlaying() const { return _playing; }
  PooledParticleSystem* _currentParticleSystem() const { return _effect.get(); }

 private:
  void Unsubscribe();

  engine::Ref<ParticleSystemPool> _particleSystemPool;
  engine::Ref<PooledParticleSystem> _effect;
  bool _playing = false;
  bool _subscribed = false;
  engine::ListenerId _pauseListener = 0;
  engine::Ref<class GameManager> _pauseSource;
};

}  // namespace ca::zepho::runner
