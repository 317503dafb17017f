#pragma once
// A game scene's world for tests: the world object with its generators, a requester for the
// terrain workers, a camera and a trail keeper; chunks come from a template with a mesh
// filter, renderer, collider and terrain chunk on the ground layer.
#include <functional>
#include <memory>

#include "games/orvinet/collectible_generator.h"
#include "games/orvinet/path_generator.h"
#include "games/orvinet/terrain_chunk.h"
#include "games/orvinet/terrain_generator.h"
#include "games/orvinet/threaded_data_requester.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/world_generator.h"
#include "platform/ui/camera.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho::orvinet {

inline constexpr int kGroundLayer = 11;

class WorldTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override;

  // A world whose main trail takes `anchors` steps (no branches when `branches` is false),
  // seen as far as `farClip`. `dressChunk` adds to every chunk template.
  void BuildWorld(int anchors = 8, bool branches = false, float farClip = 1.f,
                  std::function<void(engine::GameObject&)> dressChunk = nullptr);
  // Generates the world and steps until it is over; false when it never ends.
  bool Generate(int seed, int maxFrames = 10);
  TerrainChunk* Chunk(int x, int y) const;

  engine::GameObject* _world = nullptr;
  PathGenerator* _paths = nullptr;
  TerrainGenerator* _terrain = nullptr;
  WorldGenerator* _generator = nullptr;
  CollectibleGenerator* _eggs = nullptr;
  TruckOrvinet* _truck = nullptr;
  engine::Camera* _camera = nullptr;
  ThreadedDataRequester* _requester = nullptr;
  std::shared_ptr<engine::render::Material> _terrainMaterial = std::make_shared<engine::render::Material>("Terrain");
  int _generationOverCalls = 0;
  int _completedAtGenerationOver = -1;
};

}  // namespace ca::zepho::orvinet
