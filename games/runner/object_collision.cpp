/*
 * The first trigger contact sets _impacted, which silences later contacts until OnEnable clears it
 * for the next use.
 */
#include "games/runner/object_collision.h"

#include "core/audio/audio.h"

namespace ca::zepho::runner {

void ObjectCollision::OnEnable() { _impacted = false; }

void ObjectCollision::OnTriggerEnter(engine::physics::Collider* /*other*/) {
  if (_impacted) return;
  _impacted = true;
  Audio::PlaySound(_audioName);
}

void ObjectCollision::Disable() { gameObject()->SetActive(false); }

}  // namespace ca::zepho::runner
