// Obstacles and decorations: props and pools, the seeded grid, trail clearing, spacing,
// placement on the ground and the obstacle remover.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "games/orvinet/decoration.h"
#include "games/orvinet/object_generator.h"
#include "games/orvinet/obstacle.h"
#include "games/orvinet/obstacle_chunk.h"
#include "games/orvinet/obstacle_remover.h"
#include "games/orvinet/path_chunk.h"
#include "games/orvinet/rotate_log_obstacle.h"
#include "games/orvinet/trail_end.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "tests/games/orvinet/world_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Follows props from template to placed world. Rock and Bush describe templates, and Generator
// wraps them in a generator that wakes with its list already filled; the PropsTest cases then work
// on its pools directly. The seed and spacing tests call static functions on bare values, while
// ObstacleChunkTest runs Initialize on a chunk outside a world and reads the grid it leaves.
// DressedWorldTest goes through the whole pipeline: Dress makes the generators and then the world
// that refers to them, settings are changed after that, and generation comes last.
constexpr int kN = 29;
// Rock puts its collider on this layer, and the remover test builds its mask from it as 1 << 12,
// which is 4096. Template and mask have to agree or nothing would be found to remove.
constexpr int kObstacleLayer = 12;

// An obstacle template: a visible child, a collider on the obstacle layer.
engine::content::PrefabAsset Rock(float radius, bool rolling = false) {
  // The lambda captures its two values by copy, because the asset keeps it and can run it after
  // this function has returned.
  return {"Rock", [radius, rolling](GameObject& o) {
            auto* obstacle = o.AddComponent<Obstacle>();
            obstacle->_radius = radius;
            obstacle->_audioName = "RockHit";
            // The visible part is a child of its own, so it can be switched off through _obj while
            // the root object stays active.
            auto* visible = GameObject::Create("Mesh", o.transform());
            obstacle->_obj = visible;
            o.SetLayer(kObstacleLayer);
            o.AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
            // The rolling component turns the same child that _obj points to. Roll is therefore
            // read from _obj, and the root's rotation is left for the turn given at placement.
            if (rolling) o.AddComponent<vehicle::RotateLogObstacle>()->_childrenGameObject = visible;
          }};
}

engine::content::PrefabAsset Bush() {
  return {"Bush", [](GameObject& o) {
            // With no Obstacle component on a bush, casting its template item to Obstacle gives
            // null, which the first pool test relies on.
            auto* decoration = o.AddComponent<Decoration>();
            decoration->_obj = GameObject::Create("Leaves", o.transform());
          }};
}

// A generator set up before it wakes, as a scene would have it.
template <typename G>
G* Generator(const std::vector<ObjectGenerator::ItemWeight>& items) {
  auto* object = GameObject::Create(typeid(G).name());
  // While the object is inactive the added component does not wake, so the list can be filled
  // first. Activating before the list is set would wake the generator with no items.
  object->SetActive(false);
  auto* generator = object->AddComponent<G>();
  // The two generators name their list differently, so the choice has to be made at compile time:
  // a plain if would need both fields to exist on G. A type other than ObstacleGenerator takes the
  // second branch.
  if constexpr (std::is_same_v<G, ObstacleGenerator>) {
    generator->_obstaclesList = items;
  } else {
    generator->_decorationList = items;
  }
  object->SetActive(true);
  return generator;
}

using PropsTest = kuvo::testing::EngineTest;

