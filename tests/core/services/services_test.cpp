/*
 * Tests small scene services against an engine whose frames, screen, prefs and store reviews are
 * driven by the test. Component tests create a game object, let AddComponent or Step run the
 * component, then read the result from the transform, PlayerPrefs, Screen or the captured log. The
 * order of set-up matters: the resolution setter and the rotator already act while they are being
 * added, while the follower takes its offset on the first frame. The Bezier and damping tests call
 * plain functions and so need no engine fixture.
 */
#include <gtest/gtest.h>

#include "core/services/bezier.h"
#include "core/services/crash_reporter_configuration.h"
#include "core/services/in_app_rating.h"
#include "core/services/object_rotator.h"
#include "core/services/screen_resolution_setter.h"
#include "core/services/simple_follow_recenter.h"
#include "core/services/xz_follow.h"
#include "platform/crashreport/crash_reporter.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "platform/store/review_service.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::device::Screen;
using engine::device::ScreenOrientation;
using engine::store::ReviewService;

class ServicesTest : public kuvo::testing::EngineTest {
 protected:
  // One run of the app: a fresh engine on the same data folder, with a rating component.
  void RunOnce() {
    Step();
    // The reset drops the running engine. Initialising again on the same data folder is what lets
    // the stored run count carry over into the next run.
    engine::Engine::ResetForTests();
    engine::EngineConfig config;
    config.dataFolder = dataFolder();
    engine::Engine::Initialize(config);
    engine::GameObject::Create("Rating")->AddComponent<InAppRating>();
    Step(5);
  }
};

TEST_F(ServicesTest, RatingIsAskedOnTheFourthToSixthRuns) {
  // These are counts per run, not running totals: they start from zero again after each reset, so
  // run 6 expects 1 and run 7 expects 0.
  const int expectedRequests[] = {0, 0, 0, 1, 1, 1, 0, 0};
  for (int run = 1; run <= 8; ++run) {
    SCOPED_TRACE(run);
    RunOnce();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(InAppRating::RATING_KEY_COUNT), run);
    EXPECT_EQ(ReviewService::requestCount(), expectedRequests[run - 1]);
    EXPECT_EQ(ReviewService::launchCount(), expectedRequests[run - 1]);
    EXPECT_TRUE(InAppRating::_alreadyPrompt());
  }
}

TEST_F(ServicesTest, RatingOncePerRunAndOnDemand) {
  // A stored 3 makes this the fourth run, the first one that asks. Two components in one run must
  // count it once, so the key ends at 4, not 5, with a single request.
  engine::PlayerPrefs::SetInt(InAppRating::RATING_KEY_COUNT, 3);
  auto* first = engine::GameObject::Create("A")->AddComponent<InAppRating>();
  engine::GameObject::Create("B")->AddComponent<InAppRating>();
  Step(5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(InAppRating::RATING_KEY_COUNT), 4);
  EXPECT_EQ(ReviewService::requestCount(), 1);

  // The button asks whatever the count; a failed request launches nothing.
  ReviewService::SetRequestFails(true);
  first->RateMe();
  Step(5);
  // The failed request still counts, so requests go from 1 to 2 while launches stay at 1.
  EXPECT_EQ(ReviewService::requestCount(), 2);
  EXPECT_EQ(ReviewService::launchCount(), 1);
}

