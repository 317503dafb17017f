/*
 * Lays eggs at even steps along one or more point sequences and lets each egg handle its own
 * pick-up. Initialize reads the PathGenerator on the same object and chooses the sequence: the
 * main path, a route spliced through branches, or each path with its share of the eggs. Each
 * sequence goes through InstantiateCollectibleOnPath, which takes its positions from EggIndices
 * and records the eggs in _eggs. The order of that list matters, because its last entry is treated
 * as the egg at the trail's end.
 */
#include "games/orvinet/collectible_generator.h"

#include <cmath>
#include <cstdint>

#include "core/audio/audio.h"
#include "games/orvinet/energy_controller.h"
#include "games/orvinet/obstacle.h"
#include "games/orvinet/path_generator.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/vehicle_path.h"
#include "platform/physics/physics.h"
#include "platform/world/seeded_random.h"

namespace ca::zepho::orvinet {

using engine::Vector3;

void OrvinetCollectible::OnTriggerEnter(engine::Collider* other) {
  // _picked is set before anything else happens, so a second collider of the truck entering the
  // same egg credits nothing.
  if (_picked || !other || other->gameObject()->layer() != kPlayerCollisionLayer) return;
  _picked = true;
  Audio::PlaySound(COLLECT_EGG);
  if (auto* energy = _controller.get()) energy->CollectibleCollected();
  _hideCoroutine = StartCoroutine(Hide());
}

engine::Routine OrvinetCollectible::Hide() {
  co_await engine::WaitForSeconds(_hideDelay);
  gameObject()->SetActive(false);
}

void OrvinetCollectible::ResetCollectible() {
  // The pending hide is stopped first; left running, it would switch the egg off again after the
  // restart had shown it.
  StopCoroutine(_hideCoroutine);
  _hideCoroutine = {};
  gameObject()->SetActive(true);
  _picked = false;
}

// The spacing comes from the full egg count even when the last egg is skipped. With 100 points and
// 4 eggs the step is 100 / 5 = 20, giving 20, 40, 60 and 80; skipLastEgg drops only the 80. On a
// path with fewer points than eggs, indices can repeat.
std::vector<int> CollectibleGenerator::EggIndices(int points, int eggCount, bool skipLastEgg) {
  std::vector<int> out;
  int k = skipLastEgg ? eggCount - 1 : eggCount;
  if (k <= 0 || eggCount < 0) return out;
  const float step = static_cast<float>(points) / static_cast<float>(eggCount + 1);
  float sum = 0;
  for (int m = 1; m <= k; ++m) {
    sum += step;
    out.push_back(static_cast<int>(std::nearbyint(sum)));  // half to even
  }
  return out;
}

void CollectibleGenerator::InstantiateCollectibleOnPath(const std::vector<Vector3>& path, int eggCount,
                                                        bool skipLastEgg) {
  for (int index : EggIndices(static_cast<int>(path.size()), eggCount, skipLastEgg)) {
    // Rounding can reach the path's size: 1 point and 2 eggs give 0.67 for the second egg, which
    // rounds to index 1 and is passed over here.
    if (index < 0 || static_cast<size_t>(index) >= path.size() || !_collectiblePrefab.build) continue;
    auto* egg = engine::GameObject::Instantiate(_collectiblePrefab.name, _collectiblePrefab.build, transform());
    egg->transform()->SetPosition(path[static_cast<size_t>(index)] + _positionOffset);
    egg->SetActive(true);
    auto* collectible = egg->GetComponent<OrvinetCollectible>();
    if (!collectible) collectible = egg->AddComponent<OrvinetCollectible>();
    if (!collectible->_controller) collectible->_controller = _controller;
    _eggs.emplace_back(collectible);
    // Obstacles are looked for around the egg's final position, offset included, and at most the
    // first four colliders found are followed up to their Obstacle.
    auto near = engine::Physics::OverlapSphere(egg->transform()->position(), _obstaclesClearRadius, _obstacleLayerMask);
    for (size_t i = 0; i < near.size() && i < 4; ++i)
      if (auto* obstacle = near[i]->GetComponentInParent<Obstacle>(true)) obstacle->Remove();
  }
}

// Squared distances up to 0.5 match, so a point within about 0.71 units counts. The search for the
// rejoining point starts one past the leaving point, so a found e is greater than s; -1 marks an
// end that was not found.
std::pair<int, int> CollectibleGenerator::FindIntersectionBranchMainPath(const std::vector<Vector3>& main,
                                                                         const Vector3 extremities[2]) {
  int s = -1, e = -1;
  for (size_t i = 0; i < main.size(); ++i)
    if ((main[i] - extremities[0]).sqrMagnitude() <= 0.5f) {
      s = static_cast<int>(i);
      break;
    }
  for (size_t i = static_cast<size_t>(std::max(s, 0)) + 1; s >= 0 && i < main.size(); ++i)
    if ((main[i] - extremities[1]).sqrMagnitude() <= 0.5f) {
      e = static_cast<int>(i);
      break;
    }
  return {s, e};
}

void CollectibleGenerator::Initialize(int seed) {
  // Calls are counted even when no trail is found. Nothing here clears _eggs, so a second call
  // would lay a second set.
  ++_initialized;
  auto* paths = GetComponent<PathGenerator>();
  if (!paths || paths->PathList().empty()) return;
  const auto& list = paths->PathList();
  const std::vector<Vector3>& main = list.front()->_worldPoints();
  const int count = _orvinetData._numberOfCollectibles;
  if (!_spawnInBranches) {
    InstantiateCollectibleOnPath(main, count, true);
  } else if (_singlePath) {
    // A stream of its own, apart from the trail's draws from the same seed.
    engine::SeededRandom rand(static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) ^ 0x5eed0e99u));
    std::vector<Vector3> route;
    // The next main-path index not yet copied to the route.
    int i = 0;
    for (size_t b = 1; b < list.size(); ++b) {
      // The first failed draw ends the detours altogether, so later branches are not tried.
      if (_randomPath && rand.NextDouble() > _probabilityBranch) break;
      const auto& branch = list[b]->_worldPoints();
      if (branch.empty()) continue;
      Vector3 ends[2] = {branch.front(), branch.back()};
      auto [s, e] = FindIntersectionBranchMainPath(main, ends);
      if (s < 0 || e < 0) continue;
      // With s = 10 and e = 20 the route takes main points up to 9, then the whole branch, then
      // goes on from main point 20. Branches must therefore come in their order along the main
      // path.
      for (; i < s; ++i) route.push_back(main[static_cast<size_t>(i)]);
      route.insert(route.end(), branch.begin(), branch.end());
      i = e;
    }
    for (; i < static_cast<int>(main.size()); ++i) route.push_back(main[static_cast<size_t>(i)]);
    InstantiateCollectibleOnPath(route, count, true);
  } else {
    float total = 0;
    for (const auto& p : list) total += static_cast<float>(p->_worldPoints().size());
    for (size_t k = 0; k < list.size() && total > 0; ++k) {
      const auto& points = list[k]->_worldPoints();
      // Shares follow point counts and are rounded one by one, so they need not add up to count.
      // For 300 and 100 points and 10 eggs they are 7.5, rounded to 8, and 2.5, rounded to 2; the
      // main path then drops its last egg and lays 7.
      int share = static_cast<int>(std::nearbyint(static_cast<float>(points.size()) / total * static_cast<float>(count)));
      InstantiateCollectibleOnPath(points, share, k == 0);
    }
  }
  // In an underwater world the end of the trail lies in water.
  if (!_eggs.empty()) {
    auto* manager = GameManager::Instance();
    if (auto* last = _eggs.back().get()) last->gameObject()->SetActive(!(manager && manager->_isUnderwater));
  }
}

void CollectibleGenerator::ResetCollectible() {
  for (auto& ref : _eggs)
    if (auto* egg = ref.get()) egg->ResetCollectible();
}

}  // namespace ca::zepho::orvinet