TEST_F(PropsTest, EveryRequestMakesANewPropThatStartsHiddenUntilActivated) {
  auto* generator = Generator<ObstacleGenerator>({{Rock(2), 3}, {Bush(), 1}});
  // There is one pool for each list entry, in list order, whatever the weights 3 and 1 are. An
  // index past the end, here 2, gives null.
  ASSERT_EQ(generator->_pools().size(), 2u);
  EXPECT_EQ(generator->Get(0)->gameObject()->name(), "Rock");
  EXPECT_EQ(generator->Get(1)->gameObject()->name(), "Bush");
  EXPECT_EQ(generator->Get(0)->transform()->parent(), generator->transform());
  EXPECT_EQ(generator->Get(2), nullptr);

  Pool* pool = generator->Get(0);
  auto* hidden = static_cast<Obstacle*>(pool->AddToPool());
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->_obj->activeSelf());
  auto* shown = static_cast<Obstacle*>(pool->GetAPoolObject());
  // The pool already holds a hidden obstacle at this point, yet the request returns a different
  // one: hidden props are not handed out again.
  EXPECT_NE(shown, hidden);
  EXPECT_TRUE(shown->_obj->activeSelf());
  EXPECT_EQ(shown->transform()->parent(), pool->transform());
  for (auto* o : {hidden, shown}) {
    // Each prop draws its own scale between 0.8 and 1.2, and its radius follows. The template's
    // radius is 2, so a scale of 1.1 gives a radius of 2.2.
    float scale = o->_randomCalculatedScale();
    EXPECT_GE(scale, 0.8f);
    EXPECT_LE(scale, 1.2f);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, scale);
    EXPECT_FLOAT_EQ(o->_radius, 2 * scale);
  }
  // The template's own item keeps its authored radius and never wakes.
  auto* authored = dynamic_cast<Obstacle*>(pool->_templateItem());
  ASSERT_NE(authored, nullptr);
  EXPECT_FLOAT_EQ(authored->_radius, 2);
  EXPECT_FALSE(authored->gameObject()->activeInHierarchy());
  EXPECT_EQ(pool->_templateItem(), authored);
  // The bush's pool has a template item too, but it is no Obstacle, so code that wants a radius
  // must cope with a failed cast.
  EXPECT_EQ(dynamic_cast<Obstacle*>(generator->Get(1)->_templateItem()), nullptr);
}

TEST_F(PropsTest, AnObstacleCountsItsFirstHitOnly) {
  auto* generator = Generator<ObstacleGenerator>({{Rock(1), 1}});
  auto* rock = static_cast<Obstacle*>(generator->Get(0)->GetAPoolObject());
  // The return value tells the caller whether this hit is the one that counts; the flag then stays
  // set, so a repeated contact returns false.
  EXPECT_TRUE(rock->OnHitTaken());
  EXPECT_FALSE(rock->OnHitTaken());
  EXPECT_TRUE(rock->_isHit());
}

TEST_F(PropsTest, ALogRollsItsChildAboutItsLength) {
  auto* generator = Generator<ObstacleGenerator>({{Rock(1, true), 1}});
  auto* log = static_cast<Obstacle*>(generator->Get(0)->GetAPoolObject());
  // Local angles of the child are read, so a turn of the log itself does not enter. The roll may
  // be anything from 0 to 360 about z, while x and y stay at zero.
  Vector3 euler = log->_obj->transform()->localEulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3f);
  EXPECT_NEAR(euler.y, 0, 1e-3f);
  EXPECT_GE(euler.z, 0);
  EXPECT_LE(euler.z, 360);
}

TEST(ObstacleSeedTest, EachChunkHasItsOwnSeedAndTheSumWraps) {
  struct Case {
    int seed;
    Vector2 coord;
    int expected;
  };
  const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
  // The seed is seed + x + 1000 * y: 5 - 3 - 2000 = -1998. One past the largest int comes round to
  // the smallest, and 1000 below the smallest comes round to max - 999. Signed overflow is
  // undefined in C++, so the sum must not rely on plain int addition.
  const Case cases[] = {{5, {1, 0}, 6},         {5, {0, 1}, 1005},  {5, {-3, -2}, -1998},
                        {max, {1, 0}, min},     {min, {0, -1}, max - 999}};
  for (const auto& c : cases) EXPECT_EQ(ObstacleChunk::ChunkSeed(c.seed, c.coord), c.expected);
}

