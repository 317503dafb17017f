#pragma once
// The eggs along the trail: laid once the trail lies on the ground (by the world's
// generation), spread evenly along the main path or a route through the branches, clearing
// the obstacles near them. Driving through an egg (a collider on the truck's layer) credits
// it once and hides it 5 seconds later; a restart resets every egg.
#include <string>
#include <utility>
#include <vector>

#include "games/orvinet/orvinet_data.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/physics/collider.h"

namespace ca::zepho::orvinet {

class EnergyController;
class PathGenerator;

class OrvinetCollectible : public engine::Behaviour, public engine::ITriggerReceiver {
 public:
  static inline const std::string COLLECT_EGG = "CollectEgg";
  // The layer whose colliders pick eggs up (the truck's).
  static constexpr int kPlayerCollisionLayer = 31;
  engine::Ref<EnergyController> _controller;
  float _hideDelay = 5;

  bool _collided() const { return _picked; }
  void OnTriggerEnter(engine::Collider* other) override;
  void ResetCollectible();

 private:
  engine::Routine Hide();
  bool _picked = false;
  engine::Coroutine _hideCoroutine;
};

class CollectibleGenerator : public engine::Behaviour {
 public:
  OrvinetData _orvinetData;
  // The egg template (its root carries an OrvinetCollectible).
  engine::content::PrefabAsset _collectiblePrefab;
  engine::Ref<EnergyController> _controller;
  engine::Vector3 _positionOffset;
  bool _spawnInBranches = false;
  bool _singlePath = false;
  bool _randomPath = false;
  double _probabilityBranch = 0.5;
  float _obstaclesClearRadius = 2;
  int _obstacleLayerMask = 0;

  // Places the eggs (once, by the world's generation). The route through the branches is
  // drawn from the world's seed, so one seed lays the same eggs every time.
  void Initialize(int seed = 0);
  void ResetCollectible();
  void InstantiateCollectibleOnPath(const std::vector<engine::Vector3>& path, int eggCount, bool skipLastEgg);
  // The main-path indices where a branch with these end points leaves and rejoins it.
  static std::pair<int, int> FindIntersectionBranchMainPath(const std::vector<engine::Vector3>& mainPath,
                                                            const engine::Vector3 extremities[2]);
  // The path indices of the eggs of a path of `points` points given `eggCount` eggs.
  static std::vector<int> EggIndices(int points, int eggCount, bool skipLastEgg);

  const std::vector<engine::Ref<OrvinetCollectible>>& _collectibles() const { return _eggs; }
  int _initializeCount() const { return _initialized; }

 private:
  std::vector<engine::Ref<OrvinetCollectible>> _eggs;
  int _initialized = 0;
};

}  // namespace ca::zepho::orvinet
