#pragma once
// Routine helpers: stopping a routine that may be none, and waiting for an animation state
// to play through once.
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"

namespace ca::zepho {

class CoroutineUtility {
 public:
  // Stops `routine` on `host` unless the routine (or the host) is none.
  static void SafeStopCoroutine(engine::Behaviour* host, const engine::Coroutine& routine);
  // The same, then sets the caller's handle to none.
  static void SafeStopCoroutine(engine::Behaviour* host, engine::Coroutine* routine);

  // Plays `animName` on the first layer, waits frame by frame until the layer's current
  // state is `animName`, then while its normalised time is below 1. Ends early when the
  // animator is destroyed.
  static engine::Routine StartAndWaitForEndOfAnimation(engine::ui::Animator* animator, std::string animName);
};

}  // namespace ca::zepho
