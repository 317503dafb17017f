// The road: pieces along z, chunks laid and recycled around the rider, the floating origin,
// the rebuild at the rampage, and the objects kept where the bent world draws them.
#include <gtest/gtest.h>

#include "games/runner/curved_object_helper.h"
#include "platform/engine/log.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

// Tests of single pieces build their few objects themselves, so the bare engine is enough and
// nothing is added to the base.
class PathTest : public EngineTest {};

// A piece whose centre line has the given points; entry at the first, exit at the last.
runner::Path* MakePath(const std::vector<Vector3>& points) {
  // The centre-line points hang under their own "Points" parent, apart from the entry and the
  // exit, and are created in vector order, which is their order along the line. The vector must
  // not be empty, since front() and back() are read first.
  auto* o = GameObject::Create("Piece");
  auto* path = o->AddComponent<runner::Path>();
  path->_entry = Child(*o, "Entry", points.front())->transform();
  path->_exit = Child(*o, "Exit", points.back())->transform();
  auto* parent = Child(*o, "Points");
  for (size_t i = 0; i < points.size(); ++i) Child(*parent, "P" + std::to_string(i), points[i]);
  path->_pathParent = parent->transform();
  return path;
}

TEST_F(PathTest, APointAtAFractionFollowsTheCentreLinePieceByPiece) {
  // A fraction is spread over the segments by count, not by length. With three points there are
  // two segments, so 0.25 is half of the first, (1, 0, 2.5), and 0.5 is the middle point although
  // the second segment is longer. With four points 0.5 * 3 = 1.5, halfway from z 1 to z 3, and 5/6
  // * 3 = 2.5, halfway from 3 to 9. Fractions below 0 or above 1 stop at the ends.
  runner::Path* three = MakePath({{0, 0, 0}, {2, 0, 5}, {0, 0, 20}});
  runner::Path* four = MakePath({{0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 9}});
  struct Case {
    runner::Path* path;
    float t;
    Vector3 expected;
  };
  const Case cases[] = {
      {three, 0.5f, {2, 0, 5}}, {three, -1.f, {0, 0, 0}}, {three, 2.f, {0, 0, 20}}, {three, 0.25f, {1, 0, 2.5f}},
      {three, 0.f, {0, 0, 0}},  {three, 1.f, {0, 0, 20}}, {four, 0.5f, {0, 0, 2}},  {four, 5.f / 6.f, {0, 0, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_EQ(c.path->GetPosAt(c.t), c.expected);
  }
  three->transform()->SetPosition({0, 0, 50});
  // Positions are in world space and move with the piece: 50 - 30 puts it at z 20, and its last
  // point, 20 further on, at 40.
  three->MoveBack(30);
  EXPECT_EQ(three->GetPosAt(1), Vector3(0, 0, 40));
}

TEST_F(PathTest, FreeRunsTheOwnersCallbackThenReleasesThePickUps) {
  runner::Path* path = MakePath({{0, 0, 0}, {0, 0, 1}});
  std::vector<std::string> calls;
  // The callback notes whether it was handed the very piece being freed, so a wrong argument fails
  // the comparison just as a wrong order would.
  path->_callback = std::make_shared<const std::function<void(runner::Path*)>>(
      [&](runner::Path* p) { calls.push_back(p == path ? "callback" : "wrong"); });
  path->_onCollectibleRelease.Add([&] { calls.push_back("release"); });
  path->Free();
  EXPECT_EQ(calls, (std::vector<std::string>{"callback", "release"}));
}

TEST_F(PathTest, AChunkIsLaidByItsEntryAndTurnsItsDecorationsHalfOfTheTimes) {
  auto* track = GameObject::Create("Track")->AddComponent<runner::TrackController>();
  engine::LogCapture log;
  track->Init();  // no theme: no chunks, the road stays empty
  EXPECT_TRUE(track->_pathChunksList().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no chunk templates"));
  auto* pool = GameObject::Create("Chunks")->AddComponent<runner::ObjectPool>();
  pool->Init(ChunkTemplate("Chunk", 20), 1);
  auto* chunk = pool->Get<runner::Chunk>();
  ASSERT_NE(chunk, nullptr);
  // An arbitrary starting place shows that Init works from the entry's target and not from where
  // the chunk happened to be.
  chunk->transform()->SetPosition({5, 1, 7});
  int flipped = 0;
  for (int i = 0; i < 40; ++i) {
    // The rotation is put back before each round; otherwise a flip left from the round before
    // could pass for a new one.
    chunk->_decorations->SetLocalRotation(engine::Quaternion::identity());
    // The coming random value is read ahead and the state restored, so Init draws the same number.
    // This holds only while the flip is the first draw Init makes.
    auto state = engine::Random::state();
    bool expectFlip = engine::Random::value() > 0.5f;
    engine::Random::SetState(state);
    chunk->Init(track, {0, 0, 10});
    EXPECT_EQ(chunk->_entry->position(), Vector3(0, 0, 10));
    // The template is 20 long, so an entry at z 10 puts the end at 30.
    EXPECT_EQ(chunk->GetPosAt(1), Vector3(0, 0, 30));
    EXPECT_FLOAT_EQ(chunk->_length(), 20.f);
    bool isFlipped = chunk->_decorations->localRotation() == runner::Chunk::FLIP_ROT;
    EXPECT_EQ(isFlipped, expectFlip);
    flipped += isFlipped;
  }
  // Loose bounds on 40 rounds: they catch a chunk that practically never turns or nearly always
  // does, without asking for an exact half.
  EXPECT_GT(flipped, 5);
  EXPECT_LT(flipped, 35);
}

class TrackTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    // Set before a test builds its scene, so the run starts in normal play and no tutorial step
    // pauses the road.
    ca::zepho::GameProgress::SetRunnerTutoDone(true);
  }
  // Each chunk's entry must lie exactly on the end of the one before. The loop starts at the
  // second chunk, so an empty road passes; tests that need a road check that separately.
  static void ExpectChained(const runner::TrackController& track) {
    const auto& chunks = track._pathChunksList();
    for (size_t i = 1; i < chunks.size(); ++i)
      EXPECT_EQ(chunks[i]->_entry->position(), chunks[i - 1]->GetPosAt(1)) << "chunk " << i;
  }
  static float RoadEnd(const runner::TrackController& track) { return track._pathChunksList().back()->GetPosAt(1).z; }
};

TEST_F(TrackTest, SetUpLaysAChainFromBehindTheOriginToBeyondTheDistanceAhead) {
  RunnerScene s = Started();
  const auto& chunks = s.track->_pathChunksList();
  ASSERT_FALSE(chunks.empty());
  // One whole chunk lies behind the origin, so there is road behind the rider at the start.
  EXPECT_EQ(chunks.front()->_entry->position(), Vector3(0, 0, -s.track->_chunkLength));
  EXPECT_GE(RoadEnd(*s.track), s.track->_distanceAheadOfPlayer);
  ExpectChained(*s.track);
  ASSERT_NE(s.track->_chunk(), nullptr);
  EXPECT_EQ(s.track->_chunk()->gameObject()->name(), "_chunk");
  // Instances in use and free ones together make up the pool's 20, whatever share the first road
  // took.
  EXPECT_EQ(s.track->_chunk()->_usedInstances().size() + s.track->_chunk()->_freeInstances().size(), 20u);
}

TEST_F(TrackTest, RidingOnAddsAndRecyclesAtMostOneChunkPerFrameAndNothingWhilePaused) {
  RunnerScene s = Running();
  s.manager->SetPause(true, false);
  // The whole road far behind the rider: it needs chunks ahead and has chunks to recycle.
  s.track->OnPositionReset(500);
  ASSERT_TRUE(s.track->needToSpawn());
  ASSERT_TRUE(s.track->needToRemove());
  // A copy, because the list itself changes in the steps below and is compared with this earlier
  // state.
  auto before = s.track->_pathChunksList();
  Step(5);
  EXPECT_EQ(s.track->_pathChunksList(), before);

  s.manager->SetPause(false, false);
  Step();
  const auto& after = s.track->_pathChunksList();
  // One chunk added and one recycled in the same frame leave the size as it was. The new one is
  // last, so the old last chunk is now second from the end.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.front(), before[1]);                // one recycled
  EXPECT_EQ(after[after.size() - 2], before.back());  // one added
  ExpectChained(*s.track);
  // At one chunk per frame the 500 units are made up over many frames; after 60 the road must
  // again reach far enough ahead and keep no chunk that ends too far behind.
  Step(60);
  EXPECT_GE(RoadEnd(*s.track), s.player->_z() + s.track->_distanceAheadOfPlayer);
  EXPECT_GE(s.track->_pathChunksList().front()->GetPosAt(1).z, s.player->_z() - s.track->_distanceBehindPlayer);
  ExpectChained(*s.track);
}

TEST_F(TrackTest, TheFloatingOriginShiftsEveryChunkBackAndKeepsTheChain) {
  RunnerScene s = Running();
  std::vector<float> entries;
  // The z values are stored rather than the chunks, because the shift moves the same chunk objects
  // in place.
  for (const auto& c : s.track->_pathChunksList()) entries.push_back(c->_entry->position().z);
  s.track->OnPositionReset(200);
  const auto& chunks = s.track->_pathChunksList();
  ASSERT_EQ(chunks.size(), entries.size());
  for (size_t i = 0; i < chunks.size(); ++i) EXPECT_FLOAT_EQ(chunks[i]->_entry->position().z, entries[i] - 200);
  ExpectChained(*s.track);
}

TEST_F(TrackTest, TheRampageStartAndEndLayTheRoadAgainFromTheOrigin) {
  RunnerScene s = Running();
  // A fast ride carries the first chunk past the origin, so a road laid again can be told from one
  // left alone.
  s.player->SetSpeed(300);
  Step(60);
  ASSERT_GT(s.track->_pathChunksList().front()->_entry->position().z, 0.f);
  for (bool active : {true, false}) {
    SCOPED_TRACE(active);
    s.dino->_onDinoPowerUpActivated.Invoke(active);
    EXPECT_FLOAT_EQ(s.player->_z(), 0.f);
    EXPECT_EQ(s.track->_pathChunksList().front()->_entry->position(), Vector3(0, 0, -s.track->_chunkLength));
    EXPECT_GE(RoadEnd(*s.track), s.track->_distanceAheadOfPlayer);
    ExpectChained(*s.track);
    auto* pool = s.track->_chunk();
    // Free chunks and chunks on the road still add up to 20, so laying the road again loses no
    // instance and makes no extra one.
    EXPECT_EQ(pool->_freeInstances().size() + s.track->_pathChunksList().size(), 20u);
  }
}

TEST_F(TrackTest, AHelperKeepsItsVisualWhereTheBentWorldDrawsItsObject) {
  RunnerScene s = Running();
  auto* o = GameObject::Create("Sign");
  auto* visual = Child(*o, "Visual");
  o->transform()->SetPosition({1, 0, 50});
  auto* helper = o->AddComponent<runner::CurvedObjectHelper>();
  helper->_visualTransform = visual->transform();
  // Without any bend set, the visual stays at its object's own position.
  Step(2);
  EXPECT_EQ(visual->transform()->position(), Vector3(1, 0, 50));
  s.world->bendHorizontalSize = 2;
  s.world->bendVerticalSize = -1;
  Step();
  // The expected place comes from the world's own transform, so helper and world are held to the
  // same formula; the sign checks below then make sure the bend really moved the point.
  Vector3 bent = s.world->TransformPosition({1, 0, 50});
  EXPECT_EQ(helper->_position(), bent);
  EXPECT_EQ(visual->transform()->position(), bent);
  EXPECT_GT(bent.x, 1.f);
  EXPECT_LT(bent.y, 0.f);
  EXPECT_NE(visual->transform()->rotation(), engine::Quaternion::identity());
}

}  // namespace
}  // namespace kuvo::testing
