/*
 * Stops routines and waits on animations while tolerating missing handles, hosts and animators.
 */
#include "framework/kit/coroutine_utility.h"

namespace ca::zepho {

void CoroutineUtility::SafeStopCoroutine(engine::Behaviour* host, const engine::Coroutine& routine) {
  if (!host || !routine.state()) return;
  host->StopCoroutine(routine);
}

void CoroutineUtility::SafeStopCoroutine(engine::Behaviour* host, engine::Coroutine* routine) {
  if (!routine) return;
  // Stopping needs the handle, so it is reset only afterwards, and it is reset even when the host
  // is null.
  SafeStopCoroutine(host, *routine);
  *routine = engine::Coroutine();
}

engine::Routine CoroutineUtility::StartAndWaitForEndOfAnimation(engine::ui::Animator* animator, std::string animName) {
  // The animator may be destroyed between frames, so the reference is tested again after each
  // wait.
  engine::Ref<engine::ui::Animator> machine(animator);
  if (!machine) co_return;
  // The first wait matters because until the layer enters the new state, the normalised time read
  // below would belong to the previous one.
  machine->Play(animName, 0);
  while (machine && !machine->GetCurrentAnimatorStateInfo(0).IsName(animName)) co_await engine::NextFrame();
  while (machine && machine->GetCurrentAnimatorStateInfo(0).normalizedTime < 1) co_await engine::NextFrame();
}

}  // namespace ca::zepho
