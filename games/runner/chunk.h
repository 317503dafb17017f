#pragma once
// One piece of track. Half of the times it is laid its roadside decorations are turned round,
// and they stay so until another laying turns them.
#include "games/runner/path.h"

namespace ca::zepho::runner {

class TrackController;

class Chunk : public Path {
 public:
  static const engine::Quaternion FLIP_ROT;

  engine::Ref<engine::Transform> _decorations;

  void Awake() override;
  // Lays the chunk with its entry at `entry`.
  void Init(TrackController* track, const engine::Vector3& entry);
  // Back to its track's pool.
  void Cleanup();

 private:
  engine::Ref<TrackController> _track;
  engine::Ref<engine::Transform> _transform;
};

}  // namespace ca::zepho::runner
