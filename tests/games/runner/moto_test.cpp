// The motorbike: jumps scaled by the run's speed, slides, drops in mid-air, the rampage
// switch, riding off a ramp, its contacts with ramps and obstacles, its sounds and relays.
#include <gtest/gtest.h>

#include "games/runner/moto_animation_receiver.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using Jump = runner::MotoController::JumpState;

class MotoTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    ca::zepho::GameProgress::SetRunnerTutoDone(true);
  }
  // A lane change leans the rider's model, and its strafe clip's end sets it straight again.
  static void ExpectALaneChangeLeansAndStraightens(RunnerScene& s, engine::ui::Animator* model) {
    s.player->ChangeLane(1);
    EXPECT_EQ(model->GetInteger("Strafe"), 1);
    Step();
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo(0).name, "StrafeRight");
    EXPECT_GT(StepUntil([&] { return model->GetInteger("Strafe") == 0; }, 30), 0);
    Step();
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo(0).name, "Idle");
  }
  RunnerScene Riding(float speed) {
    RunnerScene s = Running();
    s.player->_maxSpeed = 0;  // the speed law leaves the speed alone
    s.player->SetSpeed(speed);
    return s;
  }
  // Frames from the jump to its apex, and the height reached.
  static std::pair<int, float> JumpToApex(RunnerScene& s) {
    s.moto->Jump();
    float top = 0;
    int frames = 0;
    while (s.moto->_jumpState() == Jump::Jumping && frames < 300) {
      Step();
      ++frames;
      top = std::max(top, s.jump->position().y);
    }
    return {frames, top};
  }
};

TEST_F(MotoTest, AJumpReachesItsApexInHalfTheTimeAtTwiceTheSpeed) {
  RunnerScene s = Riding(10);
  int jumpSounds = Plays(s.motoAudio->_jump);
  auto [slowFrames, slowTop] = JumpToApex(s);
  EXPECT_EQ(Plays(s.motoAudio->_jump), jumpSounds + 1);
  EXPECT_EQ(s.moto->_jumpState(), Jump::Falling);
  EXPECT_FLOAT_EQ(s.moto->_jumpTarget(), 1.5f);
  EXPECT_GT(StepUntil([&] { return s.moto->_jumpState() == Jump::Grounded; }, 300), 0);
  EXPECT_FLOAT_EQ(s.jump->position().y, 0.f);

  s.player->SetSpeed(20);
  auto [fastFrames, fastTop] = JumpToApex(s);
  EXPECT_FLOAT_EQ(s.moto->_animator()->GetFloat("AnimSpeed"), 2.f);
  EXPECT_NEAR(fastFrames * 2, slowFrames, 2);
  EXPECT_FLOAT_EQ(s.moto->_jumpTarget(), 1.5f);
  // Both stop at the first step that reaches the apex.
  for (float top : {slowTop, fastTop}) EXPECT_GE(top, 1.5f);
  EXPECT_LE(slowTop, 1.5f + static_cast<float>(kFrame) * 10.f);
  EXPECT_LE(fastTop, 1.5f + 2 * static_cast<float>(kFrame) * 10.f);
  // A jump is only taken from the ground.
  s.moto->Jump();
  EXPECT_EQ(s.moto->_jumpState(), Jump::Falling);
}

TEST_F(MotoTest, ADownSwipeInTheAirDropsTheBikeAtOnce) {
  RunnerScene s = Riding(10);
  s.moto->Jump();
  Step(3);
  s.moto->Slide();
  EXPECT_EQ(s.moto->_jumpState(), Jump::Falling);
  EXPECT_FLOAT_EQ(s.moto->_velocity(), 10.f);
  EXPECT_EQ(s.moto->_animator()->GetInteger("JumpState"), 2);
  EXPECT_FALSE(s.moto->_isSliding());
  Step();
  EXPECT_FLOAT_EQ(s.moto->_velocity(), 10.f + static_cast<float>(kFrame) * 20.f);
}

TEST_F(MotoTest, AnUpSwipeWhileSlidingEndsTheSlideAndJumps) {
  RunnerScene s = Riding(10);
  int slideSounds = Plays(s.motoAudio->_slide);
  s.moto->Slide();
  EXPECT_TRUE(s.moto->_isSliding());
  EXPECT_TRUE(s.moto->_animator()->GetBool("Slide"));
  EXPECT_EQ(s.moto->_collider->localPosition(), s.moto->_slideColliderPosition);
  EXPECT_TRUE(s.cameraHelper->_slideInRunning());
  EXPECT_EQ(Plays(s.motoAudio->_slide), slideSounds + 1);
  s.moto->Slide();  // already sliding
  EXPECT_EQ(Plays(s.motoAudio->_slide), slideSounds + 1);
  s.moto->Jump();
  EXPECT_FALSE(s.moto->_isSliding());
  EXPECT_FALSE(s.moto->_animator()->GetBool("Slide"));
  EXPECT_EQ(s.moto->_collider->localPosition(), Vector3(0, 0, 0));
  EXPECT_FALSE(s.cameraHelper->_slideInRunning());
  EXPECT_EQ(s.moto->_jumpState(), Jump::Jumping);
}

