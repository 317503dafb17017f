#pragma once
// One look of the runner's road: the chunk templates the track is built from.
#include <vector>

#include "games/runner/pool_object.h"
#include "platform/engine/resources.h"

namespace ca::zepho::runner {

class ThemeData : public engine::ScriptableObject {
 public:
  std::vector<PoolTemplate> _chunks;
};

}  // namespace ca::zepho::runner
