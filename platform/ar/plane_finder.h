#pragma once
// Finds horizontal planes in the camera picture and answers the user's taps on the screen
// with a hit test: where the tap meets a detected plane, or nothing when it meets none.
// While its indicator is shown, the spot where a tap would land is drawn on the plane.
#include "platform/engine/event.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::ar {

struct HitTestResult {
  Vector3 position{0, 0, 0};
  Quaternion rotation = Quaternion::identity();
};

class PlaneFinder : public Behaviour {
 public:
  // Raised for a tap: the hit, or none when the tap met no plane.
  Event<const HitTestResult*>& onInteractiveHitTest() { return _hitTest; }
  bool showIndicator() const { return _showIndicator; }
  void SetShowIndicator(bool v) { _showIndicator = v; }

 private:
  Event<const HitTestResult*> _hitTest;
  bool _showIndicator = true;
};

}  // namespace engine::ar
