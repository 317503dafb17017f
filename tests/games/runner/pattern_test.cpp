// The pattern chain: patterns per phase and during the rampage, bridges between them with
// their token lanes, mirroring and its undoing, the token spawners' counts, the crash
// clearing, and content errors that leave the run going.
#include <gtest/gtest.h>

#include "games/runner/obstacle.h"
#include "games/runner/pattern.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::GameProgress;
using runner::GameState;

class PatternTest : public RunnerTest {
 protected:
  // The names of the chain's pieces, nearest first ("Bridge" for bridges).
  static std::vector<std::string> Chain(const RunnerScene& s) {
    std::vector<std::string> out;
    for (auto& p : s.patterns->_patterns()) {
      std::string n = p->gameObject()->name();
      out.push_back(n.substr(0, n.find('(')));
    }
    return out;
  }
  RunnerScene WithPatterns(bool tutorialDone) {
    GameProgress::SetRunnerTutoDone(tutorialDone);
    SceneOptions o;
    o.tokens = 40;
    o.patterns = TokenPatterns();
    return Started(o);
  }
};

TEST_F(PatternTest, BridgesLeadTheTokensFromLaneToLane) {
  struct Case {
    float start, end;
    std::vector<Vector3> points;
    float exitZ;
    size_t tokens;
  };
  const Case cases[] = {
      {-2, 2, {{-2, 0, 3}, {-2, 0, 13}, {0, 0, 14}, {0, 0, 24}, {2, 0, 25}, {2, 0, 35}}, 38, 30},
      {2, -2, {{2, 0, 3}, {2, 0, 13}, {0, 0, 14}, {0, 0, 24}, {-2, 0, 25}, {-2, 0, 35}}, 38, 30},
      {0, 0, {{0, 0, 3}, {0, 0, 13}}, 16, 10},
      {0, 2, {{0, 0, 3}, {0, 0, 13}, {2, 0, 14}, {2, 0, 24}}, 27, 20},
  };
  RunnerScene s = WithPatterns(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.end);
    auto* bridge = s.patterns->_bridgePool()->Get<runner::CollectiblePattern>();
    ASSERT_NE(bridge, nullptr);
    bridge->Init({0, 0, 100}, {c.start, c.end}, {});
    EXPECT_EQ(bridge->_spline()->GetPoints(), c.points);
    EXPECT_FLOAT_EQ(bridge->_exit->localPosition().z, c.exitZ);
    EXPECT_FLOAT_EQ(bridge->_length(), c.exitZ);
    EXPECT_FLOAT_EQ(bridge->_entry->position().z, 100.f);
    ASSERT_EQ(bridge->_laid().size(), c.tokens);
    // The first token at the start lane, the tokens of the last straight on the end lane.
    EXPECT_FLOAT_EQ(bridge->_laid().front()->transform()->localPosition().x, c.start);
    EXPECT_FLOAT_EQ(bridge->_laid().back()->transform()->localPosition().x, c.end);
    bridge->Free();
    EXPECT_TRUE(bridge->_laid().empty());
    s.patterns->_bridgePool()->Free(bridge);
  }
}

TEST_F(PatternTest, SpawnersLayTheirTokensAlongTheSpline) {
  RunnerScene s = WithPatterns(true);
  auto* o = GameObject::Create("Spawners");
  auto make = [&](auto* spawner) {
    auto* spline = spawner->gameObject()->template AddComponent<engine::spline::Spline>();
    spline->type = engine::spline::Spline::Type::Linear;
    spline->SetPoints({{0, 0, 0}, {0, 0, 10}});
    spline->Rebuild();
    spawner->Init(false, s.collectibles.get());
    return spawner;
  };
  auto* linear = make(Child(*o, "Linear")->AddComponent<runner::LinearSpawner>());
  ASSERT_EQ(linear->_laid().size(), 10u);
  EXPECT_NEAR(linear->_laid().back()->transform()->localPosition().z, 9.f, 1e-3f);
  auto* bezier = make(Child(*o, "Bezier")->AddComponent<runner::BezierSpawner>());
  ASSERT_EQ(bezier->_laid().size(), 3u);
  EXPECT_NEAR(bezier->_laid()[0]->transform()->localPosition().z, 2.5f, 1e-3f);
  EXPECT_NEAR(bezier->_laid()[2]->transform()->localPosition().z, 7.5f, 1e-3f);
  // A spline too short lays nothing and the run goes on.
  auto* shortOne = Child(*o, "Short")->AddComponent<runner::LinearSpawner>();
  shortOne->gameObject()->AddComponent<engine::spline::Spline>()->SetPoints({{0, 0, 0}});
  shortOne->Init(false, s.collectibles.get());
  EXPECT_TRUE(shortOne->_laid().empty());
  linear->OnCollectibleRelease();
  EXPECT_TRUE(linear->_laid().empty());
}

