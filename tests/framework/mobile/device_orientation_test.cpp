/*
 * Checks a static service that locks and unlocks the screen orientation and raises events when the
 * orientation changes or when the device is held against a lock. Tests turn the simulated device
 * with Hold, let the service's routine run with Step, and compare the screen, the service's state
 * and the recorded events. A resize of the overlay canvas is one source of change events, so some
 * of them arrive a frame after the screen was told to turn. The service starts on first use, so
 * platform, screen size and the upside-down setting must be in place before it is touched, and
 * Restart gives table cases a new start.
 */
#include "framework/mobile/device_orientation.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/kit/mobile.h"
#include "framework/mobile/orientation_tracker.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "tests/support/engine_fixture.h"

namespace {

using ca::zepho::mobile::DeviceOrientation;
using ca::zepho::mobile::Orientation;
using ca::zepho::mobile::OrientationTracker;
using ca::zepho::mobile::RectTransformListener;
using engine::device::PhysicalOrientation;
using engine::device::Screen;
using engine::device::ScreenOrientation;

class DeviceOrientationTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    changed.clear();
    mismatched.clear();
  }
  // Starts the service and records its events from then on.
  void Listen() {
    DeviceOrientation::_onOrientationChanged().Add([this](Orientation o) { changed.push_back(o); });
    DeviceOrientation::_onOrientationMismatched().Add([this](bool m) { mismatched.push_back(m); });
  }
  // This turns only the device. What the screen shows is separate state, which tests read through
  // Screen::orientation.
  static void Hold(PhysicalOrientation o) { Screen::SetPhysicalOrientation(o); }
  // A fresh engine and device within one test (every service starts again on first use).
  void Restart() {
    // The new engine keeps the fixture's data folder, so it runs on the same storage as the one
    // before.
    engine::EngineConfig config;
    config.dataFolder = dataFolder();
    engine::Engine::Initialize(config);
  }

  std::vector<Orientation> changed;
  std::vector<bool> mismatched;
};

using V = std::vector<bool>;
using O = std::vector<Orientation>;

TEST_F(DeviceOrientationTest, FirstUseHangsAnOverlayCanvasAndListenerOnTheMobileHost) {
  Listen();
  auto* host = ca::zepho::Mobile::Instance();
  auto* canvas = host->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
  // The service must hold the very listener that sits on the host, not a second one.
  EXPECT_EQ(host->GetComponent<RectTransformListener>(), DeviceOrientation::_rectTransformListener());
  EXPECT_EQ(DeviceOrientation::_current(), Orientation::Portrait);
  EXPECT_FALSE(DeviceOrientation::_isLocked());
  EXPECT_TRUE(changed.empty());  // the first evaluation ran before anyone could listen
}

TEST_F(DeviceOrientationTest, LockedToPortraitTheScreenStaysWhileTheDeviceTurnsAway) {
  Listen();
  DeviceOrientation::Lock(Orientation::Portrait, false);
  EXPECT_EQ(mismatched, V{false});  // the routine's first step
  Step(3);
  Hold(PhysicalOrientation::LandscapeLeft);
  Step();
  EXPECT_EQ(mismatched, (V{false, true}));
  EXPECT_TRUE(DeviceOrientation::_misMatched());
  // Mismatch events mark transitions, so five more frames held sideways add none. The flag has
  // fallen back to false by then although no event said so, and it cannot be used to ask whether
  // the device is still turned away.
  Step(5);
  EXPECT_EQ(mismatched, (V{false, true}));
  EXPECT_FALSE(DeviceOrientation::_misMatched());
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(DeviceOrientation::_current(), Orientation::Portrait);

  // Only turning upright again raises the closing false. The orientation itself stayed Portrait
  // throughout, so no change event is expected.
  Hold(PhysicalOrientation::Portrait);
  Step(3);
  EXPECT_EQ(mismatched, (V{false, true, false}));
  EXPECT_TRUE(changed.empty());
}

TEST_F(DeviceOrientationTest, LockedToLandscapeTheScreenFollowsTheDeviceBetweenItsVariants) {
  Listen();
  // The device is turned before the lock, so the lock can pick the landscape variant that matches
  // how it is held.
  Hold(PhysicalOrientation::LandscapeLeft);
  DeviceOrientation::Lock(Orientation::Landscape, false);
  EXPECT_TRUE(changed.empty());  // locking raises nothing itself
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  // The canvas takes its new size during a frame, and the change event comes with it.
  Step();
  EXPECT_EQ(changed, O{Orientation::Landscape});  // the overlay canvas changed size
  EXPECT_EQ(Screen::width(), 1920);

  Hold(PhysicalOrientation::LandscapeRight);
  // The first frame turns the screen to the other variant; the event is checked after the next
  // one.
  Step();
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  // The half turn keeps the canvas's size, yet it is laid out anew and the change is raised.
  Step();
  EXPECT_EQ(changed, (O{Orientation::Landscape, Orientation::Landscape}));

  // Held upright or lying flat, the screen keeps its present variant.
  for (auto held : {PhysicalOrientation::Portrait, PhysicalOrientation::FaceUp}) {
    Hold(held);
    Step(2);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(DeviceOrientation::_target(), ScreenOrientation::LandscapeRight);
  }
  EXPECT_EQ(DeviceOrientation::_current(), Orientation::Landscape);
}

