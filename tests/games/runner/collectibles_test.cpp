// Tokens and power-up pick-ups: where a power-up may replace a token, the power-up timing,
// collecting, double tokens, and the pick-ups' contacts.
#include <gtest/gtest.h>

#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

// Lays tokens and power-ups through the collectibles controller and checks what came out, from
// which pool, and what a contact with the rider does. The spawn timer holds a one-time permission:
// a power-up laid uses it up, a token leaves it in place. Tests therefore renew it with Allow
// before they expect a power-up. Where contacts matter the rider is stopped at the origin and
// objects are placed on him, so that only the test decides when they touch.
class CollectiblesTest : public RunnerTest {
 protected:
  // The tutorial flag is written before Running because the scene picks its first phase from it
  // while it is being built.
  RunnerScene Playing(bool tutorialDone = true, const SceneOptions& options = {}) {
    ca::zepho::GameProgress::SetRunnerTutoDone(tutorialDone);
    RunnerScene s = Running(options);
    s.player->_maxSpeed = 0;  // the speed law leaves the speed alone
    return s;
  }
  // The power-up permission given now: no delay left.
  static void Allow(RunnerScene& s) {
    // Init reads the first delay, so the delay is zeroed before the timer is armed again. The
    // assertion below leaves only this helper when it fails; the calling test carries on.
    s.spawnTimer->_firstDelay = 0;
    s.spawnTimer->Init();
    Step(2);
    ASSERT_TRUE(s.spawnTimer->_canSpawn());
  }
  static engine::Transform* Parent() { return GameObject::Create("Spawner")->transform(); }
};