TEST(ObstacleSpacingTest, EachObstacleEmptiesTheBlockFromRBeforeToRMinusOneAfter) {
  struct Case {
    float radius, minDist;
    int reach;
  };
  const Case cases[] = {{2, 2, 3}, {1.4f, 1, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    FloatGrid grid(kN, kN);
    // Filling with -1 lets the check tell cells that the spacing set to 0 from cells it did not
    // touch.
    for (float& v : const_cast<std::vector<float>&>(grid.values())) v = -1;
    // The value 1 stands for the first obstacle type, whose radius is the one entry of the list
    // passed below.
    grid(10, 12) = 1;
    ObstacleChunk::SpaceObstacles(grid, {c.radius}, c.minDist);
    for (int x = 0; x < kN; ++x) {
      for (int y = 0; y < kN; ++y) {
        // The block is one cell shorter on the far side. A reach of 3 around (10, 12) covers x 7
        // to 12 and y 9 to 14, which is 36 cells, the obstacle's own among them. A reach of 0
        // gives x 10 to 9, an empty block, so nothing is cleared.
        bool inBlock = x >= 10 - c.reach && x <= 10 + c.reach - 1 && y >= 12 - c.reach && y <= 12 + c.reach - 1;
        float expected = (x == 10 && y == 12) ? 1.f : inBlock ? 0.f : -1.f;
        EXPECT_EQ(grid(x, y), expected) << x << "," << y;
      }
    }
  }
  // Taken in scan order: an obstacle cleared by an earlier block clears nothing, and a later
  // one reaches one cell back over an earlier neighbour.
  FloatGrid grid(kN, kN);
  // The reach is 1 here, so a block covers the obstacle's cell and the one before it on each axis.
  // (5, 5) covers 4 to 5 and misses (5, 6), while (5, 6) covers y 5 to 6 and clears (5, 5). In the
  // same way (10, 10) clears (9, 9) on the diagonal but not the reverse.
  grid(5, 5) = 1;
  grid(5, 6) = 1;
  grid(9, 9) = 1;
  grid(10, 10) = 1;
  ObstacleChunk::SpaceObstacles(grid, {1.4f}, 1);
  EXPECT_EQ(grid(5, 5), 0);  // cleared by (5, 6), scanned after it
  EXPECT_EQ(grid(5, 6), 1);
  EXPECT_EQ(grid(9, 9), 0);
  EXPECT_EQ(grid(10, 10), 1);
}

// Gives each test a chunk with no terrain or world around it, so that the grid can be studied
// alone. Both obstacle types have radius 0, which with the default distance of 0 makes spacing
// clear nothing: the grid then shows the draws as they fell. The weights 2 and 1 make the first
// type twice as likely.
class ObstacleChunkTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    _obstacles = Generator<ObstacleGenerator>({{Rock(0), 2}, {Rock(0), 1}});
  }
  // Returns a chunk that is set up but not yet initialized; the test calls Initialize itself with
  // the coordinate, trail and seed it wants. A null trail stands for a chunk away from the trail.
  ObstacleChunk* Chunk(int quantity, int clearing = 0, float minDist = 0) {
    auto* holder = GameObject::Create("Chunk");
    auto* chunk = GameObject::Create("Obstacles", holder->transform())->AddComponent<ObstacleChunk>();
    chunk->_obstacles = _obstacles;
    chunk->_obstaclesQuantity = quantity;
    chunk->_pathClearingRadius = clearing;
    chunk->_minDistInBetweenObs = minDist;
    return chunk;
  }
  ObstacleGenerator* _obstacles = nullptr;
};

TEST_F(ObstacleChunkTest, OneSeedAndCoordinateGiveOneGrid) {
  auto grid = [&](int seed, Vector2 coord) {
    // A fresh chunk for each call shows that equal grids come from the seed and coordinate, not
    // from something a chunk kept from an earlier run.
    auto* chunk = Chunk(120);
    chunk->Initialize(coord, nullptr, seed);
    return chunk->_obstacleArray();
  };
  EXPECT_EQ(grid(42, {1, 0}), grid(42, {1, 0}));
  EXPECT_NE(grid(42, {1, 0}), grid(42, {0, 1}));
  // (1, 0) uses seed + 1, so it is chunk (0, 0) of the next seed.
  EXPECT_EQ(grid(42, {1, 0}), grid(43, {0, 0}));
  // A step in y is worth 1000 seeds: 42 + 1000 = 1042. Neighbouring seeds therefore share grids
  // between chunks, and only the combined number decides the draw.
  EXPECT_EQ(grid(42, {0, 1}), grid(1042, {0, 0}));
}

