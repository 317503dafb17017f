// The what's-new chain after the globe intro: the update check, then the new-games,
// new-dinosaurs and new-video popups by their preference keys.
#include "backend/appcms/vobo_cms.h"
#include "core/catalogue/dinosaur_database.h"
#include "platform/device/url_handler.h"
#include "platform/engine/application.h"
#include "platform/engine/files.h"
#include "platform/engine/prefs.h"
#include "platform/store/app_update_service.h"
#include "screens/home/app_store_update.h"
#include "screens/home/rotate_world_animation.h"
#include "screens/home/whats_new_popup_loader.h"
#include "screens/home/whats_new_templates.h"
#include "tests/screens/pages/pages_fixture.h"
#include "video/video_controller.h"

namespace kuvo::testing {
namespace {

using ca::zepho::AppStoreUpdate;
using ca::zepho::WhatsNewPopupLoader;
using engine::PlayerPrefs;

// A test sets its inputs first (preference keys, environment file, gallery), then builds the chain
// with Chain() and starts it with IntroEnds(). Popups and stored keys are the results it reads.
class WhatsNewTest : public PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    // Fixed so that the environment entries compare predictably: 1.0.6 is newer, 1.0.4 is older.
    engine::Application::SetVersion("1.0.5");
  }
  // The environment file with these (version, environment) entries.
  static void Environment(const std::vector<std::pair<std::string, int>>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [version, env] : entries)
      list.push_back({{"_versionAndBuildNumber", version}, {"_environment", env}, {"_manifestVersion", "0"}});
    // Each call replaces the whole file, which the version table relies on when it writes new
    // entries for every case.
    engine::files::WriteAllBytesAtomic(ca::zepho::VoboCMS::_persistentPath() / AppStoreUpdate::ENVIRONMENT_FILE,
                                       nlohmann::json{{"_appEnvironments", list}}.dump());
  }
  // A globe intro with the chain on it, as the home view carries them.
  WhatsNewPopupLoader* Chain() {
    // Builds a new globe on each call and points _rotation at its Earth, so a later IntroEnds()
    // fires the event of the latest chain only.
    auto* globe = engine::GameObject::Create("Globe");
    _rotation = engine::GameObject::Create("Earth", globe->transform())->AddComponent<ca::zepho::RotateWorldAnimation>();
    return ca::zepho::ui::WhatsNewTemplates::AddChain(*globe, _rotation.get());
  }
  // Needs Chain() to have run, as it uses _rotation. A failed ASSERT here ends only this helper,
  // not the test that called it.
  void IntroEnds() {
    _rotation->_onCompleted.Invoke();
    ASSERT_TRUE(Settle());
  }
  // The gallery answered with its newest video first.
  static void Gallery(const std::vector<std::string>& dates) {
    auto* videos = engine::GameObject::Create("Videos")->AddComponent<ca::zepho::VideoController>();
    videos->SetEnabled(false);  // no request of its own
    std::vector<ca::zepho::VideoData> list;
    for (const auto& d : dates) {
      ca::zepho::VideoData v;
      v.PublishedDate = d;
      list.push_back(v);
    }
    videos->_galleryVideoList = list;
  }
  // The full list in the form the chain stores it, joined by slashes. Tests compare it as one
  // string, so the order counts.
  static std::string AllGames() { return "nurturing/orvinet/runner/soundscape"; }
  static int UpdatedCount() { return static_cast<int>(DinosaurDatabase::_allUpdatedDinos.size()); }
  // Checks the popup's name, then closes it by its Close button. A wrong name is recorded but the
  // popup is still closed. Press settles the screens, so after one call the chain's next popup is
  // up and calls in a row walk through the chain.
  bool CloseWithBack(const std::string& expected) {
    Window* popup = UI::GetWindow(WindowLayers::Popup);
    EXPECT_EQ(NameOf(popup), expected);
    return popup && Press(popup, "Panel/Close");
  }

  engine::Ref<ca::zepho::RotateWorldAnimation> _rotation;
};