TEST_F(CollectiblesTest, APowerUpIsAllowedAfterTheDelayOrTheDistanceWhicheverComesFirst) {
  RunnerScene s = Playing();
  s.player->SetSpeed(30);
  struct Case {
    const char* name;
    float delay;
    float distance;
    int minFrames;
    int maxFrames;
  };
  // At 30 frames a second a 0.5 s delay is 15 frames, inside 14 to 18; 30 units at speed 30 take 1
  // s or 30 frames, inside 25 to 35. The other limit of each case (10000 units, 100 s) is far out
  // of reach within the 200 frames allowed.
  const Case cases[] = {{"the delay first", 0.5f, 10000, 14, 18}, {"the distance first", 100, 30, 25, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.spawnTimer->_firstDelay = c.delay;
    s.spawnTimer->_distanceRequired = c.distance;
    s.spawnTimer->_distanceTransform->Init();
    s.spawnTimer->Init();
    EXPECT_FALSE(s.spawnTimer->CanSpawn());
    int frames = StepUntil([&] { return s.spawnTimer->_canSpawn(); }, 200);
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    // CanSpawn is not a plain getter: when it answers true it also takes the permission back and
    // arms the timer again, now with _delayBeforeSpawn instead of the first delay and with a
    // distance target measured from the rider's present position.
    EXPECT_TRUE(s.spawnTimer->CanSpawn());
    EXPECT_FALSE(s.spawnTimer->_canSpawn());
    EXPECT_FLOAT_EQ(s.spawnTimer->_currentTime(), s.spawnTimer->_delayBeforeSpawn);
    EXPECT_FLOAT_EQ(s.spawnTimer->_currentDistanceTarget(), s.player->_realZ() + c.distance);
  }
}

TEST_F(CollectiblesTest, ThePermissionWaitsWhilePausedDuringTheRampageAndInTheTutorial) {
  for (int phase = 0; phase < 3; ++phase) {
    SCOPED_TRACE(phase);
    RunnerScene s = Playing(phase != 2);
    s.spawnTimer->_firstDelay = 0.2f;
    s.spawnTimer->Init();
    if (phase == 0) s.manager->SetPause(true, false);
    if (phase == 1) s.dino->_onDinoPowerUpActivated.Invoke(true);
    // 30 frames are 1 s, five times the 0.2 s delay. A time still at exactly 0.2 shows that the
    // countdown stood still, not merely that the permission was withheld at its end.
    Step(30);
    EXPECT_FALSE(s.spawnTimer->_canSpawn());
    EXPECT_FLOAT_EQ(s.spawnTimer->_currentTime(), 0.2f);
    EXPECT_FALSE(s.spawnTimer->CanSpawn());
    // The next pass needs its own scene and HUD, so both are removed and two frames are left for
    // the removal to settle.
    engine::Object::DestroyImmediate(s.root.get());
    UI::CloseInstant(WindowLayers::HUD);
    Step(2);
  }
}

TEST_F(CollectiblesTest, OnlyAGroundPositionExactlyOnALaneTakesAPowerUp) {
  RunnerScene s = Playing();
  auto* parent = Parent();
  struct Case {
    Vector3 pos;
    bool powerUp;
  };
  // Lanes lie at x = -2, 0 and 2. An x of 1 is between lanes and 2.0001 misses its lane by a hair,
  // so the comparison has no tolerance; a height of 0.5 is off the ground, while -0.1 still counts
  // as ground.
  const Case cases[] = {{{1, 0, 5}, false}, {{0, 0.5f, 5}, false},  {{2.0001f, 0, 5}, false},
                        {{2, 0, 5}, true},  {{-2, -0.1f, 5}, true}, {{0, 0, 5}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos.x);
    Allow(s);
    runner::Collectible* laid = s.collectibles->SpawnCurrency(c.pos, parent, 0.5f);
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(dynamic_cast<runner::Currency*>(laid) == nullptr, c.powerUp);
    EXPECT_EQ(laid->_pool(),
              c.powerUp ? static_cast<runner::ObjectPool*>(s.collectibles->_powerup()) : s.collectibles->_currency());
    EXPECT_EQ(laid->transform()->parent(), parent);
    EXPECT_EQ(laid->transform()->localPosition(), c.pos);
    // A refused position must not waste the permission: it stays set after a token and is gone
    // after a power-up.
    EXPECT_EQ(s.spawnTimer->_canSpawn(), !c.powerUp);
    laid->Free();
  }
  // Without the permission every position gets a token.
  s.spawnTimer->_firstDelay = 100;
  s.spawnTimer->Init();
  EXPECT_NE(dynamic_cast<runner::Currency*>(s.collectibles->SpawnCurrency({0, 0, 5}, parent, 0)), nullptr);
}

TEST_F(CollectiblesTest, WhileTheRampageIsChargedItsPickUpIsNeverLaid) {
  RunnerScene s = Playing();
  s.dino->Complete();
  ASSERT_TRUE(s.powers->IsDinoPowerReady());
  auto* parent = Parent();
  // One lay could give another pick-up by luck, so the check is repeated twenty times, with the
  // permission renewed before each because the previous power-up used it.
  for (int i = 0; i < 20; ++i) {
    Allow(s);
    runner::Collectible* laid = s.collectibles->SpawnCurrency({0, 0, 5}, parent, 0);
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(dynamic_cast<runner::DinoPowerUpCollectible*>(laid), nullptr);
    EXPECT_EQ(dynamic_cast<runner::Currency*>(laid), nullptr);
  }
}

TEST_F(CollectiblesTest, ATokenTouchedTwiceCountsAndSoundsOnceAndStaysLaidHidden) {
  SceneOptions oneToken;
  // With a single token in the pool, the one freed further down has to be the one handed out
  // again, which lets the test follow the same object through both lives.
  oneToken.tokens = 1;
  RunnerScene s = Playing(true, oneToken);
  s.player->SetSpeed(0);
  int added = 0;
  s.currency->_onCurrencyAdded.Add([&] { ++added; });
  int sounds = Plays("TokenSound");
  auto* token = dynamic_cast<runner::Currency*>(s.collectibles->SpawnCurrency({0, 0.5f, 0}, Parent(), 1));
  ASSERT_NE(token, nullptr);
  Step(2);
  EXPECT_EQ(s.currency->_currentPoint(), 1);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(Plays("TokenSound"), sounds + 1);
  EXPECT_FALSE(token->_model->activeSelf());
  EXPECT_TRUE(token->gameObject()->activeSelf());
  // Taking a token hides its model only. The object stays active and in the pool's used list until
  // Free, so a second contact is still possible and must be ignored.
  EXPECT_EQ(s.collectibles->_currency()->_usedInstances().back().get(), token);
  // Out of the rider and back in (as the magnet may pull it).
  token->transform()->SetPosition({0, 0.5f, 20});
  Step(2);
  token->transform()->SetPosition({0, 0.5f, 0});
  Step(2);
  EXPECT_EQ(s.currency->_currentPoint(), 1);
  EXPECT_EQ(Plays("TokenSound"), sounds + 1);
  // Laid again, it counts again.
  token->Free();
  auto* again = s.collectibles->SpawnCurrency({0, 0.5f, 0}, Parent(), 1);
  ASSERT_EQ(again, token);
  EXPECT_TRUE(token->_model->activeSelf());
  Step(2);
  EXPECT_EQ(s.currency->_currentPoint(), 2);
}

TEST_F(CollectiblesTest, DoubleTokensCountTwoAndTheRampageTakesTokensWithItsOwnEffect) {
  RunnerScene s = Playing();
  auto* token = dynamic_cast<runner::Currency*>(s.collectibles->SpawnCurrency({0, 0, 50}, Parent(), 0));
  ASSERT_NE(token, nullptr);
  auto* collision = dynamic_cast<runner::CurrencyCollision*>(token->_objectCollision.get());
  ASSERT_NE(collision, nullptr);
  s.powers->ToggleDoubleCurrency();
  EXPECT_TRUE(token->_animator->GetBool("Active"));
  s.powers->ToggleDinoPower();
  EXPECT_TRUE(s.dino->PowerActivated());
  // The rampage stops double tokens once the dinosaur takes over, after the roar.
  EXPECT_TRUE(s.doubleTokens->_active);
  EXPECT_GT(StepUntil([&] { return !s.doubleTokens->_active; }, 200), 0);
  EXPECT_FALSE(token->_animator->GetBool("Active"));
  // Double tokens are switched on again because the rampage has just stopped them; the single
  // contact that follows can then show both the count of two and the dinosaur's own effect.
  s.powers->ToggleDoubleCurrency();
  collision->OnCollision();
  EXPECT_EQ(s.currency->_currentPoint(), 2);
  EXPECT_TRUE(collision->_takenParticleDino->isPlaying());
  EXPECT_FALSE(collision->_takenParticlePlayer->isPlaying());
}

TEST_F(CollectiblesTest, ATokenStartsItsIdleAnimationByItsPlaceAndTheMagnetPullsIt) {
  RunnerScene s = Playing();
  s.player->SetSpeed(0);
  auto* token = dynamic_cast<runner::Currency*>(s.collectibles->SpawnCurrency({2, 1, 30}, Parent(), 0.25f));
  ASSERT_NE(token, nullptr);
  Step();
  auto state = token->_animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("Idle"));
  EXPECT_FLOAT_EQ(state.normalizedTime, 1.5f);
  dynamic_cast<runner::CurrencyCollision*>(token->_objectCollision.get())->GoToPlayer();
  EXPECT_TRUE(token->_isAttracted());
  float before = Vector3::Distance(token->transform()->position(), s.player->_playerTransform->position());
  // The rider stands still, so the distance can shrink only through the token's own movement;
  // three frames must take away more than half of it.
  Step(3);
  float after = Vector3::Distance(token->transform()->position(), s.player->_playerTransform->position());
  EXPECT_LT(after, before / 2);
}

