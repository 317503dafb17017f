/*
 * Runs the world's generators in sequence from one shared seed. Initialize builds the paths and
 * starts the terrain; the remaining steps hang on the terrain's completion callback.
 */
#include "games/orvinet/world_generator.h"

#include "games/orvinet/collectible_generator.h"
#include "games/orvinet/path_generator.h"
#include "games/orvinet/terrain_generator.h"
#include "platform/engine/log.h"

namespace ca::zepho::orvinet {

void WorldGenerator::Initialize(int seed, std::function<void()> onGenerationOver) {
  _onGenerationCompleted = std::move(onGenerationOver);
  _seed = seed;
  _paths = GetComponent<PathGenerator>();
  auto* terrain = GetComponent<TerrainGenerator>();
  if (!_paths || !terrain) {
    engine::Debug::LogError("WorldGenerator: the world object needs a PathGenerator and a TerrainGenerator");
    // With either component absent nothing is generated, and `onGenerationOver` is not called.
    return;
  }
  // The paths must come first, because the position they return is an input to the terrain.
  engine::Vector3 dino = _paths->Initialize(seed);
  engine::Ref<WorldGenerator> self(this);
  terrain->Initialize(
      seed,
      [self] {
        if (auto* world = self.get()) world->OnGenerationCompleted();
      },
      dino);
}

void WorldGenerator::OnGenerationCompleted() {
  if (auto* paths = _paths.get()) paths->RefreshPathHeights();
  if (auto* eggs = GetComponent<CollectibleGenerator>()) eggs->Initialize(_seed);
  if (_onGenerationCompleted) _onGenerationCompleted();
}

}  // namespace ca::zepho::orvinet