TEST_F(WhatsNewTest, AFirstStartShowsTheNewGamesAndStoresTheRestSilently) {
  Environment({{"1.0.5", 2}});
  Gallery({"05/01/2031", "04/01/2031"});
  WhatsNewPopupLoader* chain = Chain();
  IntroEnds();
  EXPECT_EQ(Showing(WindowLayers::Popup), "NewGameAvailable");
  // The games key is already written while its popup is still open.
  EXPECT_EQ(PlayerPrefs::GetString(WhatsNewPopupLoader::AVAILABLE_GAMES), AllGames());
  ASSERT_TRUE(CloseWithBack("NewGameAvailable"));
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
  // With no earlier count or date to compare against, the chain records the current ones without a
  // popup.
  EXPECT_EQ(PlayerPrefs::GetInt(WhatsNewPopupLoader::DINO_COUNT), UpdatedCount());
  EXPECT_EQ(PlayerPrefs::GetString(WhatsNewPopupLoader::VIDEO_DATE), "05/01/2031");
  // The steps are the update check, games, dinosaurs and videos, indices 0 to 3, so 4 means the
  // chain ran to its end.
  EXPECT_EQ(chain->currentIndex(), 4);

  // The home view again, in the same run: nothing more, also from a new main scene.
  IntroEnds();
  Chain();
  IntroEnds();
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
}

TEST_F(WhatsNewTest, EachKindOfNewsShowsItsPopupInTurnAndTheKeysRemember) {
  Environment({{"1.0.5", 2}});
  // Each key is set behind the current state: two games are absent, the count is lower and the
  // date is older. All three popups are therefore due.
  PlayerPrefs::SetString(WhatsNewPopupLoader::AVAILABLE_GAMES, "nurturing/orvinet");
  PlayerPrefs::SetInt(WhatsNewPopupLoader::DINO_COUNT, 1);
  PlayerPrefs::SetString(WhatsNewPopupLoader::VIDEO_DATE, "01/01/2030");
  Gallery({"05/01/2031"});
  Chain();
  IntroEnds();
  ASSERT_TRUE(CloseWithBack("NewGameAvailable"));
  EXPECT_EQ(PlayerPrefs::GetString(WhatsNewPopupLoader::AVAILABLE_GAMES), AllGames());
  ASSERT_TRUE(CloseWithBack("NewDinosAvailable"));
  EXPECT_EQ(PlayerPrefs::GetInt(WhatsNewPopupLoader::DINO_COUNT), UpdatedCount());
  ASSERT_TRUE(CloseWithBack("NewVideosAvailable"));
  EXPECT_EQ(PlayerPrefs::GetString(WhatsNewPopupLoader::VIDEO_DATE), "05/01/2031");
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
}

TEST_F(WhatsNewTest, NothingNewShowsNothingAndAReleaseWithoutAGameKeepsTheList) {
  Environment({{"1.0.5", 2}});
  // The stored list holds every current game and one more, and the stored count is 3 above the
  // current one. Neither is news, and neither key may be cut back to the smaller current value.
  PlayerPrefs::SetString(WhatsNewPopupLoader::AVAILABLE_GAMES, AllGames() + "/retired");
  PlayerPrefs::SetInt(WhatsNewPopupLoader::DINO_COUNT, UpdatedCount() + 3);
  PlayerPrefs::SetString(WhatsNewPopupLoader::VIDEO_DATE, "05/01/2031");
  Gallery({"05/01/2031"});
  WhatsNewPopupLoader* chain = Chain();
  IntroEnds();
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
  EXPECT_EQ(chain->currentIndex(), 4);
  EXPECT_EQ(PlayerPrefs::GetString(WhatsNewPopupLoader::AVAILABLE_GAMES), AllGames() + "/retired");
  EXPECT_EQ(PlayerPrefs::GetInt(WhatsNewPopupLoader::DINO_COUNT), UpdatedCount() + 3);
}

TEST_F(WhatsNewTest, APopupsButtonGoesToItsSectionAndEndsTheChain) {
  Environment({{"1.0.5", 2}});
  // The games are up to date here, so the first popup is the one for dinosaurs.
  PlayerPrefs::SetString(WhatsNewPopupLoader::AVAILABLE_GAMES, AllGames());
  PlayerPrefs::SetInt(WhatsNewPopupLoader::DINO_COUNT, 1);
  PlayerPrefs::SetString(WhatsNewPopupLoader::VIDEO_DATE, "01/01/2030");
  Gallery({"05/01/2031"});
  Chain();
  IntroEnds();
  Window* dinos = UI::GetWindow(WindowLayers::Popup);
  ASSERT_EQ(NameOf(dinos), "NewDinosAvailable");
  ASSERT_TRUE(Press(dinos, "Panel/Go"));
  EXPECT_EQ(hud->CurrentToggledButton(), hud->Button(MenuHUD::HUDButton::Collection));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Collection");
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
  // A newer video was due, yet its old date stays stored. Leaving through the button stops the
  // chain before the video step, so that news is not marked as seen.
  EXPECT_EQ(PlayerPrefs::GetString(WhatsNewPopupLoader::VIDEO_DATE), "01/01/2030");
}

