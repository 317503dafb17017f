/*
 * Init readies the obstacle and subscribes it to the pause, and Explode fires once until it is
 * readied again. Explode starts the animation, switches the collider off and borrows an effect
 * from the pool; Pause then freezes or resumes both animation and effect. The animation's end
 * event hides the model.
 */
#include "games/runner/obstacle_collision.h"

#include <cmath>

#include "core/audio/audio.h"
#include "framework/kit/collection_extensions.h"
#include "games/runner/game_manager.h"
#include "games/runner/player_controller.h"
#include "platform/audio/audio_manager.h"

namespace ca::zepho::runner {

void ObstacleCollision::Init() {
  // One subscription however often the obstacle is laid again.
  if (!_subscribed) {
    // With no game manager yet, _subscribed stays false and the next Init tries again.
    if (GameManager* gm = GameManager::_instance()) {
      engine::Ref<ObstacleCollision> self(this);
      _pauseListener = gm->_onPause.AddScoped(this, [self](bool pause) { self->Pause(pause); });
      // Kept with the listener id, so that Unsubscribe removes the listener from the same manager
      // that issued it.
      _pauseSource = gm;
      _subscribed = true;
    }
  }
  // Undoes the last explosion, which switched the collider off, hid the model and set _impacted.
  if (auto* c = _collider.get()) c->SetEnabled(true);
  if (auto* m = _model.get()) m->SetActive(true);
  _impacted = false;
  if (_pooledParticleSystemReference) _particleSystemPool = _pooledParticleSystemReference->_particleSystemPool;
}

void ObstacleCollision::OnEnable() {
  ObjectCollision::OnEnable();
  _playing = false;
  // A pause may have left the animator at speed 0.
  if (auto* a = _animator.get()) a->SetSpeed(1.f);
}

void ObstacleCollision::Explode() {
  if (_impacted) return;
  _playing = true;
  _impacted = true;
  PlayAnim();
  if (auto* c = _collider.get()) c->SetEnabled(false);
  if (_pooledParticleSystemReference) {
    if (auto* pool = _particleSystemPool.get()) {
      if (PooledParticleSystem* effect = pool->Get()) {
        // Without an explosion anchor the effect takes the obstacle's own position and scale.
        engine::Transform* anchor = _explosionAnchor ? _explosionAnchor.get() : transform();
        effect->MoveAndScale(anchor->position(), anchor->localScale());
        effect->Play();
        _effect = effect;
      }
    }
  }
  engine::audio::AudioManager::PlaySound(_audioName, 1.f);
}

void ObstacleCollision::PlayAnim() {
  auto* a = _animator.get();
  if (!a) return;
  GameManager* gm = GameManager::_instance();
  PlayerController* player = gm ? gm->_playerController.get() : nullptr;
  float riderX = player ? player->_targetPos().x : 0.f;
  float ownX = transform()->position().x;
  // Within 0.1 in x the rider counts as in the same lane and either side will do. A rider at x = 2
  // and an obstacle at 0 give the first state, a rider at -2 the second; with no player, x = 0 is
  // used.
  if (std::fabs(riderX - ownX) < 0.1f) {
    a->Play(CollectionExtensions::Random(EXPLOSION_STATES), 0, 0.f);
  } else if (riderX > ownX) {
    a->Play(EXPLOSION_STATES[0], 0, 0.f);
  } else {
    a->Play(EXPLOSION_STATES[1], 0, 0.f);
  }
}

void ObstacleCollision::PlayAudio() { Audio::PlaySound(_audioName); }

void ObstacleCollision::OnExplosionEndEvent() {
  if (auto* m = _model.get()) m->SetActive(false);
}

void ObstacleCollision::Pause(bool pause) {
  // _playing stays set after the animation ends, until the next OnEnable, so a late pause still
  // gets past this check and the effect needs its own test below.
  if (!_playing) return;
  if (auto* a = _animator.get()) a->SetSpeed(pause ? 0.f : 1.f);
  if (!_pooledParticleSystemReference) return;
  // An effect that has finished has gone back to its pool and may be another obstacle's now.
  if (auto* effect = _effect.get(); effect && effect->gameObject()->activeInHierarchy()) {
    if (pause)
      effect->Pause();
    else
      effect->Play();
  }
}

void ObstacleCollision::Unsubscribe() {
  if (_subscribed)
    if (auto* gm = _pauseSource.get()) gm->_onPause.Remove(_pauseListener);
  // Cleared so that a later Init subscribes again after Disable.
  _subscribed = false;
}

void ObstacleCollision::Disable() {
  ObjectCollision::Disable();
  Unsubscribe();
}

void ObstacleCollision::OnDestroy() { Unsubscribe(); }

}  // namespace ca::zepho::runner