TEST_F(ObstacleChunkTest, AwayFromTheTrailOnlyObstacleCellsAreOpen) {
  auto* chunk = Chunk(400);
  chunk->Initialize({3, 3}, nullptr, 9);
  // Each type's number, counted from 1, is repeated by its weight, so 2 and 1 give 1, 1, 2.
  EXPECT_EQ(chunk->_obstacleWheightedList(), (std::vector<int>{1, 1, 2}));
  int obstacles = 0;
  for (float v : chunk->_obstacleArray().values()) {
    // A cell holds -1 when it is closed and a type number when it has an obstacle. A 0 is what
    // spacing leaves behind, and with radius and distance 0 there is none.
    EXPECT_TRUE(v == -1 || v == 1 || v == 2) << v;
    obstacles += v > 0;
  }
  // p = 400 / 841, times 0.4 away from the trail: about 190 of 841.
  EXPECT_GT(obstacles, 120);
  EXPECT_LT(obstacles, 260);
}

TEST_F(ObstacleChunkTest, NoObstacleStandsWithinTheClearingOfATrailCell) {
  FloatGrid full(27, 27);
  for (int row = 0; row < 27; ++row) full(9, row) = 1;  // window column 10
  auto trail = std::make_shared<PathChunk>(Vector2(0, 0));
  // The window has a border cell on each side and its rows run the other way, so column 9 of the
  // full map lands in window column 10 and row 0 in window row 27.
  trail->SetHeightMap(full, kN, {0, 0}, {0, 0});
  auto* chunk = Chunk(800, 2);
  chunk->Initialize({0, 0}, trail, 3);
  const FloatGrid& grid = chunk->_obstacleArray();
  const FloatGrid& window = trail->_chunkPathMap();
  int obstacles = 0;
  for (int i = 0; i < kN; ++i) {
    for (int k = 0; k < kN; ++k) {
      // Counted before the skip below, so that cells off the trail are included. Without the final
      // check on this count an empty grid would pass the test too.
      obstacles += grid(i, k) > 0;
      if (window(i, k) <= 0) continue;
      // A clearing of 2 means a block of 5 x 5 cells around the trail cell. The obstacle grid runs
      // opposite to the window in its second index, so window row 17 is grid row 28 - 17 = 11.
      // Contains drops the part of the block that lies beyond the chunk's border.
      for (int di = -2; di <= 2; ++di)
        for (int dj = -2; dj <= 2; ++dj)
          if (grid.Contains(i + di, kN - 1 - k + dj)) {
            EXPECT_LE(grid(i + di, kN - 1 - k + dj), 0);
          }
    }
  }
  EXPECT_GT(obstacles, 0);
}

// ---- placement in a generated world ----

class DressedWorldTest : public WorldTest {
 protected:
  void Dress(float decorationDensity, int obstacles = 150, bool withDecorations = true, bool withLogs = false) {
    std::vector<ObjectGenerator::ItemWeight> types{{Rock(1), 1}};
    if (withLogs) types.push_back({Rock(1, true), 1});
    _obstacleTypes = Generator<ObstacleGenerator>(types);
    if (withDecorations) _decorationTypes = Generator<DecorationGenerator>({{Bush(), 1}});
    // The references are made here, after the generators exist, and copied into the lambda below.
    // Without decorations the second one holds null, unless an earlier call in the same test made
    // a generator.
    auto obstacleTypes = engine::Ref<ObstacleGenerator>(_obstacleTypes);
    auto decorationTypes = engine::Ref<DecorationGenerator>(_decorationTypes);
    // The lambda adds an obstacle chunk as a child of each terrain chunk object it is given, which
    // is how the placed props later find their parent. It copies what it uses, so it does not
    // depend on Dress still running.
    BuildWorld(8, false, 1, [=](GameObject& o) {
      auto* chunk = GameObject::Create("Obstacles", o.transform())->AddComponent<ObstacleChunk>();
      chunk->_obstacles = obstacleTypes;
      chunk->_decorations = decorationTypes;
      chunk->_obstaclesQuantity = obstacles;
      chunk->_pathClearingRadius = 1;
      chunk->_decorationDensity = decorationDensity;
      chunk->_ground = 1 << kGroundLayer;
    });
  }
  // A placed obstacle has been moved from its pool to a terrain chunk, so its parent tells the two
  // apart. Call it while both the world and the obstacle generator are alive.
  std::vector<Obstacle*> PlacedObstacles() const {
    std::vector<Obstacle*> out;
    for (auto* o : _world->GetComponentsInChildren<Obstacle>())
      if (o->transform()->parent() != _obstacleTypes->Get(0)->transform()) out.push_back(o);
    return out;
  }
  ObstacleGenerator* _obstacleTypes = nullptr;
  DecorationGenerator* _decorationTypes = nullptr;
};