TEST_F(WhatsNewTest, ANewerVersionForThisEnvironmentBlocksWithTheUpdateWindow) {
  struct Case {
    std::vector<std::pair<std::string, int>> entries;
    bool update;
  };
  // The part after the underscore does not count: "2.0.0_312" is read as 2.0.0, which is newer
  // than 1.0.5.
  for (const Case& c : std::vector<Case>{{{{"2.0.0_312", 2}}, true},
                                         {{{"1.0.6", 2}}, true},
                                         {{{"1.0.5", 2}}, false},
                                         {{{"1.0.4", 2}, {"0.9.9", 2}}, false},
                                         // Another environment, or a version that is not three numbers.
                                         {{{"9.0.0", 1}}, false},
                                         {{{"x.1.0", 2}, {"2.0", 2}, {"2.0.0.1", 2}, {"", 2}}, false}}) {
    SCOPED_TRACE(c.entries.front().first);
    // Clears what the previous case left in the update check. With the popup closed and the games
    // and count keys current, a popup that appears can only be the update window.
    AppStoreUpdate::ResetForTests();
    UI::Close(WindowLayers::Popup);
    PlayerPrefs::SetString(WhatsNewPopupLoader::AVAILABLE_GAMES, AllGames());
    PlayerPrefs::SetInt(WhatsNewPopupLoader::DINO_COUNT, UpdatedCount());
    ASSERT_TRUE(Settle());
    Environment(c.entries);
    Chain();
    IntroEnds();
    EXPECT_EQ(Showing(WindowLayers::Popup), c.update ? "UpdateWindow" : "none");
  }
  // Outside development the update window cannot be dismissed; its button opens the store.
  AppStoreUpdate::ResetForTests();
  Environment({{"2.0.0", 2}});
  Chain();
  IntroEnds();
  Window* update = UI::GetWindow(WindowLayers::Popup);
  ASSERT_EQ(NameOf(update), "UpdateWindow");
  UiDriver::PressBack();
  ASSERT_TRUE(Settle());
  // The same window object must still be there, so it was neither closed nor replaced.
  EXPECT_EQ(UI::GetWindow(WindowLayers::Popup), update);
  ASSERT_TRUE(Press(update, "Panel/Go"));
  ASSERT_FALSE(engine::device::UrlHandler::openedURLs().empty());
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(engine::device::UrlHandler::openedURLs().back().rfind("https://store.kuvo.invalid/", 0), 0u);
}

TEST_F(WhatsNewTest, TheStoresUpdateRunsFirstWhenTheStoreInstalledTheApp) {
  // The store's answers are set before the chain starts. The environment entry equals the running
  // version, so the one update counted below is the store's.
  engine::store::AppUpdateService::SetInstallerPackageName(AppStoreUpdate::STORE_INSTALLER);
  engine::store::AppUpdateService::SetAvailableVersion("1.1.0");
  engine::store::AppUpdateService::SetAnswer(engine::store::AppUpdateOutcome::Declined);
  Environment({{"1.0.5", 2}});
  Chain();
  IntroEnds();
  EXPECT_EQ(engine::store::AppUpdateService::updatesStarted(), 1);
  // Declined: the chain goes on.
  EXPECT_EQ(Showing(WindowLayers::Popup), "NewGameAvailable");
}

TEST_F(WhatsNewTest, WithoutTheEnvironmentFileTheChainStopsAtTheCheck) {
  Gallery({"05/01/2031"});
  WhatsNewPopupLoader* chain = Chain();
  IntroEnds();
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
  // The chain stays at step 0, the check. The games key is not even created, so the news is not
  // recorded as seen.
  EXPECT_EQ(chain->currentIndex(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(WhatsNewPopupLoader::AVAILABLE_GAMES));
}

TEST(AppStoreUpdateVersions, OnlyPlainNumbersParse) {
  EXPECT_EQ(AppStoreUpdate::ParseVersion("1.4.0"), (std::vector<int>{1, 4, 0}));
  // An empty vector is the answer for bad input. The cases cover empty parts, letters, a suffix, a
  // leading space, a minus sign and a number too large for a 32-bit int.
  for (const char* bad : {"", "1..0", "1.a.0", "1.4.0-beta", " 1.4.0", "-1.0.0", "99999999999.0.0"})
    EXPECT_TRUE(AppStoreUpdate::ParseVersion(bad).empty()) << bad;
  // Parts are compared as numbers, so 10 beats 9. As text, "1.10.0" would sort before "1.9.9".
  EXPECT_TRUE(AppStoreUpdate::IsNewer({1, 10, 0}, {1, 9, 9}));
  EXPECT_FALSE(AppStoreUpdate::IsNewer({1, 9, 9}, {1, 10, 0}));
}

}  // namespace
}  // namespace kuvo::testing