TEST_F(DeviceOrientationTest, UpsideDownPortraitIsKeptOnlyWhenTheSettingAllowsIt) {
  struct Case {
    bool allowUpsideDown;
    ScreenOrientation afterLock;
  };
  const Case cases[] = {{true, ScreenOrientation::PortraitUpsideDown}, {false, ScreenOrientation::Portrait}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allowUpsideDown);
    Restart();
    Screen::SetAutorotateToPortraitUpsideDown(c.allowUpsideDown);  // read once, at first use
    // Screen and device both start upside down. Where the setting allows that, the lock keeps it;
    // otherwise the lock turns the screen to plain portrait.
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    Hold(PhysicalOrientation::PortraitUpsideDown);

    DeviceOrientation::Lock(Orientation::Portrait, false);
    EXPECT_EQ(DeviceOrientation::_usePortraitUpsideDown(), c.allowUpsideDown);
    EXPECT_EQ(Screen::orientation(), c.afterLock);
    // Held sideways, the device matches no portrait variant, so whatever the lock chose has to
    // stay.
    Hold(PhysicalOrientation::LandscapeLeft);
    Step(3);
    EXPECT_EQ(Screen::orientation(), c.afterLock);

    // Upright is allowed under either setting, so both rows end in Portrait. The first row gets
    // there by following the device from one portrait variant to the other.
    Hold(PhysicalOrientation::Portrait);
    Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  }
}

TEST_F(DeviceOrientationTest, OnIosUpsideDownPortraitIsForTabletsOnly) {
  struct Case {
    engine::RuntimePlatform platform;
    bool tablet;
    bool upsideDown;
  };
  // The Android row is not a tablet and still allows upside down, so the tablet condition applies
  // to iOS alone.
  const Case cases[] = {{engine::RuntimePlatform::IPhonePlayer, true, true},
                        {engine::RuntimePlatform::IPhonePlayer, false, false},
                        {engine::RuntimePlatform::Android, false, true}};
  for (const auto& c : cases) {
    Restart();
    engine::Application::SetPlatform(c.platform);
    if (c.tablet) Screen::Simulate(1600, 2560, 320);
    Screen::SetAutorotateToPortraitUpsideDown(true);
    EXPECT_EQ(DeviceOrientation::_usePortraitUpsideDown(), c.upsideDown) << c.tablet;
  }
}

TEST_F(DeviceOrientationTest, LockingToNoneTakesTheOrientationOfThisMoment) {
  struct Case {
    const char* name;
    bool lockedBefore;
    PhysicalOrientation held;
    ScreenOrientation shown;
    ScreenOrientation pinned;
    Orientation current;
  };
  // In the "held" and "relock" rows the device and the screen disagree, so the pinned value tells
  // which of the two was used. Held LandscapeRight over a Portrait screen pins LandscapeRight when
  // unlocked, but Portrait when a lock was already in place.
  const Case cases[] = {
      // Lying flat: what the screen shows.
      {"flat", false, PhysicalOrientation::FaceUp, ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft,
       Orientation::Landscape},
      // Unlocked: how the device is held.
      {"held", false, PhysicalOrientation::LandscapeRight, ScreenOrientation::Portrait,
       ScreenOrientation::LandscapeRight, Orientation::Landscape},
      // Already locked: what the screen shows, whatever the device says.
      {"relock", true, PhysicalOrientation::LandscapeRight, ScreenOrientation::Portrait, ScreenOrientation::Portrait,
       Orientation::Portrait},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Screen::SetOrientation(c.shown);
    Hold(c.held);
    if (c.lockedBefore) {
      DeviceOrientation::Lock(Orientation::Portrait, true);
      // The screen is set again so that the second Lock sees this row's orientation whatever the
      // first one did to it.
      Screen::SetOrientation(c.shown);
    }
    DeviceOrientation::Lock(Orientation::None, false);
    EXPECT_EQ(DeviceOrientation::_currentLock(), c.pinned);
    // The general orientation follows from the pinned one: LandscapeRight gives Landscape.
    EXPECT_EQ(DeviceOrientation::_current(), c.current);
  }
}

