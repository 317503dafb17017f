// Entering and leaving the soundscape game: the instruction pages, the theme buttons for
// phones and tablets, the scan window and the quit popup.
#include <gtest/gtest.h>

#include "framework/mobile/device_orientation.h"
#include "framework/mobile/screen_info.h"
#include "games/soundscape/ss_open_game.h"
#include "games/soundscape/ss_scan_window.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "tests/games/soundscape/soundscape_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::SSOpenGame;
using ca::zepho::SSScanWindow;
using Orientation = ca::zepho::mobile::Orientation;

class SoundscapeEntryTest : public SoundscapeTest {
 protected:
  void SetUp() override {
    SoundscapeTest::SetUp();
    // The tablet window is built just like the phone's and differs in key and name alone, so the
    // name shows which of them was opened.
    engine::content::Addressables::RegisterTemplate(kGameTabletKey, "SoundScapeTablet",
                                                    [](GameObject& root) { BuildGame(root); });
    SoundScapeData* theme = data;
    engine::content::Addressables::RegisterAsset<SoundScapeData>(kDataKey, [theme](const nlohmann::json&) {
      // The returned pointer shares ownership with the theme and points at the same object, so a
      // load by key hands out the fixture's own data and not a copy.
      return std::shared_ptr<SoundScapeData>(theme->shared_from_this(), theme);
    });
  }
  // Makes the engine look like an Android handheld with the given screen. ScreenInfo is reset
  // last, so nothing it worked out for the device before is carried into the next case.
  static void Device(int width, int height, float dpi) {
    engine::device::Screen::Simulate(width, height, dpi);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::device::Device::SetDeviceType(engine::device::DeviceType::Handheld);
    ca::zepho::mobile::ScreenInfo::ResetForTests();
  }
  SoundScapeInstruction* OpenInstructions(bool fromGame) {
    // The flag travels as the window's open argument and must be a plain bool inside the any.
    UI::Open(WindowReference(kInstructionsKey), std::any(fromGame));
    EXPECT_TRUE(Settle(false));
    return UI::GetWindow<SoundScapeInstruction>();
  }
  // An empty reference counts as inactive, so a missing arrow fails a check for true but passes a
  // check for false.
  static bool Active(const engine::Ref<GameObject>& o) { return o.get() && o.get()->activeSelf(); }
};

TEST_F(SoundscapeEntryTest, TheInstructionsStartOnTheFirstPageFromTheMenusAndOnTheThemesFromAGame) {
  for (bool fromGame : {false, true}) {
    SCOPED_TRACE(fromGame);
    auto* w = OpenInstructions(fromGame);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Landscape);
    // The pages are 0 to 2. Coming from a game the window opens on 2, the last one, where neither
    // the forward arrow nor the skip button has anywhere to lead.
    EXPECT_EQ(w->index(), fromGame ? 2 : 0);
    EXPECT_EQ(Active(w->_forwardArrow), !fromGame);
    EXPECT_EQ(Active(w->_button), !fromGame);
    // The window is closed before the next round, so the second opening can't be answered by the
    // first one's window.
    UI::CloseInstant(WindowLayers::Middleground);
    ASSERT_TRUE(Settle(false));
  }
}

TEST_F(SoundscapeEntryTest, StepsAndSkipHideTheArrowsOnTheLastPage) {
  auto* w = OpenInstructions(false);
  // The argument is a step and not a page number: 0 + 1 + 1 reaches the last page, and -2 goes
  // back to the first, where the arrow must show again.
  w->Navigation(1);
  EXPECT_TRUE(Active(w->_forwardArrow));
  w->Navigation(1);
  EXPECT_EQ(w->index(), 2);
  EXPECT_FALSE(Active(w->_forwardArrow));
  EXPECT_FALSE(Active(w->_button));
  w->Navigation(-2);
  EXPECT_TRUE(Active(w->_forwardArrow));
  w->Skip();
  EXPECT_EQ(w->index(), 2);
  EXPECT_TRUE(Active(w->_backArrow));
  EXPECT_FALSE(Active(w->_forwardArrow));
  EXPECT_FALSE(Active(w->_button));
}

TEST_F(SoundscapeEntryTest, LeavingReturnsToTheGamesTabOrReloadsTheMainScene) {
  {
    SCOPED_TRACE("no menu shell");
    auto* w = OpenInstructions(false);
    // Takes out what was noted so far, so the check below sees only what leaving caused.
    TakeJournal();
    w->BackButton();
    ASSERT_TRUE(Settle(false));
    EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Portrait);
    EXPECT_TRUE(JournalHas(TakeJournal(), "scene:Main"));
  }
  {
    SCOPED_TRACE("menu shell hidden while playing");
    RegisterAllSections();
    // The shell has to be open before the instructions, because the window is expected to hold on
    // to this menu and return to it.
    MenuHUD* hud = OpenShell();
    ASSERT_NE(hud, nullptr);
    auto* w = OpenInstructions(false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->_menuHUD.get(), hud);
    TakeJournal();
    w->BackButton();
    ASSERT_TRUE(Settle());
    auto journal = TakeJournal();
    // With a shell to go back to, the main scene isn't loaded again; the games tab simply shows.
    EXPECT_FALSE(JournalHas(journal, "scene:Main"));
    EXPECT_EQ(Showing(WindowLayers::Foreground), "GamesWindow");
    EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Portrait);
  }
}

