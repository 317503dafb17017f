// The touch-gesture stand-in: fingers from touches and the mouse, taps and swipes, filters,
// pinch and twist, and the damped transforming components.
#include <gtest/gtest.h>

#include "platform/device/screen.h"
#include "platform/engine/input.h"
#include "platform/touch/finger_filter.h"
#include "platform/touch/gesture_components.h"
#include "platform/touch/gestures.h"
#include "platform/ui/camera.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;
using namespace engine::touch;

class TouchTest : public kuvo::testing::EngineTest {
 protected:
  // The gestures start following the touches once something asks for them, as a scene's
  // touch components do when they wake.
  void SetUp() override {
    EngineTest::SetUp();
    (void)Gestures::fingers();
  }
  // Replaces the whole set of touches and runs one frame, in which the gestures read them. A
  // finger left out of the list counts as lifted, so an empty list releases them all.
  static void Touches(std::vector<Touch> touches) {
    Input::SetTouches(std::move(touches));
    Step();
  }
  // The tests leave delta at zero even for moving fingers, so movement has to be worked out from
  // the positions of successive frames.
  static Touch At(int id, Vector2 p, TouchPhase phase, Vector2 delta = {}) { return {id, p, delta, phase, 1}; }
};

TEST_F(TouchTest, FingersGoDownMoveAndComeUpAsTapsOrSwipes) {
  std::vector<std::string> heard;
  auto log = [&](const char* what) {
    // The inner lambda copies what, because log's parameter is gone by the time an event fires;
    // heard is only referred to and outlives the calls made in this test.
    return [&heard, what](Finger* f) { heard.push_back(what + std::to_string(f->index)); };
  };
  Gestures::onFingerDown().Add(log("down"));
  Gestures::onFingerUp().Add(log("up"));
  Gestures::onFingerTap().Add(log("tap"));
  Gestures::onFingerSwipe().Add(log("swipe"));

  Touches({At(3, {100, 100}, TouchPhase::Began)});
  ASSERT_EQ(Gestures::fingers().size(), 1u);
  // The finger's index is the id of its touch, here 3. The raw pointer holds through the frame of
  // the release; after the next Step the finger has left the list and f must not be used.
  Finger* f = Gestures::fingers()[0].get();
  EXPECT_TRUE(f->down());
  // Ten pixels in one frame still make a tap; the 300 pixels of touch 4 make a swipe.
  Touches({At(3, {110, 100}, TouchPhase::Ended)});
  EXPECT_TRUE(f->up());
  EXPECT_TRUE(f->tap);
  Step();
  EXPECT_TRUE(Gestures::fingers().empty()) << "gone a frame after its release";

  Touches({At(4, {100, 100}, TouchPhase::Began)});
  Touches({At(4, {400, 100}, TouchPhase::Ended)});
  Touches({At(5, {100, 100}, TouchPhase::Began)});
  Step(10);  // held past the tap time
  Touches({At(5, {100, 100}, TouchPhase::Ended)});
  // A tap or swipe is told before the up of the same finger. Touch 5 did not move but was held too
  // long, so it gives only down and up.
  EXPECT_EQ(heard, (std::vector<std::string>{"down3", "tap3", "up3", "down4", "swipe4", "up4", "down5", "up5"}));

  // The mouse is a finger while nothing touches.
  heard.clear();
  Input::SetMouse({50, 60}, true);
  Step();
  Input::SetMouse({50, 60}, false);
  Step();
  // The mouse's finger has index -1, apart from the ids of the touches used here.
  EXPECT_EQ(heard, (std::vector<std::string>{"down-1", "tap-1", "up-1"}));
  EXPECT_EQ(Gestures::PointerPosition(), (Vector2{50, 60}));
}

TEST_F(TouchTest, FiltersLeaveOutFingersThatStartedOverTheInterface) {
  // Stands in for a real interface: points above y = 900 count as covered. Touch 0 begins there
  // and touch 1 does not.
  Gestures::SetGuiHitTest([](Vector2 p) { return p.y > 900; });
  Touches({At(0, {100, 950}, TouchPhase::Began), At(1, {100, 100}, TouchPhase::Began)});
  FingerFilter all;
  EXPECT_EQ(all.UpdateAndGetFingers().size(), 1u);
  all.ignoreStartedOverGui = false;
  EXPECT_EQ(all.UpdateAndGetFingers().size(), 2u);
  all.requiredFingerCount = 3;
  // Two fingers are down and three are required, so the filter gives none rather than too few.
  EXPECT_TRUE(all.UpdateAndGetFingers().empty());

  FingerFilter manual;
  manual.filter = FingerFilter::FilterType::ManuallyAddedFingers;
  EXPECT_TRUE(manual.UpdateAndGetFingers().empty());
  manual.AddFinger(Gestures::fingers()[1].get());
  // Adding the same finger twice must list it once, or gestures would count it double.
  manual.AddFinger(Gestures::fingers()[1].get());
  EXPECT_EQ(manual.UpdateAndGetFingers().size(), 1u);
  Touches({});
  // In the frame of its release a finger is still in the list, and passing true leaves it out. One
  // frame later it is gone, and the manual filter must forget it too.
  EXPECT_EQ(manual.UpdateAndGetFingers(true).size(), 0u) << "released fingers can be left out";
  Step();
  EXPECT_TRUE(manual.UpdateAndGetFingers().empty()) << "gone";

  auto* events = GameObject::Create("Events")->AddComponent<FingerDownEvents>();
  int pressed = 0;
  events->onFinger.Add([&](Finger*) { ++pressed; });
  Touches({At(7, {100, 950}, TouchPhase::Began)});
  EXPECT_EQ(pressed, 0) << "over the interface";
  // Finger 7 ends over the interface in the very frame in which finger 8 begins outside it. Only
  // the second one counts.
  Touches({At(7, {100, 950}, TouchPhase::Ended), At(8, {100, 100}, TouchPhase::Began)});
  EXPECT_EQ(pressed, 1);
  events->SetEnabled(false);
  Touches({At(9, {200, 200}, TouchPhase::Began)});
  EXPECT_EQ(pressed, 1) << "disabled: deaf";
}