TEST_F(MotoTest, TheBikeModelsClipsEndTheSlideTheLaneChangeAndTheCrash) {
  RunnerScene s = Riding(10);
  engine::ui::Animator* model = s.moto->_animator();
  s.moto->Slide();
  // The slide clip (0.8 s) ends the slide: the collider comes back up.
  int frames = StepUntil([&] { return !s.moto->_isSliding(); }, 120);
  EXPECT_GE(frames, 24);
  EXPECT_LE(frames, 26);
  EXPECT_FALSE(model->GetBool("Slide"));
  EXPECT_EQ(s.moto->_collider->localPosition(), Vector3(0, 0, 0));
  EXPECT_FALSE(s.cameraHelper->_slideInRunning());
  Step();
  EXPECT_EQ(model->GetCurrentAnimatorStateInfo(0).name, "Idle");
  // Twice as fast, the slide clip takes half the time (after the update that enters it).
  s.player->SetSpeed(20);
  s.moto->Slide();
  int fast = StepUntil([&] { return !s.moto->_isSliding(); }, 120);
  EXPECT_NEAR((fast - 1) * 2, frames - 1, 2);
  Step();

  ExpectALaneChangeLeansAndStraightens(s, model);

  // A crash mid-slide ends the slide at once and plays the crash clip back to idle.
  s.moto->Slide();
  Step(5);
  s.moto->Hit();
  EXPECT_FALSE(s.moto->_isSliding());
  Step();
  EXPECT_EQ(model->GetCurrentAnimatorStateInfo(0).name, "Hit");
  EXPECT_GT(StepUntil([&] { return model->GetCurrentAnimatorStateInfo(0).name == "Idle"; }, 60), 0);
}

// During the rampage the lanes are changed by the dinosaur: its model leans and its strafe
// clip's end sets it straight again, as the bike's does.
TEST_F(MotoTest, TheRampageDinosaursStrafeClipEndsItsLaneChange) {
  RunnerScene s = Riding(10);
  s.dino->Complete();
  s.powers->ToggleDinoPower();
  // The dinosaur takes the bike's place once the roar is over.
  ASSERT_GT(StepUntil([&] { return s.dinoAnimation->isActiveAndEnabled() && s.dinoAnimation->_animator(); }, 300), 0);
  engine::ui::Animator* model = s.dinoAnimation->_animator();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->gameObject(), s.dinoAnimation->gameObject());
  ExpectALaneChangeLeansAndStraightens(s, model);
}

TEST_F(MotoTest, DuringTheRampageJumpsAndSlidesAreIgnored) {
  RunnerScene s = Riding(10);
  s.moto->Slide();
  s.dino->_onDinoPowerUpActivated.Invoke(true);
  EXPECT_FALSE(s.moto->_isSliding());
  EXPECT_EQ(s.jump->position(), Vector3(0, 0, 0));
  s.moto->Jump();
  s.moto->Slide();
  EXPECT_EQ(s.moto->_jumpState(), Jump::Grounded);
  EXPECT_FALSE(s.moto->_isSliding());
  s.dino->_onDinoPowerUpActivated.Invoke(false);
  s.moto->Jump();
  EXPECT_EQ(s.moto->_jumpState(), Jump::Jumping);
}

TEST_F(MotoTest, RidingOffARampFallsFromItsHeightStartingAtOneGravityStep) {
  RunnerScene s = Riding(15);
  AddRamp(0, 10, 6, 2);
  ASSERT_GT(StepUntil([&] { return s.player->_targetPos().y >= 2.f; }, 200), 0);
  StepUntil([&] { return s.moto->_jumpState() == Jump::Falling; }, 200);
  EXPECT_FLOAT_EQ(s.moto->_velocity(), static_cast<float>(kFrame) * 1.5f * 20.f);
  EXPECT_FLOAT_EQ(s.jump->position().y, 2.f);
  EXPECT_GT(StepUntil([&] { return s.moto->_jumpState() == Jump::Grounded; }, 200), 0);
  EXPECT_FLOAT_EQ(s.jump->position().y, 0.f);
}

TEST_F(MotoTest, ARiseTooWeakForItsApexTurnsIntoTheFallInsteadOfSinking) {
  RunnerScene s = Riding(10);
  s.moto->_jumpStrength = 2;  // rises 0.1 at most: far short of 1.5
  s.moto->Jump();
  EXPECT_GT(StepUntil([&] { return s.moto->_jumpState() == Jump::Grounded; }, 120), 0);
  EXPECT_FLOAT_EQ(s.jump->position().y, 0.f);
}

