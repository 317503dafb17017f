// Obstacles: the explosion (once per laying, away from the rider, with its pooled effect and
// sound), pausing it, obstacle groups and ramps.
#include "games/runner/obstacle.h"

#include <gtest/gtest.h>

#include <set>

#include "games/runner/obstacle_animation_controller.h"
#include "games/runner/pattern.h"
#include "games/runner/pattern_layout.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

class ObstacleTest : public RunnerTest {
 protected:
  // The tutorial is marked done before a scene is built, so that a run starts without it. The
  // effect reference is made anew for each test.
  void SetUp() override {
    RunnerTest::SetUp();
    ca::zepho::GameProgress::SetRunnerTutoDone(true);
    fx = engine::ScriptableObject::CreateInstance<runner::PooledParticleSystemReference>();
    fx->_poolSize = 2;
    fx->_particleSystemPrefab =
        runner::PoolTemplate::Of<runner::PooledParticleSystem>("Blast", [](GameObject& o, auto&) {
          auto* ps = runner::AddRunnerEffect(o);
          ps->stopActionCallback = true;
        });
  }
  // An obstacle in front of the rider with an animator, an explosion anchor and the effect.
  runner::ObstacleCollision* Obstacle(RunnerScene& s, float x, bool withEffect = true) {
    auto* o = AddObstacle(x, 30, 1, 1, false);
    o->_animator = AddAnimator(*o->gameObject());
    // The anchor sits one above the obstacle at twice the scale, so an obstacle at x 0 must show
    // its effect at (0, 1, 30) with scale 2.
    o->_explosionAnchor = Child(*o->gameObject(), "Anchor", {0, 1, 0})->transform();
    o->_explosionAnchor->SetLocalScale({2, 2, 2});
    if (withEffect) o->_pooledParticleSystemReference = fx;
    o->Init();
    (void)s;
    return o;
  }
  // Brings a scene to a running game: the effect is registered first so that it gets its pool,
  // then the start popup is awaited, the game started and the opening pause waited out.
  RunnerScene Playing() {
    RunnerScene s = Build();
    s.particles->_poolReferences = {fx};
    EXPECT_GT(StepUntil([] { return Shown(WindowLayers::Popup) == "GameStart"; }, 120), 0);
    s.manager->StartGame();
    EXPECT_GT(StepUntil([&] { return !s.manager->_paused(); }, 60), 0);
    // The rider is stopped, cap and current speed both, so that it stays short of the obstacles at
    // z 30 however many frames a test steps.
    s.player->_maxSpeed = 0;
    s.player->SetSpeed(0);
    return s;
  }
  static std::string State(runner::ObstacleCollision* o) { return o->_animator->GetCurrentAnimatorStateInfo(0).name; }
  runner::PooledParticleSystemReference* fx = nullptr;
};

TEST_F(ObstacleTest, AnObstacleExplodesOnceWithItsEffectAtItsAnchorAndItsSound) {
  RunnerScene s = Playing();
  auto* o = Obstacle(s, 0);
  int sounds = Plays("ObstacleSound");
  o->Explode();
  EXPECT_TRUE(o->_isImpacted());
  EXPECT_TRUE(o->_isPlaying());
  EXPECT_FALSE(o->_collider->enabled());
  auto* effect = o->_currentParticleSystem();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform()->position(), Vector3(0, 1, 30));
  EXPECT_EQ(effect->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_TRUE(effect->_particleSystem()->isPlaying());
  EXPECT_EQ(Plays("ObstacleSound"), sounds + 1);
  // A second explosion is ignored: no new sound, and still just one effect taken from the pool of
  // two.
  o->Explode();
  EXPECT_EQ(Plays("ObstacleSound"), sounds + 1);
  EXPECT_EQ(fx->_particleSystemPool->_usedInstances().size(), 1u);
  // The end of the explosion animation hides the model.
  auto* relay = o->gameObject()->AddComponent<ca::zepho::ObstacleAnimationController>();
  relay->_obstacleCollision = o;
  relay->OnExplosionEndEvent();
  EXPECT_FALSE(o->_model->activeSelf());

  // Without an effect: animation and sound only.
  auto* plain = Obstacle(s, 2, false);
  plain->Explode();
  EXPECT_EQ(plain->_currentParticleSystem(), nullptr);
  EXPECT_EQ(Plays("ObstacleSound"), sounds + 2);
  Step();
  EXPECT_FALSE(State(plain).empty());
}

