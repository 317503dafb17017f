// The app as a user gets it, end to end through the app host in-process: the downloads a
// user starts go through the app's configured download controller and bundle provider,
// nothing leaves the user stuck, and nothing scanned is lost across a restart. Content
// comes from a local content host that counts requests and fails them on demand.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "platform/audio/audio_manager.h"
#include "platform/engine/scene.h"
#include "tests/support/content_host.h"
#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

namespace fs = std::filesystem;
using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;

// The packed bundle files a scan of Wild_M201 ("scan 201 Vobo22_Medium") needs.
constexpr const char* kWildmere = "dinos-wildmere.bundle";
constexpr const char* kPaddocks = "paddocks.bundle";
constexpr const char* kScanRaptorix = "scan 201 Vobo22_Medium";
constexpr const char* kRaptorixCard = "[Middleground] Card_Serie_Wildmere";
constexpr const char* kAwaitRaptorixCard = "await Card_Serie_Wildmere 60";

DinosaurBase* DinoNamed(const std::string& name) {
  for (const auto& [key, serie] : DinosaurDatabase::_allSeries)
    for (DinosaurBase* d : serie ? serie->_dinosaurs2() : std::vector<DinosaurBase*>{})
      if (d && d->name() == name) return d;
  return nullptr;
}

class AppWiringTest : public AppHostFixture {
 protected:
  void SetUp() override {
    AppHostFixture::SetUp();
    _host = std::make_unique<ContentHost>(*_content / "production");
    // The content address as an environment file may well write it, with a final "/".
    SetContentUrl(_host->Url());
    StartBackend();
  }
  void TearDown() override {
    _host.reset();
    AppHostFixture::TearDown();
  }

  // The commands these tests add to the prompt: the content host's request counts and
  // faults, hiding a served bundle, the active scene, and a dinosaur's unlock.
  HostOptions Script(const std::vector<std::string>& script) {
    return Options(script, [this](Console& console) {
      console.Register("requests", "requests FILE", [this](const std::vector<std::string>& args, std::ostream& out) {
        out << "requests " << args.at(0) << ": " << _host->RequestCount(args.at(0)) << "\n";
      });
      console.Register("fail-next", "fail-next N", [this](const std::vector<std::string>& args, std::ostream& out) {
        _host->FailNext(std::stoi(args.at(0)));
        out << "failing the next " << args.at(0) << " requests\n";
      });
      console.Register("hide", "hide FILE", [this](const std::vector<std::string>& args, std::ostream& out) {
        fs::rename(_host->folder() / args.at(0), _host->folder() / (args.at(0) + ".hidden"));
        out << "hidden " << args.at(0) << "\n";
      });
      console.Register("restore", "restore FILE", [this](const std::vector<std::string>& args, std::ostream& out) {
        fs::rename(_host->folder() / (args.at(0) + ".hidden"), _host->folder() / args.at(0));
        out << "restored " << args.at(0) << "\n";
      });
      console.Register("plays", "plays GROUP", [](const std::vector<std::string>& args, std::ostream& out) {
        out << args.at(0) << " played " << engine::audio::AudioManager::PlayCount(args.at(0)) << " times\n";
      });
      console.Register("scene", "scene", [](const std::vector<std::string>&, std::ostream& out) {
        auto* scene = engine::SceneManager::GetActiveScene();
        out << "scene " << (scene ? scene->name() : "-") << "\n";
      });
      console.Register("unlocked", "unlocked NAME", [](const std::vector<std::string>& args, std::ostream& out) {
        DinosaurBase* dino = DinoNamed(args.at(0));
        out << args.at(0) << (dino && DinosaurDatabase::GetUnlocked(dino) ? " unlocked" : " locked") << "\n";
      });
    });
  }

  // A run on mobile data whose start-up declined the Wi-Fi warning: the background
  // preloader stays back, so only what the scan asks for is fetched.
  HostOptions OnMobileData(const std::vector<std::string>& script) {
    auto options = Script(script);
    options.network = "mobile";
    options.warnings = "decline";
    options.verbose = std::getenv("KUVO_TEST_VERBOSE") != nullptr;
    return options;
  }

  std::unique_ptr<ContentHost> _host;
};

