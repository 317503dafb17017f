#pragma once
// The pools of the runner scene's explosion effects, one per effect kind, filled at set-up.
#include <string>
#include <vector>

#include "games/runner/pooled_particle_system.h"
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class ParticleSystemsController : public engine::Behaviour {
 public:
  static inline const std::string POOL_NAME = "poolReference";

  std::vector<PooledParticleSystemReference*> _poolReferences;

  // Creates and fills one pool per reference asset, in list order, and hands each asset its pool.
  void Init();
  // A new object of that name under the controller, carrying an effect pool.
  ParticleSystemPool* CreatePool(const std::string& parentName);
};

}  // namespace ca::zepho::runner
