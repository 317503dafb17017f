// The help menu, its topics and the runner topic's start, and the web page window.
#include "backend/appcms/vobo_cms.h"
#include "core/analytics/analytics.h"
#include "screens/help/help_button.h"
#include "core/progress/game_progress.h"
#include "games/runner/game_manager.h"
#include "games/runner/runner_addresses.h"
#include "games/runner/runner_scene.h"
#include "platform/engine/files.h"
#include "platform/webview/web_view.h"
#include "screens/header/settings.h"
#include "screens/help/help_window.h"
#include "screens/help/web_view_window.h"
#include "screens/windows/instructions_window.h"
#include "tests/screens/pages/pages_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::HelpWindow;
using ca::zepho::WebViewWindow;
using ca::zepho::ui::HeaderTerms;
using ca::zepho::ui::InstructionsWindow;
namespace runner_addresses = ca::zepho::runner::addresses;
using ca::zepho::ui::Settings;

class HelpTest : public PagesTest {
 protected:
  Settings* OpenSettings() {
    EXPECT_TRUE(TapAndSettle("Header/Settings"));
    return UI::GetWindow<Settings>();
  }
  // Goes the way a user does, through the settings page, so Back from the topics has that page to
  // return to.
  HelpWindow* OpenHelp() {
    Settings* settings = OpenSettings();
    if (!settings || !Press(settings, "Help")) return nullptr;
    return UI::GetWindow<HelpWindow>();
  }
  // Asks for the state in the hierarchy, so an entry counts as hidden when the page around it is
  // switched off. A path that does not exist reads as hidden too.
  static bool Active(const Window* w, const std::string& path) {
    auto* o = In(w, path);
    return o && o->activeInHierarchy();
  }
  // The labels of the instructions window's buttons on show.
  static std::vector<std::string> ShownButtons(InstructionsWindow* w) {
    // Checks the dialog's three button places in order and leaves out the hidden ones, so an empty
    // list means that the dialog offers no action.
    std::vector<std::string> out;
    for (int i = 0; i < 3; ++i)
      if (Active(w, "Panel/Buttons/Button" + std::to_string(i)))
        out.push_back(TextOf(w, "Panel/Buttons/Button" + std::to_string(i) + "/Label"));
    return out;
  }
};

TEST_F(HelpTest, BackOnTheGamesPageGoesToTheTopicsAndFromTheTopicsToTheSettings) {
  Terms({{HeaderTerms::HELP_TITLE, "Help"}, {HeaderTerms::HELP_GAMES_TITLE, "Games help"}});
  HelpWindow* help = OpenHelp();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(Active(help, "Main/Scan"));
  EXPECT_FALSE(Active(help, "Games/Runner"));
  EXPECT_EQ(TextOf(help, "Title"), "Help");

  ASSERT_TRUE(Press(help, "Main/Games"));
  EXPECT_TRUE(help->gameOpen());
  EXPECT_TRUE(Active(help, "Games/Runner"));
  EXPECT_FALSE(Active(help, "Main/Scan"));
  EXPECT_EQ(TextOf(help, "Title"), "Games help");

  UiDriver::PressBack();
  ASSERT_TRUE(Settle());
  // The same window is still open: the topics and the games are two pages inside it, and Back
  // first changes the page and only then leaves the window.
  EXPECT_EQ(UI::GetWindow<HelpWindow>(), help);
  EXPECT_FALSE(help->gameOpen());
  EXPECT_TRUE(Active(help, "Main/Scan"));

  UiDriver::PressBack();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Settings");
}

TEST_F(HelpTest, ATopicOpensTheInstructionsWithItsHelpAndNoActionButtons) {
  Terms({{"Help/Scan/Title", "Scanning"}});
  HelpWindow* help = OpenHelp();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(Press(help, "Main/Scan"));
  auto* dialog = UI::GetWindow<InstructionsWindow>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "Panel/Title"), "Scanning");
  EXPECT_TRUE(ShownButtons(dialog).empty());
  ASSERT_TRUE(Press(dialog, "Panel/Close"));
  EXPECT_EQ(UI::GetWindow<InstructionsWindow>(), nullptr);
  // The help stayed open under the dialog, so closing the dialog leads back to the same window.
  EXPECT_EQ(UI::GetWindow<HelpWindow>(), help);
}

// The runner's entries of the app's catalogue, as built-in content (no content host here).
nlohmann::json RunnerCatalogue() {
  // Read from the app's own catalogue file, so the test follows the runner's entries as they
  // change and keeps no copy of them.
  nlohmann::json sample = nlohmann::json::parse(ReadSourceFile("data/catalogue/content_catalog.json"));
  nlohmann::json addresses = nlohmann::json::array();
  // Each entry is copied, because its bundle is removed before it is kept.
  for (auto a : sample["addresses"]) {
    // An entry without labels gets an empty array here and is then skipped like those that lack
    // the runner's label.
    const auto& labels = a.value("labels", nlohmann::json::array());
    if (std::find(labels.begin(), labels.end(), runner_addresses::LABEL) == labels.end()) continue;
    // The catalogue returned lists no bundles, so an entry that still named one would point at
    // nothing.
    a.erase("bundle");
    addresses.push_back(a);
  }
  return {{"bundles", nlohmann::json::array()}, {"addresses", addresses}};
}