TEST_F(ServicesTest, ScreenResolutionCap) {
  struct Case {
    // The simulated size is given in portrait terms even for the landscape case; width and height
    // are the result expected after turning.
    int portraitWidth, portraitHeight;
    ScreenOrientation orientation;
    int width, height;
  };
  // The longer side is capped at 720 and the other keeps the ratio as a whole number: 1080 * 720 /
  // 2340 = 332.3 gives 332, and 720 * 720 / 1280 gives 405. Landscape swaps the two.
  const Case cases[] = {
      {1080, 2340, ScreenOrientation::Portrait, 332, 720},
      {1080, 2340, ScreenOrientation::PortraitUpsideDown, 332, 720},
      {1080, 2340, ScreenOrientation::LandscapeLeft, 720, 332},
      {720, 1280, ScreenOrientation::Portrait, 405, 720},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.portraitWidth << "x" << c.portraitHeight << " " << int(c.orientation));
    Screen::Simulate(c.portraitWidth, c.portraitHeight, 400);
    Screen::SetOrientation(c.orientation);
    // Capturing has to start before AddComponent, because the resolution is changed and logged
    // within that call, with no Step in between.
    engine::LogCapture log;
    engine::GameObject::Create("Setter")->AddComponent<ScreenResolutionSetter>();
    EXPECT_EQ(Screen::currentResolution().width, c.width);
    EXPECT_EQ(Screen::currentResolution().height, c.height);
    EXPECT_TRUE(log.Contains("new Screen resolution : " + std::to_string(c.width) + " x " + std::to_string(c.height)));
    EXPECT_FALSE(Screen::fullScreen());
  }
}

TEST_F(ServicesTest, ScreenResolutionWithoutASizeIsLeftAlone) {
  // With both sides zero there is no ratio to scale by, so a warning is expected and the width
  // stays 0.
  Screen::Simulate(0, 0, 400);
  Screen::SetOrientation(ScreenOrientation::Portrait);
  engine::LogCapture log;
  engine::GameObject::Create("Setter")->AddComponent<ScreenResolutionSetter>();
  EXPECT_EQ(Screen::currentResolution().width, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "has no size"));
}

TEST(Bezier, EndsAndClamping) {
  const Vector2 a{0, 0}, b{1, 2}, c{3, 2}, d{4, 0};
  struct Case {
    float t;
    Vector2 quadratic, cubic;
  };
  // Values of t outside 0 to 1 give the end points, which are c for the quadratic and d for the
  // cubic. At 0.5 the quadratic weights are 1/4, 1/2, 1/4, so x = 0.5 + 0.75 = 1.25; the cubic
  // weights are 1/8, 3/8, 3/8, 1/8, so x = 0.375 + 1.125 + 0.5 = 2.
  const Case cases[] = {
      {0.f, a, a}, {1.f, c, d}, {1.5f, c, d}, {-1.f, a, a}, {0.5f, Vector2{1.25f, 1.5f}, Vector2{2.f, 1.5f}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.t);
    Vector2 q = Bezier::EvaluateQuadratic(a, b, c, k.t);
    Vector2 cu = Bezier::EvaluateCubic(a, b, c, d, k.t);
    EXPECT_NEAR(q.x, k.quadratic.x, 1e-5);
    EXPECT_NEAR(q.y, k.quadratic.y, 1e-5);
    EXPECT_NEAR(cu.x, k.cubic.x, 1e-5);
    EXPECT_NEAR(cu.y, k.cubic.y, 1e-5);
  }
}

TEST_F(ServicesTest, RotatorTurnsAboutItsOwnVerticalAxis) {
  auto* o = engine::GameObject::Create("Globe");
  o->transform()->SetLocalEulerAngles(Vector3(30, 40, 50));
  auto* rotator = o->AddComponent<ObjectRotator>();
  // Degrees per second: 30 frames of 1/30 s at 90 make a quarter turn. The starting tilt must be
  // gone by then, or x would not read 0.
  rotator->_speed = 90.f;
  EXPECT_NEAR(o->transform()->localRotation().w, 1.f, 1e-6);  // reset when enabled
  Step(30);                                                   // one second
  EXPECT_NEAR(o->transform()->localEulerAngles().y, 90.f, 0.5f);
  EXPECT_NEAR(o->transform()->localEulerAngles().x, 0.f, 1e-3);
}

