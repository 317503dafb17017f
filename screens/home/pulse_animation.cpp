/*
 * Creates a pulse from a template and reveals its two parts in turn.
 */
#include "screens/home/pulse_animation.h"

#include "screens/home/instantiate_template.h"

namespace ca::zepho {

void PulseAnimation::Play() {
  // Both parts are hidden before the object is activated, so a replay also starts empty.
  if (auto* o = _glow.get()) o->SetActive(false);
  if (auto* o = _innerRing.get()) o->SetActive(false);
  gameObject()->SetActive(true);
  StartCoroutine(PlayRoutine());
}

engine::Routine PulseAnimation::PlayRoutine() {
  // With the default delay the glow appears after about 0.15 seconds and the ring after about 0.3.
  co_await engine::WaitForSeconds(_animationDelay);
  if (auto* o = _glow.get()) o->SetActive(true);
  co_await engine::WaitForSeconds(0.15f);
  if (auto* o = _innerRing.get()) o->SetActive(true);
}

PulseAnimation* PulseAnimationController::Init(engine::Transform* t) {
  auto* pulse = InstantiateTemplate<PulseAnimation>(_pulse, t, "pulse");
  if (pulse) pulse->Play();
  return pulse;
}

}  // namespace ca::zepho