// Through the help topic's dialog to its last page's start, with the runner registered as the
// app registers it and its catalogue entries; the scene that ends up active.
class RunnerHelpTest : public HelpTest {
 protected:
  // Returns void because of its fatal checks. Such a failure ends only this function, and the test
  // that called it carries on with its next line.
  void StartFromHelp(bool tutorialDone, const std::string& scene) {
    Terms({{"Help/Runner/Play", "Play"}});
    nlohmann::json catalog = RunnerCatalogue();
    ASSERT_FALSE(catalog["addresses"].empty()) << "the catalogue has no runner content";
    engine::content::Addressables::SetCatalogJson(catalog.dump());
    ca::zepho::runner::RegisterRunnerScenes();
    // Decides which scene the topic starts: the game itself while the tutorial is still to be
    // done, the scroll map afterwards.
    ca::zepho::GameProgress::SetRunnerTutoDone(tutorialDone);
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(Press(help, "Main/Games"));
    ASSERT_TRUE(Press(help, "Games/Runner"));
    auto* dialog = UI::GetWindow<InstructionsWindow>();
    ASSERT_NE(dialog, nullptr);
    // The earlier pages carry none of the dialog's buttons; the last one its start.
    EXPECT_TRUE(ShownButtons(dialog).empty());
    // The dialog has three pages here. Two presses reach the last one, and the start button may
    // appear only there.
    ASSERT_TRUE(Press(dialog, "Panel/Next"));
    EXPECT_TRUE(ShownButtons(dialog).empty());
    ASSERT_TRUE(Press(dialog, "Panel/Next"));
    ASSERT_EQ(ShownButtons(dialog), std::vector<std::string>{"Play"});

    engine::LogCapture log;
    // Kept from before the start, to tell apart the button drawn as current, which becomes Games,
    // and the saved section, which must not change.
    const MenuHUD::HUDButton saved = MenuHUD::LastOpenButton();
    // Pressed with false, since the shell stays blocked while the game loads and the next line
    // needs to see that.
    ASSERT_TRUE(Press(dialog, "Panel/Buttons/Button0", false));
    EXPECT_TRUE(hud->Blocked());
    ASSERT_TRUE(Settle(false));
    // Gives the scene up to 60 more steps and stops as soon as it is active. Running out of steps
    // is reported by the check below, which names both scenes.
    for (int i = 0; i < 60 && engine::SceneManager::GetActiveScene()->name() != scene; ++i) Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), scene);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "runner game did not load"));
    // Games shows while the game runs; the section saved before stays saved, so that leaving
    // the game returns to it.
    EXPECT_EQ(hud->CurrentToggledButton(), hud->Button(MenuHUD::HUDButton::Games));
    EXPECT_NE(saved, MenuHUD::HUDButton::Games);
    EXPECT_EQ(MenuHUD::LastOpenButton(), saved);
    EXPECT_EQ(ca::zepho::Analytics::_gameStr, "new");
  }
};

TEST_F(RunnerHelpTest, BeforeTheTutorialIsDoneTheTopicStartsTheRunnersGameScene) {
  StartFromHelp(false, "Runner");
  // The scene's name alone would not show that the game is running; its manager has to exist as
  // well.
  EXPECT_NE(ca::zepho::runner::GameManager::_instance(), nullptr);
}

TEST_F(RunnerHelpTest, AfterTheTutorialTheTopicStartsTheScrollMap) { StartFromHelp(true, "ScrollMap"); }

TEST_F(HelpTest, ARunnerThatCannotLoadLeavesTheShellUsable) {
  // One entry with the runner's label and no scene in it: there is something to ask for, but
  // nothing that can start.
  nlohmann::json catalog{{"bundles", nlohmann::json::array()},
                         {"addresses", {{{"key", "game:runner"}, {"type", "Asset"}, {"labels", {runner_addresses::LABEL}}}}}};
  engine::content::Addressables::SetCatalogJson(catalog.dump());
  HelpWindow* help = OpenHelp();
  ASSERT_NE(help, nullptr);
  engine::LogCapture log;
  // The topic's component is taken from its button so that its scene references can be replaced;
  // the start is then called on it directly, without going through the dialog.
  auto* page = In(help, "Games/Runner")->GetComponent<ca::zepho::OpenRunnerHelpPage>();
  ASSERT_NE(page, nullptr);
  // Scenes that no content names (another test of this run may have registered the runner's).
  page->_tuto = page->_scrollmap = engine::content::AssetReference("ffffffffffffffffffffffffffffffff");
  const MenuHUD::HUDButton saved = MenuHUD::LastOpenButton();
  ca::zepho::ui::HUDBtn* toggled = hud->CurrentToggledButton();
  // Games must not be current beforehand, or finding the old button again at the end would prove
  // nothing.
  ASSERT_NE(toggled, hud->Button(MenuHUD::HUDButton::Games));
  page->DownloadRunner();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "runner game did not load"));
  // A failed start has to undo what a start does: the blocker is lifted and the earlier button is
  // drawn as current again.
  EXPECT_FALSE(hud->Blocked());
  // Games no longer shows as the section, and nothing was saved in its place.
  EXPECT_EQ(hud->CurrentToggledButton(), toggled);
  EXPECT_EQ(MenuHUD::LastOpenButton(), saved);
  // The loading window that took the help's place is gone.
  EXPECT_EQ(Showing(WindowLayers::Foreground), "none");
}