TEST_F(TouchTest, TwoFingersReadAsPinchAndTwist) {
  Touches({At(0, {-100, 0}, TouchPhase::Began), At(1, {100, 0}, TouchPhase::Began)});
  // The line from finger 0 to finger 1 turns from (200, 0) to (0, 400): twice the length, a
  // quarter turn, and a midpoint that stays at (0, 0).
  Touches({At(0, {0, -200}, TouchPhase::Moved), At(1, {0, 200}, TouchPhase::Moved)});
  std::vector<Finger*> fingers;
  for (auto& f : Gestures::fingers()) fingers.push_back(f.get());
  EXPECT_FLOAT_EQ(Gestures::GetPinchScale(fingers), 2.f);
  EXPECT_NEAR(Gestures::GetTwistDegrees(fingers), 90.f, 1e-3f) << "anticlockwise";
  EXPECT_EQ(Gestures::GetScreenDelta(fingers), Vector2::zero());
  // With too few fingers for a pair the results are neutral, a scale of 1 and a twist of 0, so
  // they can be applied without a check.
  EXPECT_FLOAT_EQ(Gestures::GetPinchScale({fingers[0]}), 1.f);
  EXPECT_FLOAT_EQ(Gestures::GetTwistDegrees({}), 0.f);
}

TEST_F(TouchTest, DraggingPinchingAndTwistingMoveTheirObjectWithDamping) {
  device::Screen::Simulate(1000, 1000, 400);
  auto* cameraObject = GameObject::Create("Main");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>()->SetFieldOfView(90.f);
  auto* model = GameObject::Create("Model");
  model->transform()->SetPosition({0, 0, 10});
  auto* drag = model->AddComponent<DragTranslate>();
  // Dragging asks for one finger, so a second one would stop it.
  drag->use.requiredFingerCount = 1;

  Touches({At(0, {500, 500}, TouchPhase::Began)});
  Touches({At(0, {750, 500}, TouchPhase::Moved)});
  // At depth 10 a field of 90 degrees shows 20 units across a square screen, so 250 of 1000 pixels
  // are 5 units. No damping is set yet, so the object arrives in the same frame.
  EXPECT_NEAR(model->transform()->position().x, 5.f, 1e-3f) << "a quarter screen at depth 10 with 90 degrees";
  EXPECT_NEAR(model->transform()->position().z, 10.f, 1e-3f);

  drag->damping = 10.f;
  // The finger goes back to its start, so the target is x = 0. With damping one frame covers part
  // of the 5 units, and the next 60 frames, with the finger still, cover the rest.
  Touches({At(0, {500, 500}, TouchPhase::Moved)});
  float x = model->transform()->position().x;
  EXPECT_GT(x, 0.f);
  EXPECT_LT(x, 5.f) << "damped: part of the way";
  Step(60);
  EXPECT_NEAR(model->transform()->position().x, 0.f, 1e-3f);
  Touches({});
  // Switched off so that only the two components added next act on the object.
  drag->SetEnabled(false);

  auto* pinch = model->AddComponent<PinchScale>();
  auto* twist = model->AddComponent<TwistRotate>();
  Touches({At(1, {400, 500}, TouchPhase::Began), At(2, {600, 500}, TouchPhase::Began)});
  Touches({At(1, {500, 400}, TouchPhase::Moved), At(2, {500, 600}, TouchPhase::Moved)});
  // The fingers go from 200 apart side by side to 200 apart one above the other: a pure quarter
  // turn, so the scale must stay exactly 1.
  EXPECT_EQ(model->transform()->localScale(), Vector3::one()) << "same spread";
  EXPECT_EQ(model->transform()->rotation(), Quaternion::AngleAxis(90.f, Vector3::up()));
  Touches({At(1, {500, 300}, TouchPhase::Moved), At(2, {500, 700}, TouchPhase::Moved)});
  // The spread grows from 200 to 400 in the same direction, which doubles the scale on all three
  // axes.
  EXPECT_EQ(model->transform()->localScale(), (Vector3{2, 2, 2}));
  (void)pinch;
  (void)twist;
}

}  // namespace