TEST_F(DressedWorldTest, PropsStandOnTheGroundOfTheirChunkTurnedOnlyAboutTheVertical) {
  Dress(0.3f);
  ASSERT_TRUE(Generate(77));
  auto obstacles = PlacedObstacles();
  ASSERT_FALSE(obstacles.empty());
  auto decorations = _world->GetComponentsInChildren<Decoration>();
  EXPECT_FALSE(decorations.empty());
  for (Obstacle* o : obstacles) {
    EXPECT_TRUE(o->_obj->activeSelf());
    EXPECT_TRUE(o->gameObject()->isStatic());
    EXPECT_TRUE(o->_obj->isStatic());
    auto* chunk = o->transform()->parent()->GetComponent<TerrainChunk>();
    ASSERT_NE(chunk, nullptr);
    Vector3 p = o->transform()->position();
    engine::RaycastHit hit;
    // The mask holds the ground layer alone, so the ray passes through the obstacle's own collider
    // and finds the terrain below it.
    ASSERT_TRUE(engine::Physics::Raycast({p.x, 51.5f, p.z}, Vector3::down(), hit, 120, 1 << kGroundLayer));
    EXPECT_NEAR(p.y, hit.point.y, 1e-4f);
    EXPECT_GT(p.y, 0);
    // Turning the up vector by the rotation leaves its y at 1 only when there is no tilt; a turn
    // about the vertical does not change it, so the yaw is free.
    Vector3 up = o->transform()->rotation() * Vector3::up();
    EXPECT_NEAR(up.y, 1, 1e-4f);
  }
  // Every obstacle sits on an obstacle cell of its chunk's grid.
  size_t cells = 0;
  for (const auto& [key, ref] : _terrain->_terrainChunkDictionary()) {
    for (float v : ref->_obstacleChunk->_obstacleArray().values()) cells += v > 0;
  }
  EXPECT_LE(obstacles.size(), cells);
  // A cell may go without its obstacle, so the counts need not match, but more than half must be
  // filled. With 300 obstacle cells, 151 to 300 obstacles pass.
  EXPECT_GT(obstacles.size(), cells / 2);
}

TEST_F(DressedWorldTest, WithoutDecorationsOneSeedPlacesTheSameObstacles) {
  auto placement = [this](int seed) {
    Dress(0, 150, false);
    EXPECT_TRUE(Generate(seed));
    std::vector<std::tuple<float, float, float, float>> out;
    for (Obstacle* o : PlacedObstacles()) {
      Vector3 p = o->transform()->position();
      out.emplace_back(p.x, p.y, p.z, o->transform()->eulerAngles().y);
    }
    // Both are destroyed at once, not at the end of a frame, so the next run starts without the
    // last run's objects. The positions were copied out before this.
    engine::Object::DestroyImmediate(_world);
    engine::Object::DestroyImmediate(_obstacleTypes->gameObject());
    return out;
  };
  auto first = placement(5);
  EXPECT_FALSE(first.empty());
  // Tuples are compared exactly and in order, so the same obstacles found in another order would
  // also fail.
  EXPECT_EQ(first, placement(5));
  EXPECT_NE(first, placement(6));
}