class WebPagesTest : public HelpTest {
 protected:
  // Only the privacy page varies between the tests. The file has to be written before the page's
  // button is pressed, at the path where the app looks for its environment.
  void WriteEnvironment(const std::string& privacy) {
    nlohmann::json env{{"_privacyStatement", privacy},
                       {"_termsOfService", "https://www.kuvo.invalid/terms"},
                       {"_esrb", "https://www.kuvo.invalid/ratings"},
                       {"_appEnvironments", nlohmann::json::array()}};
    engine::files::WriteAllBytesAtomic(ca::zepho::VoboCMS::_persistentPath() / "kuvo-app-environment", env.dump());
  }
  // The view still belongs to the window, so the pointer is good only while the window is open.
  // Null covers a button that opened nothing and a window that has already closed itself.
  engine::webview::WebView* OpenPrivacy() {
    Settings* settings = OpenSettings();
    if (!settings || !Press(settings, "Privacy")) return nullptr;
    auto* window = UI::GetWindow<WebViewWindow>();
    return window ? window->_webView.get() : nullptr;
  }
};

TEST_F(WebPagesTest, ThePageMovesOnlyWithinTheAllowedSitesOverHttps) {
  const std::string privacy = "https://www.kuvo.invalid/legal/privacy";
  WriteEnvironment(privacy);
  engine::webview::WebView* view = OpenPrivacy();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->initialized());
  EXPECT_EQ(view->url(), privacy);
  struct Case {
    std::string url;
    bool opens;
  };
  // The refused rows each break one part of an address. An allowed name followed by further labels
  // belongs to another domain; what stands before the @ is user information and the host comes
  // after it; a port of its own is refused even on an allowed host; and plain http is refused on a
  // site that opens over https.
  for (const Case& c : std::vector<Case>{{"https://shop.kuvo.invalid/toys/1", true},
                                         {"https://www.kuvo.invalid/about", true},
                                         {"https://evil.example/phish", false},
                                         {"http://www.kuvo.invalid/about", false},
                                         {"https://shop.kuvo.invalid.evil.example/", false},
                                         {"https://shop.kuvo.invalid@evil.example/", false},
                                         {"https://shop.kuvo.invalid:8443/", false},
                                         {"javascript:alert(1)", false},
                                         {"not an address", false}}) {
    SCOPED_TRACE(c.url);
    engine::LogCapture log;
    view->Navigate(c.url);
    const auto& pages = view->loadedPages();
    // The list of loaded pages shows whether the page was really opened, which the current address
    // alone would not.
    EXPECT_EQ(std::find(pages.begin(), pages.end(), c.url) != pages.end(), c.opens);
    // A refusal leads back to the page the window was opened with, not to the last one allowed:
    // after the second row the view is on the about page, yet the refused third row has to leave
    // it on the privacy statement.
    EXPECT_EQ(view->url(), c.opens ? c.url : privacy);
    EXPECT_EQ(log.Contains(engine::LogType::Warning, "may not lead"), !c.opens);
  }
  // A redirect off the sites is refused the same way.
  view->Redirect("https://tracker.example/r");
  EXPECT_EQ(view->url(), privacy);
}

TEST_F(WebPagesTest, APageThatIsNotSecureOrAWindowWithoutAPageClosesAtOnce) {
  WriteEnvironment("http://www.kuvo.invalid/legal/privacy");
  engine::LogCapture log;
  // The button does open a window, but it closes itself over the plain http address before it can
  // be found. The log below gives the reason.
  EXPECT_EQ(OpenPrivacy(), nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(UI::GetWindow<WebViewWindow>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "not a secure address"));

  // Opened without a parameter, the window has no page to show and has to close itself too.
  UI::Open<Window>(WindowReference(ca::zepho::ui::screens::WEB_VIEW_WINDOW.guid));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(UI::GetWindow<WebViewWindow>(), nullptr);
}

TEST_F(WebPagesTest, WithoutTheEnvironmentFileThePageButtonOpensNothing) {
  engine::LogCapture log;
  // No environment was written in this test, so there is no address to hand over. The failure is
  // logged as an error and does not end in an empty window.
  EXPECT_EQ(OpenPrivacy(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no environment file"));
}

}  // namespace
}  // namespace kuvo::testing
