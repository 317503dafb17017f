/*
 * Checks how window flags, view flags, bar colours and content colours are gathered in static
 * settings and then applied to a simulated Android activity, and how system settings screens are
 * opened by intent. Setters or a template change the settings, and ApplySettings or LoadTemplate
 * posts the resulting window changes to the UI thread. Those changes reach the window only when
 * that thread is drained, by DrainUiThread or by a Step, so tests drain before reading flags,
 * colours or recorded calls. Simulated bridge failures show which errors reach the caller and
 * which are swallowed.
 */
#include "framework/mobile/android_chrome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/mobile/android_chrome_template.h"
#include "framework/mobile/native_url_wrapper.h"
#include "platform/device/android.h"
#include "platform/device/screen.h"
#include "platform/engine/resources.h"
#include "tests/support/engine_fixture.h"

namespace {

using ca::zepho::mobile::AndroidChrome;
using ca::zepho::mobile::AndroidChromeTemplate;
using ca::zepho::mobile::NativeUrlWrapper;
using engine::android::Android;
using engine::android::BridgeError;
using engine::android::Call;
using WindowFlag = AndroidChrome::WindowFlag;
using ViewFlags = AndroidChrome::ViewSystemFlags;
using ContentColor = AndroidChrome::ContentColor;

// Android colours are signed 32-bit integers, so opaque black is -16777216. Casting to 32 bits
// first keeps that sign when the value widens to 64 bits; a direct widening would give 4278190080
// and match no recorded call.
constexpr std::int64_t kBlack = static_cast<std::int32_t>(0xFF000000u);
constexpr std::int32_t kKeepScreenOn = 128;  // a window flag the app never touches

class AndroidChromeTest : public kuvo::testing::EngineTest {
 protected:
  // The template goes through the asset loader, so a key left out of the JSON takes the field's
  // default.
  static AndroidChromeTemplate* Template(nlohmann::json doc) {
    return engine::Resources::LoadAssetFromJson<AndroidChromeTemplate>(doc);
  }
  static std::int32_t WindowFlags() { return Android::currentActivity().getWindow().getFlags(); }
  // A reference is returned so that a test can change the live view, as the coloured bar test does
  // when it plants a listener.
  static engine::android::View& Decor() { return Android::currentActivity().getWindow().getDecorView(); }
};

TEST_F(AndroidChromeTest, TemplatesReadTheirFieldsWithDefaults) {
  auto* blank = Template({});
  EXPECT_EQ(blank->StatusBackgroundColor(), "ff000000");
  EXPECT_EQ(blank->NavigationBackgroundColor(), "ff000000");
  EXPECT_EQ(static_cast<int>(blank->WindowFlags()), 0);
  EXPECT_EQ(blank->StatusContentColor(), ContentColor::Default);

  // The JSON holds raw enum values: 2048 reads back as Immersive, 1024 as HideStatusBar and 1 as
  // Light.
  auto* authored = Template({{"_description", "game"},
                             {"_views", 2048},
                             {"_windows", 1024},
                             {"_statusBackgroundColor", "ff202020"},
                             {"_navigationContentColor", 1}});
  EXPECT_EQ(authored->Description(), "game");
  EXPECT_EQ(authored->ViewFlags(), ViewFlags::Immersive);
  EXPECT_EQ(authored->WindowFlags(), WindowFlag::HideStatusBar);
  EXPECT_EQ(authored->StatusBackgroundColor(), "ff202020");
  EXPECT_EQ(authored->NavigationContentColor(), ContentColor::Light);
}

TEST_F(AndroidChromeTest, ABlackTemplateAppliesExactlyItsWindowFlagsOnTheUiThread) {
  // No colours are given, so both bars keep their black default and no extra window flag is added
  // to the two listed here.
  auto* plain = Template({{"_windows", 67108864 | 512}, {"_views", 1792}});
  AndroidChrome::LoadTemplate(*plain);
  EXPECT_TRUE(Android::calls().empty());  // posted, not yet run
  EXPECT_FALSE(engine::device::Screen::fullScreen());

  EXPECT_EQ(Android::DrainUiThread(), 5u);
  // Comparing the whole list also fixes the order. The old state is cleared first, with 0 because
  // nothing was applied before, and the new values follow. The mask -1 has every bit set, so
  // setFlags replaces the complete flag word instead of merging into it.
  const std::vector<Call> expected{
      {"clearFlags", {0}},
      {"setOnSystemUiVisibilityChangeListener", {0}},
      {"setSystemUiVisibility", {0}},
      {"setFlags", {67108864 | 512, -1}},
      {"setOnSystemUiVisibilityChangeListener", {0}},
      {"setSystemUiVisibility", {1792}},
      {"setStatusBarColor", {kBlack}},
      {"setNavigationBarColor", {kBlack}},
  };
  EXPECT_EQ(Android::calls(), expected);
  EXPECT_EQ(WindowFlags(), 67108864 | 512);
  EXPECT_EQ(Decor().getSystemUiVisibility(), 1792);
}

TEST_F(AndroidChromeTest, AColouredBarAsksAndroidToDrawBarBackgrounds) {
  // A listener is planted so that the last check can show that applying a template removes it.
  Decor().setOnSystemUiVisibilityChangeListener([](int) {});
  AndroidChrome::LoadTemplate(*Template({{"_windows", 0}, {"_statusBackgroundColor", "ff202020"}}));
  Step();  // the frame drains the UI thread
  // The template asks for no flags, yet a status colour other than black brings this one in.
  EXPECT_EQ(WindowFlags(), AndroidChrome::WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS);
  auto& window = Android::currentActivity().getWindow();
  EXPECT_EQ(window.getStatusBarColor(), static_cast<std::int32_t>(0xFF202020u));
  // The template names only the status colour, so the navigation bar stays at its default.
  EXPECT_EQ(window.getNavigationBarColor(), static_cast<std::int32_t>(0xFF000000u));
  EXPECT_FALSE(Decor().hasOnSystemUiVisibilityChangeListener());
}

TEST_F(AndroidChromeTest, TemplateColoursAreBareHexadecimalDigits) {
  struct Case {
    const char* text;
    std::uint32_t colour;
  };
  // Outer whitespace is ignored, both letter cases work, and short values are padded with zeros,
  // so 7f becomes 0x0000007F. A prefix, a sign, an inner space or an empty text falls back to
  // opaque black. So does 1ff202020, whose nine digits overflow 32 bits, while 000000000ff is
  // longer but still fits as 0xFF.
  const Case cases[] = {
      {"ff202020", 0xFF202020u},
      {"FF80A0C0", 0xFF80A0C0u},
      {"  ff202020\t", 0xFF202020u},
      {"7f", 0x7Fu},
      {"#ff202020", 0xFF000000u},
      {"0xff202020", 0xFF000000u},
      {"", 0xFF000000u},
      {"   ", 0xFF000000u},
      {"1ff202020", 0xFF000000u},
      {"ff 202020", 0xFF000000u},
      {"-1", 0xFF000000u},
      {"000000000ff", 0xFFu},
  };
  for (const auto& c : cases) {
    // The navigation background key is the short _navBackgroundColor, unlike
    // _navigationContentColor for the content.
    AndroidChrome::LoadTemplate(*Template({{"_statusBackgroundColor", c.text}, {"_navBackgroundColor", c.text}}));
    // The settings change during LoadTemplate itself, so they can be read without draining the UI
    // thread.
    EXPECT_EQ(AndroidChrome::_statusBarColor(), c.colour) << '"' << c.text << '"';
    EXPECT_EQ(AndroidChrome::_navigationBarColor(), c.colour) << '"' << c.text << '"';
  }
}

TEST_F(AndroidChromeTest, LightContentAddsTheLightBarFlags) {
  struct Case {
    ContentColor status, nav;
    std::int32_t views;
  };
  // The two light bits are independent: 8192 belongs to the status bar and 16 to the navigation
  // bar. With both, the value is 256 + 16 + 8192 = 8464.
  const Case cases[] = {{ContentColor::Default, ContentColor::Default, 256},
                        {ContentColor::Light, ContentColor::Default, 256 | 8192},
                        {ContentColor::Default, ContentColor::Light, 256 | 16},
                        {ContentColor::Light, ContentColor::Light, 256 | 16 | 8192}};
  for (const auto& c : cases) {
    // Each round starts from the stable flag alone, so the expected value is 256 plus the bits of
    // this round's colours.
    AndroidChrome::SetViewFlags(ViewFlags::ViewStable);
    AndroidChrome::SetStatusContentColor(c.status);
    AndroidChrome::SetNavigationContentColor(c.nav);
    AndroidChrome::ApplySettings();
    Android::DrainUiThread();
    EXPECT_EQ(AndroidChrome::_viewSystemUIValues(), c.views);
    EXPECT_EQ(Decor().getSystemUiVisibility(), c.views);
  }
}

TEST_F(AndroidChromeTest, EachApplyClearsWhatTheLastOneSet) {
  AndroidChrome::SetWindowFlags(WindowFlag::HideStatusBar);
  AndroidChrome::AddWindowFlags(WindowFlag::TranslucentNavBar);
  AndroidChrome::ApplySettings();
  Android::DrainUiThread();
  EXPECT_EQ(WindowFlags(), 1024 | 134217728);

  // With the log emptied, front() below is the first call of the second apply.
  Android::ClearCalls();
  AndroidChrome::RemoveWindowFlags(WindowFlag::HideStatusBar);
  AndroidChrome::ApplySettings();
  Android::DrainUiThread();
  // The clear uses the value applied last time, not the new one. Clearing only the new value would
  // leave 1024 set on the window after HideStatusBar was removed.
  EXPECT_EQ(Android::calls().front(), (Call{"clearFlags", {1024 | 134217728}}));
  EXPECT_EQ(WindowFlags(), 134217728);
  EXPECT_EQ(AndroidChrome::_windowFlagsValue(), 134217728);
}

TEST_F(AndroidChromeTest, ASetConfiguredAsNoneIsLeftAloneAndNeverClearsForeignFlags) {
  // This flag is set directly on the window, so AndroidChrome has no record of it.
  Android::currentActivity().getWindow().addFlags(kKeepScreenOn);
  AndroidChrome::SetWindowFlags(WindowFlag::None);
  AndroidChrome::SetViewFlags(ViewFlags::None);
  // Even with a coloured bar the flag value stays 0 here, whereas the template with _windows 0
  // above gains the flag for drawing bar backgrounds.
  AndroidChrome::SetStatusBackgroundColor(0xFF336699u);
  AndroidChrome::ApplySettings();
  Android::DrainUiThread();
  EXPECT_EQ(AndroidChrome::_windowFlagsValue(), 0);
  EXPECT_EQ(AndroidChrome::_viewSystemUIValues(), 0);

  Android::ClearCalls();
  AndroidChrome::ApplySettings();
  Android::DrainUiThread();
  // Nothing was applied by the first round, so the second clears 0 and leaves the foreign flag
  // alone. A setFlags call with its all-ones mask would wipe that flag, which is why none may
  // appear.
  EXPECT_EQ(Android::calls().front(), (Call{"clearFlags", {0}}));
  for (const Call& call : Android::calls()) EXPECT_NE(call.method, "setFlags");
  EXPECT_EQ(WindowFlags(), kKeepScreenOn);
  EXPECT_EQ(Android::currentActivity().getWindow().getStatusBarColor(), static_cast<std::int32_t>(0xFF336699u));
}

TEST_F(AndroidChromeTest, BridgeFailuresReachTheCallerAndTheNextUseTriesAgain) {
  Android::FailCall("getWindow");
  // The window is fetched during the call and not in a posted action, so the error reaches the
  // caller directly. A failed first attempt must leave nothing behind that stops the next one from
  // fetching the window again.
  EXPECT_THROW(AndroidChrome::ApplySettings(), BridgeError);
  Android::FailCall("getWindow", false);
  EXPECT_NO_THROW(AndroidChrome::ApplySettings());
  EXPECT_NE(AndroidChrome::_window(), nullptr);

  Android::FailCall("runOnUiThread");
  EXPECT_THROW(AndroidChrome::RunOnAndroidUiThread([] {}), BridgeError);
  Android::FailCall("runOnUiThread", false);

  // FitWindows takes effect without a drain, and when the call fails the view keeps its earlier
  // value.
  AndroidChrome::FitWindows(true);
  EXPECT_TRUE(Decor().getFitsSystemWindows());
  Android::FailCall("setFitsSystemWindows");
  EXPECT_THROW(AndroidChrome::FitWindows(false), BridgeError);
  EXPECT_TRUE(Decor().getFitsSystemWindows());
}

TEST_F(AndroidChromeTest, ActionsRunLaterOnTheUiThreadInOrder) {
  std::vector<int> ran;
  // 1 is recorded only if the action really runs on the UI thread; -1 would make the comparison
  // below fail.
  AndroidChrome::RunOnAndroidUiThread([&] { ran.push_back(Android::onUiThread() ? 1 : -1); });
  AndroidChrome::RunOnAndroidUiThread([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(AndroidChromeTest, SettingsScreensAreOpenedByTheirIntentAction) {
  struct Case {
    // The openers are static methods, so plain function pointers can hold them.
    void (*open)();
    const char* action;
  };
  const Case cases[] = {{&NativeUrlWrapper::OpenStorage, "android.settings.MANAGE_APPLICATIONS_SETTINGS"},
                        {&NativeUrlWrapper::OpenWifi, "android.settings.WIFI_SETTINGS"},
                        {&NativeUrlWrapper::OpenCast, "android.settings.CAST_SETTINGS"},
                        {&NativeUrlWrapper::OpenBluetooth, "android.settings.BLUETOOTH_SETTINGS"}};
  for (const auto& c : cases) {
    c.open();
    ASSERT_FALSE(Android::startedActivities().empty());
    EXPECT_EQ(Android::startedActivities().back().action, c.action);
  }
  // Four openers and four started activities: no opener started a second screen.
  EXPECT_EQ(Android::startedActivities().size(), 4u);
}

TEST_F(AndroidChromeTest, SettingsScreensThatCannotOpenAreIgnored) {
  // Three different failures follow: no screen handles the intent, the start call fails, and there
  // is no current activity. Each is swallowed and starts nothing.
  Android::SetUnhandledIntentAction(NativeUrlWrapper::CAST_INTENT_STRING);
  EXPECT_NO_THROW(NativeUrlWrapper::OpenCast());
  Android::FailCall("startActivity");
  EXPECT_NO_THROW(NativeUrlWrapper::OpenWifi());
  Android::FailCall("startActivity", false);
  Android::SetHasCurrentActivity(false);
  EXPECT_NO_THROW(NativeUrlWrapper::OpenAppSetting("android.settings.SETTINGS"));
  EXPECT_TRUE(Android::startedActivities().empty());

  // The same call succeeds once an activity is back, so the earlier failure left no lasting state.
  Android::SetHasCurrentActivity(true);
  NativeUrlWrapper::OpenAppSetting("android.settings.SETTINGS");
  ASSERT_EQ(Android::startedActivities().size(), 1u);
  EXPECT_EQ(Android::startedActivities()[0].action, "android.settings.SETTINGS");
}

}  // namespace