TEST_F(SoundscapeEntryTest, AThemeButtonOpensTheGameWindowMadeForTheDevice) {
  struct Case { bool tablet; const char* window; } cases[] = {{false, "SoundScape"}, {true, "SoundScapeTablet"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    // 1536 by 2048 pixels at 264 dpi is a diagonal of about 9.7 inches, 1080 by 1920 at 420 dpi
    // about 5.2, so the two cases lie well apart.
    if (c.tablet) Device(1536, 2048, 264);
    else Device(1080, 1920, 420);
    auto* o = GameObject::Create("ThemeButton");
    o->AddComponent<engine::ui::Button>();
    auto* open = o->AddComponent<SSOpenGame>();
    open->_data = ca::zepho::SoundScapeReference(kDataKey);
    open->_loading = WindowReference(kLoadingKey);
    // The button gets both windows in both cases, so the choice can only come from the device.
    open->_game = WindowReference(kGameKey);
    open->_gameTablet = WindowReference(kGameTabletKey);
    open->OnClick();
    ASSERT_TRUE(Settle(false));
    EXPECT_EQ(Showing(WindowLayers::Middleground), c.window);
    EXPECT_EQ(UI::GetWindow(WindowLayers::Loading), nullptr);
    auto* w = UI::GetWindow<MMWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->_titleName(), "Jungle Beats");
    UI::CloseInstant(WindowLayers::Middleground);
    // The button and the window are removed, so the second case starts with neither of them
    // around.
    GameObject::Destroy(o);
    ASSERT_TRUE(Settle(false));
  }
}

TEST_F(SoundscapeEntryTest, AThemeThatDoesNotLoadLeavesNoLoadingWindowBehind) {
  auto* open = GameObject::Create("ThemeButton")->AddComponent<SSOpenGame>();
  // No asset is registered under this key in the fixture, so the load fails after the click.
  open->_data = ca::zepho::SoundScapeReference("00000000000000000000000000005599");
  open->_loading = WindowReference(kLoadingKey);
  open->_game = WindowReference(kGameKey);
  // The capture must exist before the click, since the error is logged while the load is being
  // handled.
  engine::LogCapture log;
  open->OnClick();
  ASSERT_TRUE(Settle(false));
  // The loading window must go away on the failing path too; left open, it would stay in front
  // with no game behind it.
  EXPECT_EQ(UI::GetWindow(WindowLayers::Loading), nullptr);
  EXPECT_EQ(UI::GetWindow<MMWindow>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "did not load"));
}

TEST_F(SoundscapeEntryTest, TheScanWindowOpensTheInstructionsFromTheFirstPage) {
  RegisterAllSections();
  OpenShell();
  auto* scan = GameObject::Create("SSScan")->AddComponent<SSScanWindow>();
  scan->_gameWindow = WindowReference(kInstructionsKey);
  TakeJournal();
  scan->SetupGame();
  ASSERT_TRUE(Settle(false));
  auto* w = UI::GetWindow<SoundScapeInstruction>();
  ASSERT_NE(w, nullptr);
  // Opened from the scan, the instructions behave as they do from the menus: page 0 with the way
  // forward showing.
  EXPECT_EQ(w->index(), 0);
  EXPECT_TRUE(Active(w->_forwardArrow));
  EXPECT_TRUE(JournalHas(TakeJournal(), "main:default"));
}

TEST_F(SoundscapeEntryTest, TheQuitPopupGoesBackToTheThemesWithTheMenuMusic) {
  OpenGame();
  UI::Open(WindowReference(kQuitKey));
  ASSERT_TRUE(Settle(false));
  auto* quit = UI::GetWindow<SSQuit>();
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->_logo.get()->sprite(), "JungleLogo");
  // The popup passes the translated title as the parameter, not the term it is stored under.
  EXPECT_EQ(quit->_title.get()->GetParameterValue("Theme"), "Jungle Beats");
  quit->BackButton();
  ASSERT_TRUE(Settle(false));
  EXPECT_EQ(UI::GetWindow(WindowLayers::Popup), nullptr);
  EXPECT_NE(UI::GetWindow<SoundScapeInstruction>(), nullptr);
  // "MenuTheme" is the first clip of the "Theme" playlist, so the game's own drums have given way
  // to the menu music.
  EXPECT_EQ(theme->CurrentClipName(), "MenuTheme");
}

}  // namespace
}  // namespace kuvo::testing