TEST_F(AppWiringTest, AScanOnMobileDataAsksFirstAndDownloadsOnlyWhenAccepted) {
  std::string out = Run(OnMobileData(NewsClosedFirst({
      "tap Footer/Scan", "await ScanWindow 60", kScanRaptorix, "await AssetMobileData 30", "wait 1", "tap Decline", "wait 2",
      std::string("requests ") + kWildmere, "tap Footer/Scan", "await ScanWindow 60", kScanRaptorix,
      "await AssetMobileData 30", "wait 1", "tap Accept", kAwaitRaptorixCard, std::string("requests ") + kWildmere, "quit"})));
  EXPECT_TRUE(InOrder(out, {"kuvo: in the app", "marker 201", "[Popup] AssetMobileData", "tapped", "Decline",
                            // Declined: nothing fetched.
                            std::string("requests ") + kWildmere + ": 0",
                            "marker 201", "[Popup] AssetMobileData", "Accept",
                            // Accepted: the progress window shows while the download runs.
                            "[Popup] AssetDownload", kRaptorixCard, std::string("requests ") + kWildmere + ": 1"}));
}

TEST_F(AppWiringTest, AFailedDinosaurDownloadShowsTheErrorAndItsRetryDownloads) {
  std::string out = Run(OnMobileData({"hide " + std::string(kWildmere), "tap Footer/Scan", "await ScanWindow 60",
                                      kScanRaptorix, "await AssetMobileData 30", "wait 1", "tap Accept", "await AssetError 20", "wait 1",
                                      "restore " + std::string(kWildmere), "tap Retry", kAwaitRaptorixCard, "quit"}));
  EXPECT_TRUE(InOrder(out, {"marker 201", "tapped", "Accept", "[Popup] AssetDownload", "[Popup] AssetError",
                            "\nshown: AssetError", "restored", "Retry", "[Popup] AssetDownload", kRaptorixCard}));
  EXPECT_EQ(out.find("is not a valid window key"), std::string::npos) << out;
}

TEST_F(AppWiringTest, ABundleWhoseFirstFetchFailsIsFetchedAgainByTheProvider) {
  std::string out = Run(OnMobileData({"tap Footer/Scan", "await ScanWindow 60", kScanRaptorix,
                                      "await AssetMobileData 30", "wait 1", "fail-next 1", "tap Accept", kAwaitRaptorixCard,
                                      std::string("requests ") + kWildmere, std::string("requests ") + kPaddocks,
                                      "quit"}));
  EXPECT_TRUE(InOrder(out, {"failing the next 1 requests", "[Popup] AssetDownload", kRaptorixCard}));
  // The catalogue's retries absorbed the failure: the user saw no error.
  EXPECT_EQ(out.find("[Popup] AssetError"), std::string::npos) << out;
  const bool wildmereTwice = out.find(std::string("requests ") + kWildmere + ": 2") != std::string::npos;
  const bool paddocksTwice = out.find(std::string("requests ") + kPaddocks + ": 2") != std::string::npos;
  EXPECT_TRUE(wildmereTwice != paddocksTwice) << "exactly one bundle is fetched a second time:\n" << out;
}

TEST_F(AppWiringTest, ADamagedCachedBundleIsClearedAndFetchedAgain) {
  std::string first = Run(OnMobileData({"tap Footer/Scan", "await ScanWindow 60", kScanRaptorix,
                                        "await AssetMobileData 30", "wait 1", "tap Accept", kAwaitRaptorixCard, "quit"}));
  ASSERT_TRUE(InOrder(first, {kRaptorixCard})) << first;
  // Damage the cached version of the dinosaur's bundle.
  int damaged = 0;
  for (const auto& e : fs::recursive_directory_iterator(root() / "data" / "BundleCache" / "dinos-wildmere"))
    if (e.is_regular_file()) {
      engine::files::WriteAllBytesAtomic(e.path(), "not a bundle");
      ++damaged;
    }
  ASSERT_EQ(damaged, 1);
  _host->ResetCounts();

  std::string second = Run(OnMobileData({"tap Footer/Scan", "await ScanWindow 60", kScanRaptorix, kAwaitRaptorixCard,
                                         std::string("requests ") + kWildmere, "quit"}));
  EXPECT_TRUE(InOrder(second, {"marker 201", kRaptorixCard, std::string("requests ") + kWildmere + ": 1"}));
}

TEST_F(AppWiringTest, AToyWhoseGameCannotOpenLeadsBackToTheScanView) {
  // The outpost toy's game window has no template in the app.
  std::string out = Run(Script({"tap Footer/Scan", "await ScanWindow 60", "scan 402 Vobo3_Large", "wait 4",
                                "await ScanWindow 30", "requests game-outpost.bundle", kScanRaptorix, kAwaitRaptorixCard,
                                "quit"}));
  // Its content is fetched, its window cannot be made: the scan window is back.
  EXPECT_TRUE(InOrder(out, {"marker 402", "[Popup] AssetDownload", "[Loading] ScanWindow", "\nshown: ScanWindow",
                            "requests game-outpost.bundle: 1",
                            // The shell and the scan view work again: the next scan goes through.
                            "marker 201", kRaptorixCard}));
}

