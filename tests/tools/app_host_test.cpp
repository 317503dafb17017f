// The app host's main job end to end, in-process: the local backend on loopback with the
// sample channels and the packed sample content, and the host run from a script.
#include <chrono>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/touch/gestures.h"
#include "core/selection/dino_selection.h"
#include "tests/tools/tools_fixture.h"
#include "tools/kuvo-backend/backend_server.h"
#include "tools/kuvo-pack/content_pack.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"
#include "tools/kuvo/screen_input.h"
#include "platform/render/picture/gallery.h"

namespace kuvo::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSteps{"step 1/9  Min Space",          "step 2/9  Fetch CMS files",
                                      "step 3/9  Initialize game",    "step 4/9  Download Main Scene",
                                      "step 5/9  Download HUD",       "step 6/9  Download Dino Asset",
                                      "step 7/9  Setup Game",         "step 8/9  Load game",
                                      "step 9/9  Bootstrap over"};

// Whether every text appears in `out`, in the order given.
::testing::AssertionResult InOrder(const std::string& out, const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const auto& t : texts) {
    auto found = out.find(t, at);
    if (found == std::string::npos) return ::testing::AssertionFailure() << "missing '" << t << "' in:\n" << out;
    at = found + t.size();
  }
  return ::testing::AssertionSuccess();
}

class AppHostTest : public ScratchTest {
 protected:
  static void SetUpTestSuite() {
    _content = new fs::path(MakeTempFolder("kuvo-host-content"));
    pack::PackCatalogFile(SampleCatalogFile(), *_content / "production");
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*_content, ec);
    delete _content;
  }

  void SetUp() override {
    ScratchTest::SetUp();
    _port = backend::FindFreePort({"127.0.0.1"});
    do _payloadPort = backend::FindFreePort({"127.0.0.1"});
    while (_payloadPort == _port);
    // The sample channels, with the content URLs on this test's payload port.
    fs::copy(SourceDir() / "data" / "backend", root() / "channels", fs::copy_options::recursive);
    auto envFile = root() / "channels" / "kuvo-app-environment" / "1" / "kuvo-app-environment.json";
    auto env = nlohmann::json::parse(engine::files::ReadAllText(envFile));
    std::string url = "https://127.0.0.1:" + std::to_string(_payloadPort) + "/content/production";
    for (const char* key : {"_development", "_gcpWorld", "_gcpWorldStaging", "_awsChina"}) env[key] = url;
    engine::files::WriteAllBytesAtomic(envFile, env.dump());
  }
  void TearDown() override {
    _backend.reset();
    ScratchTest::TearDown();
  }

  void StartBackend() {
    backend::BackendOptions options;
    options.channelsFolder = root() / "channels";
    options.stateFolder = root() / "state";
    options.port = _port;
    options.payloadPort = _payloadPort;
    options.contentFolder = *_content;
    _backend = std::make_unique<backend::BackendServer>(options);
    _backend->Start();
  }
  void StopBackend() { _backend.reset(); }

  HostOptions Options(const std::vector<std::string>& script) {
    auto file = root() / ("script-" + std::to_string(++_runs) + ".txt");
    std::ofstream out(file);
    for (const auto& line : script) out << line << "\n";
    HostOptions options;
    options.dataFolder = root() / "data";
    options.resourcesFolder = SourceDir() / "data";
    options.fast = true;
    options.script = file;
    options.backendHost = "127.0.0.1";
    options.backendPort = std::to_string(_port);
    options.backendCa = root() / "state" / "ca.pem";
    options.startupSeconds = 120;
    options.extraCommands = [this](Console& console) {
      console.Register("backend-up", "backend-up", [this](const std::vector<std::string>&, std::ostream& out) {
        StartBackend();
        out << "backend up\n";
      });
    };
    return options;
  }

  std::string Run(const HostOptions& options, int* code = nullptr) {
    std::istringstream in;
    std::ostringstream out;
    int c = RunHost(options, in, out);
    if (code) *code = c;
    return out.str();
  }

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

  static inline fs::path* _content = nullptr;
  std::unique_ptr<backend::BackendServer> _backend;
  int _port = 0;
  int _payloadPort = 0;
  int _runs = 0;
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

TEST_F(AppHostTest, ATapSaysWhatReceivedItAndTouchesNothingWhenSomethingElseWould) {
  StartBackend();
  std::string out = Run(Options({"tap Skip", "tap Footer", "windows", "tap Footer/Video", "tap Footer/Scan", "quit"}));
  EXPECT_TRUE(InOrder(
      out, {"kuvo: in the app",
            // The home view's skip lies under the header's wishlist button.
            "tap: 'ca.zepho.ui.UI/Middleground/HomeWindow(Clone)/Skip' is covered by "
            "ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Header/Wishlist; nothing tapped",
            "tap: 'ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Footer' takes no touches itself; its parts that do: Footer/",
            "Middleground: HomeWindow",
            // The second tap waits for the first one's transition to let it through.
            "tapped ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Footer/Video", "[Middleground] VideoPlayerPanel",
            "tapped ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Footer/Scan", "[Loading] ScanWindow"}));
  EXPECT_EQ(out.find("Wishlist("), std::string::npos) << out;
}