// One seed lays one world whether the chunks' workers finish together or one by one over
// many frames, and whatever the app's shared random source holds: obstacles, decorations
// and the eggs' route through the branches. The props' sizes and the logs' roll come from the
// shared source, drawn on the main thread as the chunks come back in grid order: from one
// state of that source they are the same whatever the workers' timing.
TEST_F(DressedWorldTest, OneSeedLaysTheSameWorldWhateverTheWorkersTiming) {
  using Placement = std::vector<std::tuple<std::string, float, float, float, float>>;
  struct World {
    Placement placement, looks;  // where things stand; the obstacles' size and roll
  };
  auto generate = [this](bool waitForWorkers, std::uint32_t sharedRandom) {
    // Each run restarts the shared source, so runs given the same number here can be compared in
    // size and roll as well.
    engine::Random::InitState(sharedRandom);
    Dress(0.3f, 150, true, true);
    // These settings go in between Dress, which builds the world, and Initialize, which starts the
    // run; set later, they could miss the work that reads them.
    _eggs->_spawnInBranches = true;
    _eggs->_singlePath = true;
    _eggs->_randomPath = true;
    _eggs->_orvinetData._numberOfCollectibles = 12;
    _eggs->_collectiblePrefab = {"Egg", [](GameObject& o) { o.AddComponent<OrvinetCollectible>(); }};
    _paths->_approxBranchQte = 4;
    bool over = false;
    _generator->Initialize(9, [&over] { over = true; });
    // The frame limit turns a world that does not finish into a failed check after the loop
    // instead of an endless one.
    for (int frame = 0; frame < 2000 && !over; ++frame) {
      // Waiting before each step makes all pending results ready together; without it they come in
      // over as many frames as the workers need.
      if (waitForWorkers) _requester->WaitForWorkers();
      Step();
    }
    EXPECT_TRUE(over);
    World out;
    auto add = [&out](const char* kind, engine::Transform* t) {
      Vector3 p = t->position();
      out.placement.emplace_back(kind, p.x, p.y, p.z, t->eulerAngles().y);
    };
    for (Obstacle* o : PlacedObstacles()) {
      add("obstacle", o->transform());
      auto* log = o->GetComponent<vehicle::RotateLogObstacle>();
      // The tuple type is reused here with other meanings: the kind, the scale, the roll for a log
      // or 0 for a rock, and two unused zeros.
      out.looks.emplace_back(log ? "log" : "rock", o->transform()->localScale().x,
                             log ? o->_obj->transform()->localEulerAngles().z : 0.f, 0.f, 0.f);
    }
    for (auto* d : _world->GetComponentsInChildren<Decoration>()) add("decoration", d->transform());
    for (const auto& egg : _eggs->_collectibles()) add("egg", egg->transform());
    engine::Object::DestroyImmediate(_world);
    engine::Object::DestroyImmediate(_obstacleTypes->gameObject());
    engine::Object::DestroyImmediate(_decorationTypes->gameObject());
    return out;
  };
  const World together = generate(true, 1);
  ASSERT_FALSE(together.placement.empty());
  // The two checks for eggs and for logs with a roll make sure there is something to compare: two
  // worlds that both lacked them would be equal as well.
  EXPECT_TRUE(std::any_of(together.placement.begin(), together.placement.end(),
                          [](const auto& p) { return std::get<0>(p) == "egg"; }));
  EXPECT_TRUE(std::any_of(together.looks.begin(), together.looks.end(),
                          [](const auto& p) { return std::get<0>(p) == "log" && std::get<2>(p) != 0; }));
  const World apart = generate(false, 1);
  EXPECT_EQ(together.placement, apart.placement);
  EXPECT_EQ(together.looks, apart.looks);
  // The shared source starts from another number here, so sizes and rolls may differ and only the
  // placement is compared.
  EXPECT_EQ(together.placement, generate(false, 2).placement);
  EXPECT_EQ(together.placement, generate(false, 3).placement);
}