TEST_F(PatternTest, MirroringSwapsTheGroupsAndTokenLanesUntilThePatternIsFreed) {
  for (auto [lane, mirrored] : {std::pair{0.f, 0.f}, {-2.f, 2.f}, {2.f, -2.f}, {1.f, -2.f}})
    EXPECT_EQ(runner::Pattern::SetMirrorLane(lane), mirrored);

  RunnerScene s = WithPatterns(true);
  auto* layout = Layout("Mirror", {{"length", 30},
                                   {"obstacles",
                                    {{{"lane", -2}, {"z", 10}, {"side", "left"}},
                                     {{"lane", 2}, {"z", 20}, {"side", "right"}}}},
                                   {"variants",
                                    {{{"name", "Swap"},
                                      {"first", -2},
                                      {"last", 0},
                                      {"spawners",
                                       {{{"kind", "line"}, {"points", {{-2, 0, 0}, {-2, 0, 10}, {0, 0, 11}}}},
                                        {{"kind", "line"}, {"canSwap", false}, {"points", {{2, 0, 0}, {2, 0, 5}}}}}}}}}});
  auto* pattern = dynamic_cast<runner::Pattern*>(runner::PatternTemplate(*layout).Instantiate(nullptr));
  ASSERT_NE(pattern, nullptr);
  ASSERT_EQ(pattern->_obstacleCollisions().size(), 2u);
  bool sawMirrored = false, sawPlain = false;
  for (int i = 0; i < 40 && !(sawMirrored && sawPlain); ++i) {
    pattern->Init({}, s.collectibles.get());
    const auto* v = pattern->_currentCollectiblePattern();
    ASSERT_NE(v, nullptr);
    auto* swapping = v->_patterns[0].get();
    auto* fixed = v->_patterns[1].get();
    bool m = pattern->_isMirrored();
    (m ? sawMirrored : sawPlain) = true;
    float sign = m ? -1.f : 1.f;
    EXPECT_EQ(pattern->_left[0]->transform()->localPosition().x, sign * -2.f);
    EXPECT_EQ(pattern->_right[0]->transform()->localPosition().x, sign * 2.f);
    EXPECT_EQ(v->_firstPointLane, sign * -2.f);
    EXPECT_EQ(v->_lastPointLane, 0.f);
    EXPECT_EQ(swapping->_spline()->GetPoints()[0].x, sign * -2.f);
    EXPECT_EQ(swapping->_laid().front()->transform()->localPosition().x, sign * -2.f);
    // A spawner that may not swap lays its tokens as designed.
    EXPECT_EQ(fixed->_laid().front()->transform()->localPosition().x, 2.f);
    pattern->Free();
    // Freed: everything as designed again.
    EXPECT_EQ(pattern->_left[0]->transform()->localPosition().x, -2.f);
    EXPECT_EQ(v->_firstPointLane, -2.f);
    EXPECT_EQ(swapping->_spline()->GetPoints()[0].x, -2.f);
    EXPECT_TRUE(swapping->_laid().empty());
  }
  EXPECT_TRUE(sawMirrored && sawPlain);
  // A pattern with no mirrored lists is never mirrored.
  auto* plain = dynamic_cast<runner::Pattern*>(runner::PatternTemplate(*TokenLine("Plain", -2)).Instantiate(nullptr));
  for (int i = 0; i < 20; ++i) {
    plain->Init({}, s.collectibles.get());
    EXPECT_FALSE(plain->_isMirrored());
    EXPECT_EQ(plain->_currentCollectiblePattern()->_firstPointLane, -2.f);
    plain->Free();
  }
}

