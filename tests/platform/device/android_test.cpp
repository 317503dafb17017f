/*
 * Exercises a simulated Android activity through its static entry points. UI-thread actions wait
 * in a queue until a frame or an explicit drain runs them, window flag changes are applied and
 * also recorded as calls, and accepted intents are kept for inspection. A test can make a named
 * call throw BridgeError and then switch that failure off. Because this state is static, the tests
 * depend on the engine fixture for a known starting point.
 */
#include "platform/device/android.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::android::Android;
using engine::android::BridgeError;
using engine::android::Call;
using engine::android::Intent;

class AndroidTest : public kuvo::testing::EngineTest {
 protected:
  // Looked up afresh at each use, so a test that resets the engine midway does not hold a window
  // reference across the reset.
  static engine::android::Window& Window() { return Android::currentActivity().getWindow(); }
};

TEST_F(AndroidTest, PostedActionsRunInOrderAtTheNextFrame) {
  std::vector<int> ran;
  auto& activity = Android::currentActivity();
  activity.runOnUiThread([&] { ran.push_back(1); });
  activity.runOnUiThread([&] {
    ran.push_back(2);
    // Posted from the UI thread itself: runs at the following drain.
    Android::currentActivity().runOnUiThread([&] { ran.push_back(3); });
  });
  EXPECT_EQ(Android::pendingUiActions(), 2u);
  EXPECT_TRUE(ran.empty());
  // The drain takes only what was queued when it began. Actions 1 and 2 run, while the 3 that
  // action 2 posts stays behind, so the next drain returns 1 and the one after it 0.
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(Android::DrainUiThread(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Android::DrainUiThread(), 0u);
}

TEST_F(AndroidTest, AFailingActionIsLoggedAndTheOthersStillRun) {
  engine::LogCapture log;
  std::vector<int> ran;
  Android::currentActivity().runOnUiThread([] { throw std::runtime_error("view detached"); });
  Android::currentActivity().runOnUiThread([&] { ran.push_back(1); });
  // The count includes the action that threw, so it is 2 although only one action reached its
  // push_back.
  EXPECT_EQ(Android::DrainUiThread(), 2u);
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_TRUE(log.Contains("view detached"));
}

TEST_F(AndroidTest, WindowFlagsFollowAndroidsMaskRules) {
  Window().addFlags(0x10 | 0x20);
  Window().setFlags(0x100, 0x100 | 0x10);  // sets 0x100, clears 0x10, keeps 0x20
  EXPECT_EQ(Window().getFlags(), 0x100 | 0x20);
  Window().clearFlags(0x20);
  EXPECT_EQ(Window().getFlags(), 0x100);
  // A mask of -1 covers every bit, so 0x100 is replaced rather than merged with 0x4.
  Window().setFlags(0x4, -1);
  EXPECT_EQ(Window().getFlags(), 0x4);
  // addFlags is recorded as setFlags with the flags repeated as the mask, 0x30 and 0x30. Fetching
  // the window and reading its flags leave no entry.
  const std::vector<Call> expected{
      {"setFlags", {0x30, 0x30}}, {"setFlags", {0x100, 0x110}}, {"clearFlags", {0x20}}, {"setFlags", {0x4, -1}}};
  EXPECT_EQ(Android::calls(), expected);
}

TEST_F(AndroidTest, IntentsAreRecordedOrRefused) {
  Intent details;
  details.action = "android.settings.APPLICATION_DETAILS_SETTINGS";
  details.data = "package:" + Android::currentActivity().getPackageName();
  details.categories = {"android.intent.category.DEFAULT"};
  details.flags = 268435456;
  Android::currentActivity().startActivity(details);
  ASSERT_EQ(Android::startedActivities().size(), 1u);
  EXPECT_EQ(Android::startedActivities()[0].data, "package:ca.zepho.kuvo");
  EXPECT_EQ(Android::startedActivities()[0].flags, 268435456);

  Android::SetUnhandledIntentAction("android.settings.CAST_SETTINGS");
  Intent cast;
  cast.action = "android.settings.CAST_SETTINGS";
  // A refused intent throws and is not recorded, so the size below is still 1 from the first
  // intent.
  EXPECT_THROW(Android::currentActivity().startActivity(cast), BridgeError);
  EXPECT_EQ(Android::startedActivities().size(), 1u);
}

TEST_F(AndroidTest, TheBridgeCanBeMadeToFail) {
  struct Case {
    const char* method;
    void (*call)();
  };
  // The lambdas capture nothing, which lets them convert to plain function pointers. A later row
  // passes through the calls of earlier rows, so a failure left switched on would break it.
  const Case cases[] = {
      {"currentActivity", [] { Android::currentActivity(); }},
      {"getWindow", [] { Android::currentActivity().getWindow(); }},
      {"runOnUiThread", [] { Android::currentActivity().runOnUiThread([] {}); }},
      {"setFitsSystemWindows",
       [] { Android::currentActivity().getWindow().getDecorView().setFitsSystemWindows(true); }},
      {"startActivity", [] { Android::currentActivity().startActivity(Intent{}); }},
  };
  for (const auto& c : cases) {
    Android::FailCall(c.method);
    EXPECT_THROW(c.call(), BridgeError) << c.method;
    Android::FailCall(c.method, false);
    EXPECT_NO_THROW(c.call()) << c.method;
  }
  Android::SetHasCurrentActivity(false);
  EXPECT_THROW(Android::currentActivity(), BridgeError);
}

TEST_F(AndroidTest, AnEngineResetForgetsEverything) {
  Window().addFlags(4);
  Window().setStatusBarColor(0x11223344);
  Android::currentActivity().runOnUiThread([] {});
  // The reset must forget this failure too, or Window() would throw in the checks below.
  Android::FailCall("getWindow");
  Android::SetPackageName("other.app");
  engine::Engine::ResetForTests();
  EXPECT_EQ(Window().getFlags(), 0);
  EXPECT_EQ(Window().getStatusBarColor(), static_cast<int>(0xFF000000u));
  EXPECT_EQ(Android::pendingUiActions(), 0u);
  EXPECT_TRUE(Android::calls().empty());
  EXPECT_EQ(Android::packageName(), "ca.zepho.kuvo");
}

}  // namespace
