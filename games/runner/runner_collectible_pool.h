#pragma once
// The power-up pick-ups' pool, which can hand out any pick-up but the rampage's: while the
// rampage is already charged, its pick-up must not be laid.
#include "games/runner/collectible.h"
#include "games/runner/object_pool.h"

namespace ca::zepho::runner {

class RunnerCollectiblePool : public ObjectPool {
 public:
  // As Get, never choosing a rampage pick-up: a free one of another kind picked at random, or
  // a new copy of a template of another kind when no such instance is free (none when the
  // pool has no template of another kind).
  Collectible* GetCollectibleOtherThanDinoPowerUp();

 private:
  // Kept storage of the draw: the indices of the free instances it may choose.
  std::vector<size_t> _others;
};

}  // namespace ca::zepho::runner
