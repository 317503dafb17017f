#pragma once
// A source of camera impulses (a jolt, as from an impact): each impulse is recorded with
// its velocity and announced to anyone listening (a camera that reacts to impulses).
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::cameras {

class ImpulseSource : public Behaviour {
 public:
  Vector3 defaultVelocity{0, -1, 0};

  void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
  void GenerateImpulse(Vector3 velocity);
  // Every impulse this source made, in order.
  const std::vector<Vector3>& generated() const { return _generated; }

  // Every impulse of any source: (source, velocity).
  static Event<ImpulseSource*, Vector3>& onImpulse();

 private:
  std::vector<Vector3> _generated;
};

}  // namespace engine::cameras
