#pragma once
// The pools of the run's tokens and power-up pick-ups, and the rule that decides which of the
// two a spawner's position gets: a power-up takes a position on a lane at ground level when
// the power-up timing allows one, a token takes every other.
#include <string>
#include <vector>

#include "games/runner/collectible.h"
#include "games/runner/object_pool.h"
#include "games/runner/runner_collectible_pool.h"
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class CollectibleController : public engine::Behaviour {
 public:
  static inline const std::string CURRENCY_POOL = "_currency";
  static inline const std::string POWERUP_POOL = "_powerup";

  struct PoolInfo {
    int _size = 0;
    std::vector<PoolTemplate> _collectibles;
  };

  PoolInfo _currencyInfo;
  PoolInfo _powerupInfo;

  // Creates and fills both pools (the game set-up runs it).
  void Init();
  ObjectPool* CreatePool(const std::string& parentName);
  RunnerCollectiblePool* CreateRunnerCollectiblePool(const std::string& parentName);
  // A token or a power-up pick-up at `pos` under `parent`; the caller returns it with its Free.
  Collectible* SpawnCurrency(const engine::Vector3& pos, engine::Transform* parent, float ratio);

  ObjectPool* _currency() const { return _currencyPool.get(); }
  RunnerCollectiblePool* _powerup() const { return _powerupPool.get(); }

 private:
  engine::Ref<ObjectPool> _currencyPool;
  engine::Ref<RunnerCollectiblePool> _powerupPool;
};

}  // namespace ca::zepho::runner