TEST_F(ObstacleTest, ALaidObstacleHidesItsModelWhenItsExplosionEnds) {
  RunnerScene s = Playing();
  // A pattern with one obstacle, made as the track makes its patterns.
  auto* layout = Layout("Block", {{"length", 30}, {"obstacles", {{{"lane", 0}, {"z", 10}}}}});
  auto* pattern = dynamic_cast<runner::Pattern*>(runner::PatternTemplate(*layout).Instantiate(nullptr));
  ASSERT_NE(pattern, nullptr);
  ASSERT_EQ(pattern->_obstacleCollisions().size(), 1u);
  pattern->gameObject()->SetActive(true);
  pattern->Init({}, s.collectibles.get());
  Step();
  ASSERT_EQ(pattern->_obstacleCollisions()[0]->_obstacleCollision.size(), 1u);
  runner::ObstacleCollision* laid = pattern->_obstacleCollisions()[0]->_obstacleCollision[0].get();
  ASSERT_TRUE(laid->_model->activeInHierarchy());
  laid->Explode();
  Step();
  // Lane 0 is straight ahead of the rider, so the side is left to chance and only the start of the
  // state's name is fixed.
  EXPECT_TRUE(State(laid).starts_with("Explosion")) << State(laid);
  // The explosion lasts 1 s; the pause holds it.
  Step(10);
  s.manager->SetPause(true, false);
  Step(30);
  EXPECT_TRUE(laid->_model->activeSelf());
  s.manager->SetPause(false, false);
  // 11 frames ran before the pause and 18 to 21 more follow, 29 to 32 in all, which is one second
  // at about 30 frames a second. Had the 30 paused frames counted, the model would be hidden
  // already.
  int frames = StepUntil([&] { return !laid->_model->activeSelf(); }, 60);
  EXPECT_GE(frames, 18);
  EXPECT_LE(frames, 21);
}

