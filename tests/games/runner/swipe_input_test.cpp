// Swipes: their sectors and lengths, one swipe per touch, touches that begin on the user
// interface, and when the play's input controller lets them through.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/screen.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

// Touches are injected one frame at a time, and every detector made here appends its angle to the
// shared list. Its content tells which directions fired, its size how often.
class SwipeTest : public RunnerTest {
 protected:
  runner::CustomSwipe* MakeSwipe(float angle) {
    auto* swipe =
        GameObject::Create("Swipe" + std::to_string(static_cast<int>(angle)))->AddComponent<runner::CustomSwipe>();
    swipe->_requiredAngle = angle;
    swipe->_onValidate().Add([this, angle] { fired.push_back(static_cast<int>(angle)); });
    return swipe;
  }
  // Each call replaces the touch list and runs one frame, so the detectors get to see every phase.
  static void Finger(TouchPhase phase, Vector2 at, int id = 0) {
    engine::Input::SetTouches({Touch{id, at, {0, 0}, phase, 1}});
    Step();
  }
  // Drags from `from` by `delta` over `frames` frames, without lifting.
  static void Drag(Vector2 from, Vector2 delta, int frames = 5) {
    Finger(TouchPhase::Began, from);
    // The finger moves in equal parts and ends exactly at from + delta: a drag of 200 over 5
    // frames passes 40, 80, 120, 160 and 200.
    for (int i = 1; i <= frames; ++i) Finger(TouchPhase::Moved, from + delta * (static_cast<float>(i) / frames));
  }
  // The extra frame separates the ended touch from the next one to begin.
  static void Lift(Vector2 at) {
    Finger(TouchPhase::Ended, at);
    Step();
  }
  std::vector<int> fired;
};

// A direction accepts a little under 40 degrees to either side: 39 still counts as up, 41 counts
// as nothing, and 45 falls between two sectors.
TEST_F(SwipeTest, EachDirectionHasItsSectorWithGapsBetweenThem) {
  for (float a : {0.f, 90.f, 180.f, 270.f}) MakeSwipe(a);
  struct Case {
    float degrees;  // clockwise from screen-up
    std::vector<int> expected;
  };
  const Case cases[] = {{0, {0}},  {39, {0}},    {41, {}},   {45, {}},  {50, {90}}, {90, {90}}, {180, {180}},
                        {225, {}}, {-90, {270}}, {-39, {0}}, {-41, {}}, {320, {}},  {321, {0}}};
  Vector2 start{540, 900};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    fired.clear();
    float r = c.degrees * engine::Mathf::Deg2Rad;
    // Sine for x and cosine for y turn clockwise from up, so 90 degrees gives (200, 0), a swipe to
    // the right. At 200 pixels the drag is well over the minimum length, which leaves the angle
    // alone to decide.
    Drag(start, Vector2{std::sin(r), std::cos(r)} * 200.f);
    EXPECT_EQ(fired, c.expected);
    Lift(start);
  }
}