TEST_F(DressedWorldTest, UnderWaterTheSeaFloorStaysBare) {
  auto* manager = GameObject::Create("Game")->AddComponent<GameManager>();
  // The flag is set before the world is built and generated, because the chunks read it when their
  // work starts.
  manager->_isUnderwater = true;
  Dress(1, 400);
  _terrain->_waterEndingSettings._waterHeight = 0.05f;
  _camera->SetFarClipPlane(20);
  ASSERT_TRUE(Generate(12));
  bool sawProps = false;
  for (auto* item : _world->GetComponentsInChildren<PoolItem>()) {
    // Props still waiting under their pool have no ground to stand on, so they are passed over.
    if (!item->transform()->parent()->GetComponent<TerrainChunk>()) continue;  // still in its pool
    sawProps = true;
    Vector3 p = item->transform()->position();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({p.x, 51.5f, p.z}, Vector3::down(), hit, 120, 1 << kGroundLayer));
    // A decoration is moved off its cell's centre, the ground under the centre is above the floor.
    if (dynamic_cast<Obstacle*>(item)) {
      // The limit is 0.02 above the water height of 0.05, so an obstacle standing on the flat sea
      // floor would fail here.
      EXPECT_GT(hit.point.y, 0.07f);
    }
  }
  // Guards the loop above, which would pass without a single check if no prop had been placed.
  EXPECT_TRUE(sawProps);
  TerrainChunk* sea = Chunk(0, _terrain->_bounds().yMax);
  ASSERT_NE(sea, nullptr);
  EXPECT_EQ(sea->transform()->childCount(), 1);  // its obstacle chunk only
}

TEST_F(DressedWorldTest, DecorationsGrowOnlyWhereTheGridIsOpen) {
  Dress(1, 200);
  ASSERT_TRUE(Generate(21));
  // Away from the trail the open cells are the obstacles' and the cells their spacing
  // cleared; with a density of 1 each open cell on ground gets one decoration.
  for (const auto& [key, ref] : _terrain->_terrainChunkDictionary()) {
    if (ref->_pathChunk()) continue;
    int open = 0;
    // Obstacle cells and cells cleared to 0 both count as open; only the closed cells at -1 do
    // not.
    for (float v : ref->_obstacleChunk->_obstacleArray().values()) open += v >= 0;
    int decorations = 0;
    for (const auto& child : ref->gameObject()->children()) decorations += child->GetComponent<Decoration>() != nullptr;
    // This is an upper limit because an open cell that finds no suitable ground stays empty.
    EXPECT_LE(decorations, open);
  }
}

TEST_F(PropsTest, TheRemoverHidesTheObstaclesNearASpotOnly) {
  auto* generator = Generator<ObstacleGenerator>({{Rock(1), 1}});
  auto place = [&](Vector3 p) {
    auto* o = generator->Get(0)->GetAPoolObject();
    o->transform()->SetPosition(p);
    return o;
  };
  auto* near = place({1, 0, 0});
  auto* far = place({6, 0, 0});
  // A collider on a child of the obstacle still leads to it.
  auto* nested = static_cast<Obstacle*>(place({0, 0, 1.5f}));
  auto* part = GameObject::Create("Part", nested->transform());
  part->SetLayer(kObstacleLayer);
  part->AddComponent<engine::BoxCollider>();
  // With the obstacle's own collider off, the one on its child is the only way to find it, so the
  // remover must look up through the parents.
  nested->GetComponent<engine::SphereCollider>()->SetEnabled(false);
  // Colliders off the mask, or without an obstacle, are left alone.
  auto* stone = GameObject::Create("Stone");
  stone->SetLayer(kObstacleLayer);
  stone->AddComponent<engine::SphereCollider>();
  // It stands as close to the truck as the first obstacle, on the other side, so its layer alone
  // keeps it.
  auto* other = place({0, 0, -1});
  other->gameObject()->SetLayer(3);

  auto* truck = GameObject::Create("Truck");
  auto* remover = truck->AddComponent<ObstacleRemover>();
  remover->_mask = 1 << kObstacleLayer;
  remover->RemoveObstacle(truck->transform(), 1);
  // The whole object is switched off, not just the visible child, so its collider goes with it.
  EXPECT_FALSE(near->gameObject()->activeSelf());
  EXPECT_FALSE(nested->gameObject()->activeSelf());
  EXPECT_TRUE(far->gameObject()->activeSelf());
  EXPECT_TRUE(other->gameObject()->activeSelf());
  EXPECT_TRUE(stone->activeSelf());
}

}  // namespace
}  // namespace ca::zepho::orvinet