TEST_F(ObstacleTest, TheObstacleIsThrownAwayFromTheRider) {
  RunnerScene s = Playing();
  struct Case {
    int lane;
    float obstacleX;
    std::set<std::string> states;
  };
  // A rider on lane 1 is to the right of an obstacle at x 0, so it flies left; an obstacle at x 2
  // with the rider on lane 0 flies right. With both in line, both sides must turn up.
  const Case cases[] = {
      {1, 0, {"ExplosionBaseLeft"}},
      {-1, 0, {"ExplosionBaseRight"}},
      {0, 2, {"ExplosionBaseRight"}},
      {0, 0, {"ExplosionBaseLeft", "ExplosionBaseRight"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lane);
    while (s.player->_currentLane() < c.lane) s.player->ChangeLane(1);
    while (s.player->_currentLane() > c.lane) s.player->ChangeLane(-1);
    std::set<std::string> seen;
    // With even odds, 30 throws all but rule out missing a side, and they give a wrong side room
    // to show.
    for (int i = 0; i < 30; ++i) {
      auto* o = Obstacle(s, c.obstacleX, false);
      o->Explode();
      Step();
      seen.insert(State(o));
      engine::Object::DestroyImmediate(o->gameObject());
    }
    EXPECT_EQ(seen, c.states);
  }
}

TEST_F(ObstacleTest, APauseFreezesTheExplosionAndTheResumeRestartsItsEffect) {
  RunnerScene s = Playing();
  auto* o = Obstacle(s, 0);
  o->Explode();
  // Some time has to pass first, or the check for time 0 after the resume could not tell a restart
  // from a continuation.
  Step(5);
  auto* effect = o->_currentParticleSystem();
  ASSERT_NE(effect, nullptr);
  s.manager->SetPause(true, false);
  EXPECT_FLOAT_EQ(o->_animator->speed(), 0.f);
  EXPECT_TRUE(effect->_particleSystem()->isPaused());
  s.manager->SetPause(false, false);
  EXPECT_FLOAT_EQ(o->_animator->speed(), 1.f);
  EXPECT_TRUE(effect->_particleSystem()->isPlaying());
  EXPECT_EQ(effect->_particleSystem()->playCount(), 2);
  EXPECT_FLOAT_EQ(effect->_particleSystem()->time(), 0.f);
  // Once finished the effect is back in its pool and no longer the obstacle's to touch.
  Step(40);
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  // A pooled effect may be handed to another obstacle, so a pause and resume must not start it
  // again through the old one.
  s.manager->SetPause(true, false);
  s.manager->SetPause(false, false);
  EXPECT_FALSE(effect->_particleSystem()->IsAlive());
  // An obstacle that has not exploded ignores the pause.
  auto* still = Obstacle(s, 2);
  s.manager->SetPause(true, false);
  EXPECT_FLOAT_EQ(still->_animator->speed(), 1.f);
}

TEST_F(ObstacleTest, AGroupIsMadeReadyEachLayingAndExplodesWholeAtItsBentPlace) {
  RunnerScene s = Playing();
  auto* groupObject = GameObject::Create("Group");
  // Inactive while it is being put together, so that the first laying in the loop finds both parts
  // in the list.
  groupObject->SetActive(false);
  auto* group = groupObject->AddComponent<ca::zepho::Obstacle>();
  std::vector<runner::ObstacleCollision*> parts;
  for (float z : {20.f, 40.f}) {
    auto* o = Obstacle(s, 0);
    o->transform()->SetParent(groupObject->transform());
    o->transform()->SetPosition({0, 0, z});
    group->_obstacleCollision.emplace_back(o);
    parts.push_back(o);
  }
  // Taken after both parts went through Init, so the equal count at the end shows that three
  // layings left no extra listener.
  size_t listeners = s.manager->_onPause.Count();
  for (int laying = 0; laying < 3; ++laying) {
    groupObject->SetActive(true);
    Step();
    for (auto* o : parts) {
      EXPECT_FALSE(o->_isImpacted());
      EXPECT_TRUE(o->_collider->enabled());
      EXPECT_TRUE(o->_model->activeSelf());
    }
    // The world is bent only for the last laying, the one whose anchor is checked at the end.
    s.world->bendHorizontalSize = laying == 2 ? 3.f : 0.f;
    group->ExplodeAllCollisionObjects();
    for (auto* o : parts) EXPECT_TRUE(o->_isImpacted());
    groupObject->SetActive(false);
  }
  // However often it is laid, each obstacle follows the pause once.
  EXPECT_EQ(s.manager->_onPause.Count(), listeners);
  EXPECT_EQ(group->_obstacleTransforms().size(), 2u);
  // The part lies at x 0 and z 40, so an x above 0 can come only from the bend.
  Vector3 anchor = parts[1]->ExplosionAnchor()->position();
  EXPECT_GT(anchor.x, 0.f);  // moved to where the bent world draws it
}

TEST_F(ObstacleTest, ARampRisesFromItsAnchorUpToItsObstacleHeightAndShowsOneLook) {
  auto* ramp = AddRamp(0, 10, 10, 2);
  struct Case {
    float z;
    float height;
  };
  // The ramp climbs 0.577 per unit from z 10: at 13 that gives 1.732, at 14 it would be 2.309 and
  // is held to the obstacle height of 2. Before the anchor the height is 0.
  for (const Case& c : {Case{5, 0}, Case{9.99f, 0}, Case{10, 0}, Case{11, 0.57735026f}, Case{13, 3 * 0.57735026f},
                        Case{14, 2}, Case{50, 2}}) {
    SCOPED_TRACE(c.z);
    EXPECT_NEAR(ramp->GetHeightAtPoint(c.z), c.height, 1e-5f);
  }
  auto* o = ramp->gameObject();
  o->SetActive(false);
  // Set while the ramp is inactive, because the look is chosen on activation.
  ramp->_visuals = {Child(*o, "LookA"), Child(*o, "LookB"), Child(*o, "LookC")};
  std::set<std::string> shownLooks;
  // With three equally likely looks, 30 activations leave one out only about once in 60,000 runs.
  for (int i = 0; i < 30; ++i) {
    o->SetActive(true);
    int shown = 0;
    for (auto& v : ramp->_visuals)
      if (v->activeSelf()) {
        ++shown;
        shownLooks.insert(v->name());
      }
    EXPECT_EQ(shown, 1);
    o->SetActive(false);
  }
  EXPECT_EQ(shownLooks.size(), 3u);
}

}  // namespace
}  // namespace kuvo::testing