TEST_F(ServicesTest, FollowerKeepsItsHeightAndClampsDepth) {
  auto* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition(Vector3(1, 2, 0));
  auto* follower = engine::GameObject::Create("Follower");
  follower->transform()->SetPosition(Vector3(1, 5, -3));
  auto* follow = follower->AddComponent<XZ_Follow>();
  follow->_gameObjectToFollow = target->transform();
  follow->_clampMinMax_Z_Axis = {-5.f, 5.f};
  // The offset comes from the starting positions, (1, 5, -3) - (1, 2, 0) = (0, 3, -3), so this
  // frame must run before the target is moved.
  Step();
  EXPECT_EQ(follow->offset(), Vector3(0, 3, -3));

  struct Case {
    Vector3 target;
    Vector3 expected;
  };
  // The target's z is clamped before the offset is added: -9 becomes -5, and -5 - 3 = -8. Clamping
  // the sum instead would give -5.
  const Case cases[] = {
      {Vector3(4, 2, 2), Vector3(4, 3, -1)},
      {Vector3(0, 10, 8), Vector3(0, 3, 2)},  // z clamped at 5; height stays the offset
      {Vector3(-2, -4, -9), Vector3(-2, 3, -8)},
  };
  for (const auto& c : cases) {
    target->transform()->SetPosition(c.target);
    Step();
    EXPECT_EQ(follower->transform()->position(), c.expected);
  }
}

TEST_F(ServicesTest, RecenterSwingsBehindTheTarget) {
  auto* target = engine::GameObject::Create("Target");  // faces +z
  auto* cam = engine::GameObject::Create("Camera")->AddComponent<SimpleFollowRecenter>();
  CameraState state;
  state.RawPosition = Vector3(5, 1, 0);  // to the target's right

  // Not asked, another stage or no target: nothing moves.
  cam->PostPipelineStageCallback(target->transform(), CameraStage::Body, state, 1 / 30.f);
  cam->Recenter = true;
  cam->PostPipelineStageCallback(target->transform(), CameraStage::Aim, state, 1 / 30.f);
  cam->PostPipelineStageCallback(nullptr, CameraStage::Body, state, 1 / 30.f);
  EXPECT_EQ(state.RawPosition, Vector3(5, 1, 0));

  Step();  // a frame of 1/30 s: the position jumps to the damped goal
  // The cap ends the loop if Recenter is not cleared, so the test fails instead of hanging.
  int steps = 0;
  while (cam->Recenter && steps < 2000) {
    cam->PostPipelineStageCallback(target->transform(), CameraStage::Body, state, 1 / 30.f);
    ++steps;
  }
  EXPECT_FALSE(cam->Recenter);
  // More than 30 calls of 1/30 s means the swing takes over a second and is not a single jump.
  EXPECT_GT(steps, 30);
  // Behind the target, at the same distance and height.
  EXPECT_NEAR(state.RawPosition.x, 0.f, 0.01f);
  EXPECT_NEAR(state.RawPosition.z, -5.f, 0.01f);
  EXPECT_NEAR(state.RawPosition.y, 1.f, 1e-4);
}

TEST(CameraDamping, StandardDamping) {
  // After the full damping time 1% of the distance is left, so 10 moves by 9.9; after half of it
  // 10% is left, giving 9. A zero damping time moves the whole distance, and a zero time step
  // moves nothing.
  EXPECT_NEAR(CameraDamping::Damp(10.f, 2.f, 2.f), 9.9f, 1e-4);
  EXPECT_NEAR(CameraDamping::Damp(10.f, 2.f, 1.f), 9.f, 1e-4);
  EXPECT_EQ(CameraDamping::Damp(10.f, 0.f, 1.f), 10.f);
  EXPECT_EQ(CameraDamping::Damp(10.f, 2.f, 0.f), 0.f);
}

TEST_F(ServicesTest, CrashReporterCapturesNothingInEditorRuns) {
  using engine::crashreport::CrashReporter;
  CrashReporterRuntimeConfiguration::Install();
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor);
    engine::Application::SetIsEditor(editor);
    CrashReporter::Init([](auto& o) { o.environment = "Staging"; });
    CrashReporter::CaptureMessage("boom");
    EXPECT_EQ(CrashReporter::options().environment, "Staging");
    EXPECT_EQ(CrashReporter::options().enabled, !editor);
  }
  // Both passes capture a message, but just the non-editor one may leave a report. The ASSERT also
  // guards the index below.
  ASSERT_EQ(CrashReporter::reports().size(), 1u);
  EXPECT_EQ(CrashReporter::reports()[0].environment, "Staging");
}

}  // namespace
}  // namespace ca::zepho