TEST_F(MotoTest, TouchingARampFromItsSideBelowTheSurfaceCostsALifeAndStillPlaysTheJumpSound) {
  struct Case {
    float startZ;
    int livesLost;
  };
  // The bike (its centre at z = 0, 2 long) touches the foot of one ramp and is 2 units up the
  // other, where its front is below the surface.
  for (const Case& c : {Case{0.5f, 0}, Case{-2.f, 1}}) {
    SCOPED_TRACE(c.startZ);
    RunnerScene s = Riding(0);
    int jumps = Plays(s.motoAudio->_jump);
    AddRamp(0, c.startZ, 6, 2);
    Step(2);
    EXPECT_EQ(s.lives->_lives(), 3 - c.livesLost);
    EXPECT_EQ(Plays(s.motoAudio->_jump), jumps + 1);
    engine::Object::DestroyImmediate(s.root.get());
    for (auto* r : GameObject::FindObjectsOfType<ca::zepho::Ramp>()) engine::Object::DestroyImmediate(r->gameObject());
    UI::CloseInstant(WindowLayers::HUD);
    Step(2);
  }
}

TEST_F(MotoTest, ARidableObstacleCostsALifeOnlyWhenMetBelowItsTopAndBeforeItsCentre) {
  struct Case {
    const char* name;
    float height;
    float z;
    bool walkOver;
    int livesLost;
  };
  const Case cases[] = {
      {"top below the front", 0.2f, 1.2f, true, 0},
      {"higher, ahead of the bike", 1.f, 1.2f, true, 1},
      {"higher, its centre already passed", 1.f, -1.f, true, 0},
      {"not ridable", 0.2f, 1.2f, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerScene s = Riding(0);
    int collisions = Plays(s.motoAudio->_collision), reactions = Plays(s.motoAudio->_reaction);
    int own = Plays("ObstacleSound");
    auto* obstacle = AddObstacle(0, c.z, c.height, 1, c.walkOver);
    Step(2);
    EXPECT_EQ(s.lives->_lives(), 3 - c.livesLost);
    EXPECT_EQ(Plays(s.motoAudio->_collision), collisions + c.livesLost);
    EXPECT_EQ(Plays(s.motoAudio->_reaction), reactions + c.livesLost);
    EXPECT_EQ(Plays("ObstacleSound"), own + c.livesLost);
    EXPECT_EQ(s.player->_recovering(), c.livesLost == 1);
    engine::Object::DestroyImmediate(obstacle->gameObject());
    engine::Object::DestroyImmediate(s.root.get());
    UI::CloseInstant(WindowLayers::HUD);
    Step(2);
  }
}

TEST_F(MotoTest, PausingFreezesTheAnimationAndSilencesTheIdleSoundOutsideTheRampage) {
  RunnerScene s = Riding(10);
  EXPECT_TRUE(engine::audio::AudioManager::IsSoundGroupPlaying(s.motoAudio->_idle));
  s.manager->SetPause(true, false);
  EXPECT_FLOAT_EQ(s.moto->_animator()->speed(), 0.f);
  EXPECT_FALSE(engine::audio::AudioManager::IsSoundGroupPlaying(s.motoAudio->_idle));
  s.manager->SetPause(false, false);
  EXPECT_FLOAT_EQ(s.moto->_animator()->speed(), 1.f);
  EXPECT_TRUE(engine::audio::AudioManager::IsSoundGroupPlaying(s.motoAudio->_idle));
  s.dino->_onDinoPowerUpActivated.Invoke(true);
  s.manager->SetPause(true, false);
  s.manager->SetPause(false, false);
  EXPECT_FALSE(engine::audio::AudioManager::IsSoundGroupPlaying(s.motoAudio->_idle));
}

TEST_F(MotoTest, TheModelsAnimationEventsReachTheBikeAndForcingToTheGroundLandsAtOnce) {
  RunnerScene s = Riding(10);
  auto* receiver = s.moto->_animator()->gameObject()->AddComponent<ca::zepho::MotoAnimationReceiver>();
  s.player->ChangeLane(1);
  EXPECT_EQ(s.moto->_animator()->GetInteger("Strafe"), 1);
  receiver->StrafeEnd();
  EXPECT_EQ(s.moto->_animator()->GetInteger("Strafe"), 0);
  s.moto->Slide();
  receiver->SlideEnd();
  EXPECT_FALSE(s.moto->_isSliding());
  s.moto->Jump();
  Step(3);
  s.moto->ForceToGround();
  EXPECT_EQ(s.moto->_jumpState(), Jump::Grounded);
  EXPECT_FLOAT_EQ(s.jump->position().y, 0.f);
  EXPECT_TRUE(s.moto->_grounded());
}

}  // namespace
}  // namespace kuvo::testing
