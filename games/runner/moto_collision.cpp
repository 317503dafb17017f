/*
 * Sorts each trigger contact by the type of its ObjectCollision component: ramps compare heights,
 * obstacles may crash the bike, and the rest get their own OnCollision. Crashes go to both the
 * MotoController and the LifeController, which Awake looks up.
 */
#include "games/runner/moto_collision.h"

#include "games/runner/life_controller.h"
#include "games/runner/moto_audio_controller.h"
#include "games/runner/moto_controller.h"
#include "games/runner/obstacle_collision.h"
#include "games/runner/ramp.h"

namespace ca::zepho {

void MotoCollision::Awake() {
  _moto = GetComponentInParent<runner::MotoController>(true);
  _life = GetComponentInParent<runner::LifeController>(true);
  // The life controller need not be a parent of the bike, so the whole scene is searched next.
  if (!_life) _life = engine::GameObject::FindObjectOfType<runner::LifeController>(true);
  _motoAudio = GetComponentInParent<runner::MotoAudioController>(true);
}

void MotoCollision::OnTriggerEnter(engine::physics::Collider* other) {
  auto* hit = other ? other->GetComponent<runner::ObjectCollision>() : nullptr;
  if (!hit) return;
  float frontY = _front ? _front->position().y : transform()->position().y;
  float frontZ = _front ? _front->position().z : transform()->position().z;
  if (auto* ramp = dynamic_cast<Ramp*>(hit)) {
    // The surface height is taken at this object's z but compared with the front's y: at h = 0.4 a
    // front at 0.1 crashes, one at 0.5 rides up.
    float h = ramp->GetHeightAtPoint(transform()->position().z);
    // Below the ramp's surface: the bike met its side.
    if (frontY < h) {
      if (auto* m = _moto.get()) m->Hit();
      if (auto* l = _life.get()) l->Crash(false);
    }
    if (auto* a = _motoAudio.get()) a->Jump();
    return;
  }
  if (auto* obstacle = dynamic_cast<runner::ObstacleCollision*>(hit)) {
    // A walk-over obstacle of height 1.2 crashes a front at y 0.5 that has not passed its z; a
    // front at 1.3 rides on.
    if (!obstacle->_canWalkOver) {
      Collide(obstacle);
    } else if (frontY < obstacle->_height && frontZ <= obstacle->transform()->position().z) {
      Collide(obstacle);
    }
    return;
  }
  hit->OnCollision();
}

void MotoCollision::Collide(runner::ObstacleCollision* obstacle) {
  obstacle->PlayAudio();
  if (auto* m = _moto.get()) m->Hit();
  if (auto* l = _life.get()) l->Crash(false);
  if (auto* a = _motoAudio.get()) {
    a->Collision();
    a->Reaction();
  }
}

}  // namespace ca::zepho