TEST_F(CollectiblesTest, PowerUpPickUpsStartTheirPowerOnContactAndSwitchThemselvesOff) {
  RunnerScene s = Playing();
  s.player->SetSpeed(0);
  struct Case {
    const char* name;
    runner::PoolTemplate pick;
    std::function<bool()> started;
  };
  const Case cases[] = {
      {"rampage", PickupTemplate<runner::DinoPowerUpCollectible, runner::DinoPowerUpCollision>("DinoPick"),
       [&] { return s.dino->PowerReady(); }},
      {"double", PickupTemplate<runner::Collectible, runner::DoubleTokenCollision>("Double"),
       [&] { return s.doubleTokens->_active; }},
      {"magnet", PickupTemplate<runner::Collectible, runner::MagnetCollision>("Magnet"),
       [&] { return s.powers->_magnetPowerup()->_active; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int sounds = Plays("PickSound");
    EXPECT_FALSE(c.started());
    // The pick-up is made straight from its template, without the controller or the spawn
    // permission, so that the contact alone is tested. The rampage case expects the power to be
    // ready, not yet running.
    auto* pick = c.pick.Instantiate(nullptr);
    pick->transform()->SetPosition({0, 0.5f, 0});
    Step(2);
    EXPECT_TRUE(c.started());
    EXPECT_FALSE(pick->gameObject()->activeSelf());
    EXPECT_EQ(Plays("PickSound"), sounds + 1);
  }
}

}  // namespace
}  // namespace kuvo::testing
