#pragma once
// Anchors: a stage object fixed to a spot of the real floor, under which content is
// placed, and the handlers that react when the stage's tracking is found or lost.
#include "platform/engine/event.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::ar {

// The stage. Anchoring moves it to the spot and reports its tracking found to the
// tracking handlers on its object.
class AnchorBehaviour : public Behaviour {
 public:
  void Anchor(Vector3 position, Quaternion rotation = Quaternion::identity());
  // The stage loses (false) or finds again (true) its spot.
  void SetTracked(bool tracked);
  bool tracked() const { return _tracked; }

 private:
  bool _tracked = false;
};

// Reacts to a stage's tracking. The base raises its events; subclasses override the
// handlers to do more (and may raise the events themselves).
class TrackingEventHandler : public Behaviour {
 public:
  virtual void OnTrackingFound();
  virtual void OnTrackingLost();
  Event<>& onTargetFound() { return _found; }
  Event<>& onTargetLost() { return _lost; }

 private:
  Event<> _found;
  Event<> _lost;
};

}  // namespace engine::ar