TEST_F(DeviceOrientationTest, ASingleLockPinsTheExactScreenOrientation) {
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  Hold(PhysicalOrientation::LandscapeLeft);
  // With true, the lock pins what the screen shows now, LandscapeLeft, even though Portrait is
  // asked for. _current reports the requested Portrait while the screen stays in landscape, so the
  // two can differ under a single lock.
  DeviceOrientation::Lock(Orientation::Portrait, true);
  EXPECT_TRUE(DeviceOrientation::_isSingleLocked());
  EXPECT_EQ(DeviceOrientation::_current(), Orientation::Portrait);
  EXPECT_EQ(DeviceOrientation::_currentLock(), ScreenOrientation::LandscapeLeft);
  // One position is the opposite landscape and the other is the requested portrait. An ordinary
  // lock would follow one or the other; a single lock follows neither.
  for (auto held : {PhysicalOrientation::LandscapeRight, PhysicalOrientation::Portrait}) {
    Hold(held);
    Step(3);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(DeviceOrientation::_target(), ScreenOrientation::LandscapeLeft);
  }
  EXPECT_EQ(DeviceOrientation::_current(), Orientation::Portrait);
}

TEST_F(DeviceOrientationTest, UnlockingWithoutALockOnlyReportsNoMismatch) {
  Listen();
  DeviceOrientation::Unlock();
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(mismatched, V{false});
  // Rotation is handed back to the system, with upright and both landscape directions allowed and
  // upside down left out.
  EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);
  EXPECT_TRUE(Screen::autorotateToPortrait());
  EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
  EXPECT_TRUE(Screen::autorotateToLandscapeRight());
  EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());

  // The restarted routine follows the device as the screen turns.
  Hold(PhysicalOrientation::LandscapeLeft);
  Step();
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(changed, O{Orientation::Landscape});
  EXPECT_EQ(DeviceOrientation::_current(), Orientation::Landscape);
  EXPECT_TRUE(DeviceOrientation::_orientationFitsScreen());
}

TEST_F(DeviceOrientationTest, UnlockedTheChangeIsRaisedEveryFrameUntilTheScreenHasTurned) {
  Listen();
  Hold(PhysicalOrientation::LandscapeLeft);
  // Locking upright while the device is held sideways makes device and screen disagree at the
  // moment of the unlock.
  DeviceOrientation::Lock(Orientation::Portrait, false);
  Step(2);
  // Events from the setup are dropped so that only those caused by the unlock are counted.
  changed.clear();
  // The delay keeps the screen behind the device for three frames, which makes the repeated events
  // visible.
  Screen::SetRotationLatencyFrames(3);

  DeviceOrientation::Unlock();
  // Releasing the lock re-evaluates, and the routine's first step sees the mismatch.
  EXPECT_EQ(changed, (O{Orientation::Landscape, Orientation::Landscape}));
  // Counts per frame show when events come, which a total would hide: 1 + 1 + 1 while waiting, 1
  // for the turn, then 0 and 0.
  std::vector<size_t> perFrame;
  for (int i = 0; i < 6; ++i) {
    size_t before = changed.size();
    Step();
    perFrame.push_back(changed.size() - before);
  }
  // Three frames waiting for the screen, then the turn (reported by the canvas), then quiet.
  EXPECT_EQ(perFrame, (std::vector<size_t>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  // The repeats carry the same value, so a listener has to cope with being told Landscape several
  // times in a row.
  for (Orientation o : changed) EXPECT_EQ(o, Orientation::Landscape);
}

TEST_F(DeviceOrientationTest, TheTrackerShowsTheChildOfTheCurrentOrientation) {
  auto* holder = engine::GameObject::Create("Layout");
  auto* portrait = engine::GameObject::Create("Portrait", holder->transform());
  auto* landscape = engine::GameObject::Create("Landscape", holder->transform());
  auto* tracker = holder->AddComponent<OrientationTracker>();
  // Configure applies the current orientation at once, so the checks need no frame in between.
  tracker->Configure(portrait, landscape);
  EXPECT_TRUE(portrait->activeSelf());
  EXPECT_FALSE(landscape->activeSelf());

  Hold(PhysicalOrientation::LandscapeRight);
  DeviceOrientation::Lock(Orientation::Landscape, false);
  Step();
  EXPECT_FALSE(portrait->activeSelf());
  EXPECT_TRUE(landscape->activeSelf());

  // Disabled, it no longer follows; enabled again, it catches up at once.
  tracker->SetEnabled(false);
  Hold(PhysicalOrientation::Portrait);
  // The service moves to Portrait while the tracker is disabled, and the landscape child has to
  // stay visible.
  DeviceOrientation::Lock(Orientation::Portrait, false);
  Step();
  EXPECT_TRUE(landscape->activeSelf());
  tracker->SetEnabled(true);
  EXPECT_TRUE(portrait->activeSelf());
  EXPECT_FALSE(landscape->activeSelf());

  // A tracker with one child only drives that one.
  landscape->SetActive(true);
  auto* half = engine::GameObject::Create("Half")->AddComponent<OrientationTracker>();
  half->Configure(nullptr, landscape);
  EXPECT_FALSE(landscape->activeSelf());
}

}  // namespace