TEST_F(AppWiringTest, AMarkerOfAToyAndADinosaurUnlocksTheDinosaurAndOpensOnlyTheGame) {
  std::string out = Run(Script({"unlocked Emb_L402", "tap Footer/Scan", "await ScanWindow 60", "scan 402 Vobo3_Large",
                                "wait 4", "unlocked Emb_L402", "requests game-outpost.bundle", "quit"}));
  EXPECT_TRUE(InOrder(out, {"Emb_L402 locked", "marker 402", R"("event_name":"scan")", R"("vumark_id":"L402")",
                            "Emb_L402 unlocked", "requests game-outpost.bundle: 1"}));
  // The dinosaur's hand-over did not start: no paddock, no card.
  EXPECT_EQ(out.find("Card_Serie_Emberfall"), std::string::npos) << out;
}

TEST_F(AppWiringTest, AnUnlockSurvivesARestart) {
  std::string first = Run(Script({"tap Footer/Scan", "await ScanWindow 60", "scan 103 Vobo22_Large", "wait 40",
                                  "unlocked Van_L103", "quit"}));
  ASSERT_TRUE(InOrder(first, {"marker 103", "Van_L103 unlocked"})) << first;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    std::string again = Run(Script({"unlocked Van_L103", "unlocked Orv_L103", "quit"}));
    EXPECT_TRUE(InOrder(again, {"kuvo: in the app", "Van_L103 unlocked", "Orv_L103 locked"}));
  }
}

TEST_F(AppWiringTest, AFailingFirstHostSwitchesToTheSecondHost) {
  // Nothing listens on the first host; the second is the backend.
  auto options = Script({"quit"});
  options.backendHost = "127.0.0.3";
  options.backendChinaHost = "127.0.0.1";
  std::string out = Run(options);
  EXPECT_TRUE(InOrder(out, {"kuvo: in the app"}));
  // The host that answered is the one the next start tries first.
  EXPECT_NE(engine::files::ReadAllText(root() / "data" / "prefs.json").find("_chinaHost"), std::string::npos);
}

TEST_F(AppWiringTest, TheMainSceneIsEnteredAgainAfterAPaddock) {
  std::string out = Run(Script({"tap Footer/Scan", "await ScanWindow 60", kScanRaptorix, kAwaitRaptorixCard, "wait 2",
                                "scene", "back", "wait 4", "scene", "tap Footer/Collection", "await Collection 30",
                                "scene", "tap Content/Wildmere/Owned/DinoIcon(Clone)", kAwaitRaptorixCard, "wait 2",
                                "scene", "back", "wait 4", "scene", "tap Footer/Home", "await HomeWindow 30", "scene",
                                "quit"}));
  EXPECT_TRUE(InOrder(out, {kRaptorixCard, "scene Paddock", "back", "scene Main", "\nshown: Collection", "scene Main",
                            kRaptorixCard, "scene Paddock", "back", "scene Main", "\nshown: HomeWindow",
                            "scene Main"}));
  EXPECT_EQ(out.find("could not load the scene"), std::string::npos) << out;
}

TEST_F(AppWiringTest, TheShellsButtonsSoundAndASectionSwitchClosesTheHomeWindow) {
  std::string out = Run(Script({"plays General", kNewsClosed[0], kNewsClosed[1], "tap Footer/Collection", "await Collection 30",
                                "plays General", "tap Footer/Home", "await HomeWindow 30", "wait 2", "tap Footer/Video",
                                "wait 2", "quit"}));
  // The start-up warning's button played once before.
  EXPECT_TRUE(InOrder(out, {"[Middleground] HomeWindow", "General played 1 times", "Footer/Collection",
                            // the what's-new popup's close and the section's button
                            "[Middleground] -", "General played 3 times", "[Middleground] HomeWindow",
                            "Footer/Video", "[Middleground] -"}));
  // The main scene's start was counted for the store-review prompt.
  EXPECT_NE(engine::files::ReadAllText(root() / "data" / "prefs.json").find("RatingKeyCount"), std::string::npos);
}

}  // namespace
}  // namespace kuvo::testing