TEST_F(PatternTest, TheChainTakesItsPatternsFromThePhaseWithBridgesBetween) {
  RunnerScene s = WithPatterns(true);
  std::vector<std::string> chain = Chain(s);
  ASSERT_GE(chain.size(), 3u);
  EXPECT_EQ(chain[0], "Easy");
  for (size_t i = 1; i < chain.size(); ++i) EXPECT_EQ(chain[i], i % 2 ? "Bridge" : "Easy") << i;
  // Each piece begins where the one before it ends.
  const auto& pieces = s.patterns->_patterns();
  for (size_t i = 1; i < pieces.size(); ++i)
    EXPECT_NEAR(pieces[i]->_entry->position().z, pieces[i - 1]->GetPosAt(1.f).z, 1e-3f);
  EXPECT_FLOAT_EQ(pieces[0]->_entry->position().z, s.patterns->_distanceBehindPlayer);
  // The bridge leads from lane -2 to lane -2: a straight stretch of 10 tokens.
  auto* bridge = dynamic_cast<runner::CollectiblePattern*>(pieces[1].get());
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->_laid().size(), 10u);
  EXPECT_FALSE(s.patterns->_hasVeryEasyPool());

  // The rampage lays rampage patterns only, from the origin, with no bridges.
  s.manager->StartGame();
  StepUntil([&] { return !s.manager->_paused(); }, 30);
  s.powers->ToggleDinoPower();
  StepUntil([&] { return s.patterns->_dinoActive(); }, 200);
  chain = Chain(s);
  ASSERT_FALSE(chain.empty());
  for (const auto& n : chain) EXPECT_EQ(n, "Rampage");
  EXPECT_FLOAT_EQ(s.patterns->_patterns()[0]->_entry->position().z, s.patterns->_distanceBehindPlayer);
}

TEST_F(PatternTest, TheTutorialLaysItsOwnPatternsBetweenVeryEasyAndEasyOnes) {
  RunnerScene s = WithPatterns(false);
  std::vector<std::string> chain = Chain(s);
  ASSERT_GE(chain.size(), 3u);
  EXPECT_EQ(chain[0], "Tuto0");
  EXPECT_EQ(chain[2], "VeryEasy");
  EXPECT_FALSE(s.patterns->_tutoPatternRequired());
  s.patterns->NextTuto();
  s.patterns->SpawnPattern();
  s.patterns->SpawnPattern();
  chain = Chain(s);
  EXPECT_EQ(chain[chain.size() - 3], "Tuto1");
  EXPECT_EQ(chain.back(), "Easy");
  // A very-easy pattern freed while the index is past 0 goes to the easy pool, as the phase
  // says, and a tutorial pattern is switched off rather than pooled.
  auto* tuto0 = s.patterns->_tutorialPattern[0].get();
  size_t easyFree = s.patterns->_easyPool()->_freeInstances().size();
  for (auto& p : std::vector<engine::Ref<runner::Path>>(s.patterns->_patterns().begin(),
                                                         s.patterns->_patterns().begin() + 3))
    p->Free();
  EXPECT_FALSE(tuto0->gameObject()->activeSelf());
  EXPECT_EQ(s.patterns->_easyPool()->_freeInstances().size(), easyFree + 1);
}

TEST_F(PatternTest, APhaseWithoutPatternsIsLoggedAndTheRoadGoesOn) {
  GameProgress::SetRunnerTutoDone(true);
  RunnerScene s = Running();
  EXPECT_TRUE(s.patterns->_patterns().empty());
  Step(30);
  EXPECT_GT(s.player->_realZ(), 0.f);
  // A pattern without token variants is laid as an empty stretch.
  auto* empty = Layout("Empty", {{"length", 20}});
  auto* p = dynamic_cast<runner::Pattern*>(runner::PatternTemplate(*empty).Instantiate(nullptr));
  p->Init({}, s.collectibles.get());
  EXPECT_EQ(p->_currentCollectiblePattern(), nullptr);
  p->Free();
}

}  // namespace
}  // namespace kuvo::testing
