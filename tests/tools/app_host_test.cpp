// The app host's main job end to end, in-process: the local backend on loopback with the
// sample channels and the packed sample content, and the host run from a script.
#include <map>
#include <string>
#include <vector>

#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSteps{"step 1/9  Min Space",          "step 2/9  Fetch CMS files",
                                      "step 3/9  Initialize game",    "step 4/9  Download Main Scene",
                                      "step 5/9  Download HUD",       "step 6/9  Download Dino Asset",
                                      "step 7/9  Setup Game",         "step 8/9  Load game",
                                      "step 9/9  Bootstrap over"};

class AppHostTest : public AppHostFixture {
 protected:
  // The times the start-up bundles were stored in the cache.
  std::map<std::string, fs::file_time_type> CachedStartupBundles() {
    std::map<std::string, fs::file_time_type> out;
    for (const char* bundle : {"startup-main", "startup-hud", "startup-essential"}) {
      auto folder = root() / "data" / "BundleCache" / bundle;
      if (!fs::is_directory(folder)) continue;
      for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) out[e.path().string()] = e.last_write_time();
    }
    return out;
  }
};

TEST_F(AppHostTest, FirstRunEntersTheMenuShellAndASecondRunStartsFromTheCache) {
  StartBackend();
  int code = -1;
  std::string first = Run(Options({"windows", "tap Footer/Collection", "back", "windows", "quit"}), &code);
  EXPECT_EQ(code, 0);
  std::vector<std::string> expected = kSteps;
  for (const char* t : {"[OverLoading] ARWarning", "answering ARWarning: Continue", "[HUD] MenuHUD", "kuvo: in the app",
                        "HUD: MenuHUD", "tapped ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Footer/Collection", "back",
                        "HUD: MenuHUD"})
    expected.push_back(t);
  EXPECT_TRUE(InOrder(first, expected));
  auto cached = CachedStartupBundles();
  ASSERT_EQ(cached.size(), 3u) << first;

  std::string second = Run(Options({"quit"}), &code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(InOrder(second, {kSteps.front(), kSteps.back(), "kuvo: in the app"}));
  // Nothing of the start-up was fetched again.
  EXPECT_EQ(CachedStartupBundles(), cached);
}

TEST_F(AppHostTest, WithTheBackendDownTheCmsPopupWaitsAndItsRetryRecoversOnceTheBackendIsBack) {
  // The backend's authority exists (a client has been told to trust it), but it is down.
  StartBackend();
  StopBackend();
  std::string out = Run(Options({"windows", "backend-up", "tap Retry", "await shell 120", "windows", "quit"}));
  EXPECT_TRUE(InOrder(out, {kSteps[1], "[OverLoading] FetchCMSError", "the start-up waits at FetchCMSError",
                            "OverLoading: FetchCMSError", "backend up", "tapped", kSteps[2], kSteps.back(),
                            "shown: shell", "HUD: MenuHUD"}));
}

TEST_F(AppHostTest, WithNoNetworkTheNoInternetPopupWaitsUntilTheNetworkIsBack) {
  StartBackend();
  auto options = Options({"network wifi", "tap Retry", "await shell 120", "quit"});
  options.network = "none";
  std::string out = Run(options);
  EXPECT_TRUE(InOrder(out, {kSteps[1], "[OverLoading] NoInternet", "the start-up waits at NoInternet",
                            "network wifi", "tapped", kSteps.back(), "shown: shell"}));
}

TEST_F(AppHostTest, OnMobileDataTheWifiWarningIsAnsweredAsTold) {
  StartBackend();
  struct Case {
    std::string warnings;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"accept", {"[OverLoading] WifiWarning: You are on mobile data", "answering WifiWarning: Accept",
                  "answering ARWarning: Continue", "kuvo: in the app"}},
      {"decline", {"[OverLoading] WifiWarning", "answering WifiWarning: Decline", "answering ARWarning: Continue",
                   "kuvo: in the app"}},
      // Left to the prompt: the warning is still shown when the commands start.
      {"ask", {"[OverLoading] WifiWarning", "OverLoading: WifiWarning", "tapped", "[OverLoading] ARWarning",
               "tapped", "shown: shell"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warnings);
    std::error_code ec;
    fs::remove_all(root() / "data", ec);
    auto options = Options({"windows", "tap Accept", "tap Continue", "await shell 60", "quit"});
    options.network = "mobile";
    options.warnings = c.warnings;
    std::string out = Run(options);
    EXPECT_TRUE(InOrder(out, c.expected));
    if (c.warnings != "ask") {
      EXPECT_EQ(out.find("tapped"), std::string::npos) << out;
    }
  }
}

TEST_F(AppHostTest, AMarkerSeenFromTheScanViewUnlocksItsDinosaurAndOpensItsCard) {
  StartBackend();
  std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 201 Vobo22_Medium", "wait 8", "quit"}));
  EXPECT_TRUE(InOrder(out, {"kuvo: in the app", "tapped ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Footer/Scan",
                            "shown: ScanWindow", "marker 201 (Vobo22_Medium) in view",
                            R"("event_name":"scan","dino_name":"Raptorix","vumark_id":"M201")",
                            // Downloaded, its paddock loaded, its card over it.
                            "[Middleground] Card_Serie_Wildmere"}));
}

TEST_F(AppHostTest, BadOptionsAreRefusedBeforeAnythingRuns) {
  for (auto [field, value] : std::vector<std::pair<std::string, std::string>>{
           {"warnings", "maybe"}, {"network", "5g"}, {"camera", "perhaps"}}) {
    auto options = Options({"quit"});
    (field == "warnings" ? options.warnings : field == "network" ? options.network : options.camera) = value;
    int code = -1;
    std::string out = Run(options, &code);
    EXPECT_EQ(code, 2) << field;
    EXPECT_NE(out.find("'" + value + "'"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root() / "data")) << field;
  }
}

}  // namespace
}  // namespace kuvo::testing
