/*
 * Stores each impulse on its source, then announces it through one event shared by all sources.
 */
#include "platform/cameras/impulse_source.h"

#include "platform/engine/engine.h"

namespace engine::cameras {

Event<ImpulseSource*, Vector3>& ImpulseSource::onImpulse() {
  static Event<ImpulseSource*, Vector3> event;
  // Hooked once, on first use; each engine reset drops the listeners.
  static const bool hooked = (Engine::onReset().Add([] { event.Clear(); }), true);
  (void)hooked;
  return event;
}

void ImpulseSource::GenerateImpulse(Vector3 velocity) {
  _generated.push_back(velocity);
  onImpulse().Invoke(this, velocity);
}

}  // namespace engine::cameras
