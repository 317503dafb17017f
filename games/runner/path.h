#pragma once
// A piece laid along the road: chunks of track, obstacle patterns and token bridges. It joins
// the previous piece at its entry and the next at its exit; the children of its path parent
// are the points of its centre line.
#include <functional>
#include <memory>

#include "games/runner/pool_object.h"
#include "platform/engine/event.h"

namespace ca::zepho::runner {

class Path;
// What the owner of a piece runs when it is freed. Shared, so that laying a piece again
// hands it the owner's callback without copying it.
using PathCallback = std::shared_ptr<const std::function<void(Path*)>>;

class Path : public PoolObject {
 public:
  engine::Ref<engine::Transform> _pathParent;
  engine::Ref<engine::Transform> _entry;
  engine::Ref<engine::Transform> _exit;
  // Run when the piece is freed: first the owner's callback, then the pick-ups' release.
  PathCallback _callback;
  engine::Event<> _onCollectibleRelease;

  // The world point at fraction t of the centre line: the entry at or below 0, the exit at or
  // above 1, and in between the straight interpolation between consecutive points (parameter
  // evenly shared among the segments, not by length).
  void GetPosAt(float t, engine::Vector3& pos) const;
  engine::Vector3 GetPosAt(float t) const {
    engine::Vector3 p;
    GetPosAt(t, p);
    return p;
  }
  // Moves the piece back along z.
  void MoveBack(float diff);
  virtual void Free();

  float _length() const { return _len; }

 protected:
  float _len = 0;
};

}  // namespace ca::zepho::runner