TEST_F(AppHostTest, ATapOnAGlobeMarkersScreenPointReachesTheMarker) {
  StartBackend();
  // The Orvinet marker's tap selects the dinosaur it stands for.
  auto options = Options({"wait 2", "selected", "tap-marker", "selected", "quit"});
  auto base = options.extraCommands;
  options.extraCommands = [base](Console& console) {
    base(console);
    console.Register("tap-marker", "", [&console](const std::vector<std::string>&, std::ostream& out) {
      for (const auto& t : TouchableWorldObjects())
        if (t.object->name() == "OrvinetMarker(Clone)") {
          console.Execute("tap " + std::to_string(t.screenPoint.x) + " " + std::to_string(t.screenPoint.y), out);
          return;
        }
      out << "no marker on screen\n";
    });
    console.Register("selected", "", [](const std::vector<std::string>&, std::ostream& out) {
      auto* dino = ca::zepho::DinoSelection::_current();
      out << "selected " << (dino ? "a dinosaur" : "none") << "\n";
    });
  };
  std::string out = Run(options);
  EXPECT_TRUE(InOrder(out, {"kuvo: in the app", "selected none",
                            "tapped world object Main/Home/Globe/Earth/OrvinetMarker(Clone) at", "selected a dinosaur"}));
}

// Adds up what the gesture input reads from the fingers each frame.
class GestureTally : public engine::Behaviour {
 public:
  static inline float pinch = 1, twist = 0;
  static inline engine::Vector2 swipe, drag;
  static inline int swipes = 0;
  void Awake() override {
    pinch = 1, twist = 0, swipes = 0, swipe = drag = {};
    _swipes = engine::touch::Gestures::onFingerSwipe().Add([](engine::touch::Finger* f) {
      ++swipes;
      swipe = f->swipeScreenDelta();
    });
  }
  void OnDestroy() override { engine::touch::Gestures::onFingerSwipe().Remove(_swipes); }
  void Update() override {
    std::vector<engine::touch::Finger*> fingers;
    for (const auto& f : engine::touch::Gestures::fingers()) fingers.push_back(f.get());
    pinch *= engine::touch::Gestures::GetPinchScale(fingers);
    twist += engine::touch::Gestures::GetTwistDegrees(fingers);
    drag += engine::touch::Gestures::GetScreenDelta(fingers);
  }

 private:
  engine::ListenerId _swipes = 0;
};

TEST_F(AppHostTest, GesturesReachTheTouchInputFrameByFrame) {
  struct Case {
    std::string command;
    std::function<void()> check;
  };
  const std::vector<Case> cases{
      {"swipe left", [] {
         EXPECT_EQ(GestureTally::swipes, 1);
         EXPECT_LT(GestureTally::swipe.x, -100.f);
         EXPECT_NEAR(GestureTally::swipe.y, 0.f, 1e-3f);
       }},
      {"swipe up", [] {
         EXPECT_EQ(GestureTally::swipes, 1);
         EXPECT_GT(GestureTally::swipe.y, 100.f);
       }},
      {"pinch 2", [] { EXPECT_NEAR(GestureTally::pinch, 2.f, 0.01f); }},
      {"twist 30", [] { EXPECT_NEAR(GestureTally::twist, 30.f, 0.5f); }},
      {"drag 100 200 600 500 0.5", [] {
         EXPECT_NEAR(GestureTally::drag.x, 500.f, 0.5f);
         EXPECT_NEAR(GestureTally::drag.y, 300.f, 0.5f);
         EXPECT_EQ(GestureTally::swipes, 0);  // too slow for a swipe
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    HostOptions options;
    options.dataFolder = root() / "data";
    options.resourcesFolder = SourceDir() / "data";
    options.fast = true;
    std::istringstream in("tally\n" + c.command + "\nquit\n");
    options.interactive = true;
    options.extraCommands = [](Console& console) {
      console.Register("tally", "", [](const std::vector<std::string>&, std::ostream&) {
        engine::GameObject::Create("Tally")->AddComponent<GestureTally>();
      });
    };
    std::ostringstream out;
    EXPECT_EQ(RunHost(options, in, out), 0);
    c.check();
  }
}

}  // namespace
}  // namespace kuvo::testing

namespace kuvo::testing {
namespace {

// The card's AR shortcuts in the running app: the lab with its dinosaur placed on the
// floor, pictured; back to the card; the photo mode with a photo stored in the album.
TEST_F(AppHostTest, TheCardsArShortcutsReachTheLabAndThePhotoModeAndItsPhotoIsStored) {
  StartBackend();
  const fs::path shot = root() / "lab.png";
  std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 401 Vobo3_Medium", "wait 8",
                                 "tap AR/Lab", "await Instructions 10", "tap Button0", "await LabWindow 30",
                                 "floor 0 -1 2", "wait 5", "screenshot " + shot.string(), "tap Back", "wait 6",
                                 "tap AR/Photo", "await Instructions 10", "tap Button0", "await DIYRWindow 30", "wait 2",
                                 "floor 0 -1 2", "wait 3", "tap Photo/Shutter", "wait 9", "quit"}));
  EXPECT_TRUE(InOrder(out, {"[Middleground] Card_Serie_Emberfall", "tapped", "AR/Lab", "[Middleground] LabWindow",
                            "floor tapped at 0 -1 2", "screenshot", "[Middleground] Card_Serie_Emberfall",
                            "AR/Photo", "[Middleground] DIYRWindow", "Photo/Shutter",
                            R"("event_name":"picture","dino_name":"Allosaur")"}));
  std::string png = engine::files::ReadAllText(shot);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  engine::NativeGallery::WaitForPendingSaves();
  int photos = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(root() / "data" / engine::NativeGallery::FOLDER / "Kuvo", ec))
    photos += e.path().extension() == ".png";
  EXPECT_EQ(photos, 1) << out;
}

}  // namespace
}  // namespace kuvo::testing