TEST_F(SwipeTest, ASwipeFiresOnceAsSoonAsItPassesTheMinimumLengthAndNotAgainBeforeTheNextTouch) {
  auto* up = MakeSwipe(0);
  // Lengths are compared as squares: 50 pixels give 2500, below 2916, while 55 give 3025 and pass.
  EXPECT_FLOAT_EQ(up->_minSqrDistForSwipe(), 54.f * 54.f);  // 5 % of 1080 pixels
  Vector2 start{540, 900};
  Drag(start, {0, 50});
  EXPECT_TRUE(fired.empty());
  Finger(TouchPhase::Moved, start + Vector2{0, 55});
  EXPECT_EQ(fired, std::vector<int>{0});  // the finger is still down
  Finger(TouchPhase::Moved, start + Vector2{0, 300});
  EXPECT_EQ(fired.size(), 1u);
  Lift(start + Vector2{0, 300});
  // The new touch passes the minimum at 60 pixels, and the longer moves after it add nothing.
  Drag(start, {0, 100});
  EXPECT_EQ(fired.size(), 2u);
  Lift(start);
  // A negative arc takes any direction.
  up->_requiredArc = -1;
  // Down-left is 225 degrees, which lies in a gap between the sectors and would not fire with the
  // normal arc.
  Drag(start, {-100, -100});
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(SwipeTest, ATouchThatBeginsOnTheInterfaceIsNoSwipe) {
  EXPECT_NE(UI::Instance(), nullptr);
  engine::ui::EventSystem::EnsureExists();
  // Static, so the pointer handed to the window manager stays valid for as long as the window may
  // use it.
  static const ca::zepho::ui::WindowPrefab hud{
      "Buttons", [](GameObject& root) {
        ca::zepho::ui::templates::MakeWindowRoot<RunWindow>(
            root, {WindowLayers::HUD, Window::BackBehaviour::Ignore, false, false});
        ca::zepho::ui::templates::AddImage(root, "Pause",
                                           ca::zepho::ui::templates::Place{{0, 0}, {1, 0.2f}, {0, 0}, {0, 0}});
      }};
  UI::OpenFromPrefab(&hud);
  Step(3);
  MakeSwipe(0);
  Drag({540, 100}, {0, 300});  // on the button band at the bottom
  EXPECT_TRUE(fired.empty());
  Lift({540, 400});
  // The same movement as before with only the starting point changed, which shows that the place
  // where a touch begins decides.
  Drag({540, 900}, {0, 300});
  EXPECT_EQ(fired, std::vector<int>{0});
}

class InputControllerTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    ca::zepho::GameProgress::SetRunnerTutoDone(true);
  }
};

TEST_F(InputControllerTest, SwipesMoveTheRiderOnlyWhileThePlayRunsAndNotRightAfterACrash) {
  RunnerScene s = Running();
  s.input->Swipe(runner::InputControllerBase::InputSwipe::Right);
  EXPECT_EQ(s.player->_currentLane(), 1);
  s.input->SwipeLeft();
  EXPECT_EQ(s.player->_currentLane(), 0);
  // The jump is asked for while the slide is still running, so a swipe up must not have to wait
  // for the slide to end.
  s.input->SwipeDown();
  EXPECT_TRUE(s.moto->_isSliding());
  s.input->SwipeUp();
  EXPECT_EQ(s.moto->_jumpState(), runner::MotoController::JumpState::Jumping);

  s.manager->SetPause(true, false);
  s.input->SwipeRight();
  EXPECT_EQ(s.player->_currentLane(), 0);
  s.manager->SetPause(false, false);

  struct Case {
    int life;
    bool blocks;
  };
  // Each blocking case runs until swipes are allowed again, so the next starts unblocked. That
  // matters for life 0, where the crash itself must add no block.
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{0, false}}) {
    SCOPED_TRACE(c.life);
    s.input->OnCrash(c.life, false);
    EXPECT_EQ(s.input->CanSwipe(), !c.blocks);
    if (!c.blocks) continue;
    // The block lasts the duration of unpaused play.
    s.manager->SetPause(true, false);
    // These 30 paused frames are as many as the whole block may take below, so a timer that ran
    // through the pause would have expired here.
    Step(30);
    s.manager->SetPause(false, false);
    EXPECT_FALSE(s.input->CanSwipe());
    // More than 10 frames must still pass after the pause, which shows that the block kept its
    // remaining time.
    EXPECT_GT(StepUntil([&] { return s.input->CanSwipe(); }, 30), 10);
  }
}

TEST_F(InputControllerTest, TheTutorialPhaseLeavesTheSwipesToTheTutorial) {
  // Undoes the fixture's setting before the scene is built, so that the run opens in the tutorial
  // phase.
  ca::zepho::GameProgress::SetRunnerTutoDone(false);
  RunnerScene s = Running();
  EXPECT_FALSE(s.input->CanSwipe());
  s.input->SwipeRight();
  EXPECT_EQ(s.player->_currentLane(), 0);
  EXPECT_TRUE(s.tuto->CanSwipe());
  s.tuto->SwipeRight();
  EXPECT_EQ(s.player->_currentLane(), 1);
  // Leaving the tutorial phase hands the swipes over to the ordinary input controller.
  s.manager->ChangeState();
  EXPECT_TRUE(s.input->CanSwipe());
}

}  // namespace
}  // namespace kuvo::testing
