// The app host's main job end to end, in-process: the local backend on loopback with the
// sample channels and the packed sample content, and the host run from a script.
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/selection/dino_selection.h"
#include "platform/engine/object.h"
#include "platform/touch/gestures.h"
#include "tests/tools/app_host_fixture.h"
#include "tools/kuvo/screen_input.h"
#include "platform/render/picture/gallery.h"

namespace kuvo::testing {
namespace {

// Both runs use the same data folder: Options gives each run a new numbered script file but the
// same root()/data, so the second run starts with what the first one stored.
TEST_F(AppHostTest, FirstRunEntersTheMenuShellAndASecondRunStartsFromTheCache) {
  StartBackend();
  int code = -1;
  std::string first = Run(Options({"windows", "tap Footer/Collection", "back", "windows", "quit"}), &code);
  EXPECT_EQ(code, 0);
  // InOrder looks for each text after the end of the previous match, so the two "HUD: MenuHUD"
  // entries need two separate prints: one from the windows command before the tap and one from the
  // windows command after back.
  std::vector<std::string> expected = kSteps;
  for (const char* t : {"[OverLoading] ARWarning", "answering ARWarning: Continue", "[HUD] MenuHUD", "kuvo: in the app",
                        "HUD: MenuHUD", "tapped ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Footer/Collection", "back",
                        "HUD: MenuHUD"})
    expected.push_back(t);
  EXPECT_TRUE(InOrder(first, expected));
  // The map goes from file path to last write time. Comparing the whole map after the second run
  // therefore catches a file that was rewritten with the same content, as well as one added or
  // removed.
  auto cached = CachedStartupBundles();
  // This is an ASSERT because an empty map would equal another empty map, and the comparison after
  // the second run would then pass without proving anything.
  ASSERT_EQ(cached.size(), 3u) << first;

  std::string second = Run(Options({"quit"}), &code);
  EXPECT_EQ(code, 0);
  // Just the first and last steps are checked here, which is enough to show that the start-up ran
  // through; the file times show that it stored nothing new.
  EXPECT_TRUE(InOrder(second, {kSteps.front(), kSteps.back(), "kuvo: in the app"}));
  // Nothing of the start-up was fetched again.
  EXPECT_EQ(CachedStartupBundles(), cached);
}

// Two runs in one process, each against a local backend with an authority of its own on
// the same ports: each run trusts only its backend's roots, and both fetch the CMS files
// and download their content (nothing kept from the first run's connections or roots).
TEST_F(AppHostTest, TwoRunsAgainstBackendsOfTheirOwnAuthorityBothDownload) {
  std::string authorities[2];
  // Each pass clears both folders, starts a backend, runs the host and stops the backend. The
  // ports come from SetUp and stay the same, so the two passes differ in their authority and not
  // in their address.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    std::error_code ec;
    // Without the old state folder the backend has no earlier authority to reuse. This has to
    // happen before StartBackend, and with the previous pass's backend already stopped.
    fs::remove_all(root() / "state", ec);
    // The cache goes too; otherwise the second pass could start from the first pass's bundles and
    // never show that it can download over the new authority.
    fs::remove_all(root() / "data", ec);
    StartBackend();
    // Read after StartBackend, since the folder was just emptied, and kept as text because the
    // next pass deletes the file.
    authorities[run] = engine::files::ReadAllText(root() / "state" / "ca.pem");
    std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 201 Vobo22_Medium",
                                   "await Card_Serie_Wildmere 60", "quit"}));
    EXPECT_TRUE(InOrder(out, {kSteps[1], kSteps.back(), "kuvo: in the app", "marker 201",
                              "[Middleground] Card_Serie_Wildmere"}));
    // The data folder was empty when the pass began, so three files here mean that this pass
    // downloaded them.
    EXPECT_EQ(CachedStartupBundles().size(), 3u) << out;
    StopBackend();
  }
  // Guards the test itself: with the same authority in both passes, the second could succeed on
  // roots left over from the first.
  EXPECT_NE(authorities[0], authorities[1]);
}

TEST_F(AppHostTest, WithTheBackendDownTheCmsPopupWaitsAndItsRetryRecoversOnceTheBackendIsBack) {
  // The backend's authority exists (a client has been told to trust it), but it is down.
  StartBackend();
  // Destroying the server leaves state/ca.pem on disk, and Options hands that path to the host.
  // The backend-up command later starts a new server on the same state folder and port, so the
  // host can reach it without new settings.
  StopBackend();
  // The order matters: windows shows the popup while the backend is still down, backend-up must
  // finish before Retry is tapped, and await then gives the start-up up to 120 seconds to reach
  // the shell.
  std::string out = Run(Options({"windows", "backend-up", "tap Retry", "await shell 120", "windows", "quit"}));
  // Step 3 is expected after "tapped", so the start-up must have stayed at the CMS fetch until the
  // retry. The newline in "\nshown: shell" ties the match to the start of a line.
  EXPECT_TRUE(InOrder(out, {kSteps[1], "[OverLoading] FetchCMSError", "the start-up waits at FetchCMSError",
                            "OverLoading: FetchCMSError", "backend up", "tapped", kSteps[2], kSteps.back(),
                            "\nshown: shell", "HUD: MenuHUD"}));
}

TEST_F(AppHostTest, WithNoNetworkTheNoInternetPopupWaitsUntilTheNetworkIsBack) {
  StartBackend();
  // The backend runs for the whole test, so the network setting alone holds the start-up back. The
  // script turns the network to wifi first and taps Retry second, because the popup waits for that
  // tap.
  auto options = Options({"network wifi", "tap Retry", "await shell 120", "quit"});
  options.network = "none";
  std::string out = Run(options);
  EXPECT_TRUE(InOrder(out, {kSteps[1], "[OverLoading] NoInternet", "the start-up waits at NoInternet",
                            "network wifi", "tapped", kSteps.back(), "\nshown: shell"}));
}

TEST_F(AppHostTest, OnMobileDataTheWifiWarningIsAnsweredAsTold) {
  StartBackend();
  struct Case {
    std::string warnings;
    std::vector<std::string> expected;
  };
  // With accept and decline the host answers both warnings itself and says so. With ask it leaves
  // them open, and the script's own taps have to close them.
  const std::vector<Case> cases{
      {"accept", {"[OverLoading] WifiWarning: You are on mobile data", "answering WifiWarning: Accept",
                  "answering ARWarning: Continue", "kuvo: in the app"}},
      {"decline", {"[OverLoading] WifiWarning", "answering WifiWarning: Decline", "answering ARWarning: Continue",
                   "kuvo: in the app"}},
      // Left to the prompt: the warning is still shown when the commands start.
      {"ask", {"[OverLoading] WifiWarning", "OverLoading: WifiWarning", "tapped", "[OverLoading] ARWarning",
               "tapped", "\nshown: shell"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warnings);
    std::error_code ec;
    // Each case needs an empty data folder, since content kept from the case before could leave
    // nothing to warn about.
    fs::remove_all(root() / "data", ec);
    // One script serves all three cases. Under accept and decline the warnings are gone before the
    // commands start, so the two taps find nothing to press.
    auto options = Options({"windows", "tap Accept", "tap Continue", "await shell 60", "quit"});
    options.network = "mobile";
    options.warnings = c.warnings;
    std::string out = Run(options);
    EXPECT_TRUE(InOrder(out, c.expected));
    // "tapped" is printed when a tap lands, so its absence shows that the host's answers closed
    // the popups and the script's taps did not.
    if (c.warnings != "ask") {
      EXPECT_EQ(out.find("tapped"), std::string::npos) << out;
    }
  }
}

TEST_F(AppHostTest, AMarkerSeenFromTheScanViewUnlocksItsDinosaurAndOpensItsCard) {
  StartBackend();
  // The marker number 201 comes back in the analytics event as vumark_id "M201". The wait of 60
  // leaves time for the dinosaur's download before quit ends the run.
  std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 201 Vobo22_Medium", "wait 60", "quit"}));
  EXPECT_TRUE(InOrder(out, {"kuvo: in the app", "tapped ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Footer/Scan",
                            "\nshown: ScanWindow", "marker 201 (Vobo22_Medium) in view",
                            R"("event_name":"scan","dino_name":"Raptorix","vumark_id":"M201")",
                            // Downloaded, its paddock loaded, its card over it.
                            "[Middleground] Card_Serie_Wildmere"}));
}

TEST_F(AppHostTest, BadOptionsAreRefusedBeforeAnythingRuns) {
  // Each round spoils one option and leaves the others as Options set them. The conditional below
  // picks the field to overwrite, for example camera becomes "perhaps". No backend is started, as
  // the host must refuse before it needs one.
  for (auto [field, value] : std::vector<std::pair<std::string, std::string>>{
           {"warnings", "maybe"}, {"network", "5g"}, {"camera", "perhaps"}}) {
    auto options = Options({"quit"});
    (field == "warnings" ? options.warnings : field == "network" ? options.network : options.camera) = value;
    int code = -1;
    std::string out = Run(options, &code);
    // Exit code 2 is the refusal, as opposed to the 0 that the other tests expect from a finished
    // run.
    EXPECT_EQ(code, 2) << field;
    // The message has to quote the refused value, such as '5g', so the user can see which option
    // to change.
    EXPECT_NE(out.find("'" + value + "'"), std::string::npos) << out;
    // The folder is never created or removed by the test, so it must still be absent after every
    // round; a refusal that came too late would leave it behind.
    EXPECT_FALSE(fs::exists(root() / "data")) << field;
  }
}

TEST_F(AppHostTest, ATapSaysWhatReceivedItAndTouchesNothingWhenSomethingElseWould) {
  StartBackend();
  // The news popup is closed first because it would lie over the home view and change what covers
  // Skip. The windows command after the two refused taps shows that HomeWindow is still the view
  // in place.
  std::string out = Run(Options(NewsClosedFirst({"tap Skip", "tap Footer", "windows", "tap Footer/Video", "tap Footer/Scan", "quit"})));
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
  // The refusal message names "Header/Wishlist;" without a bracket, so it does not match here.
  // "Wishlist(" would appear if the covering button or its window had reacted to the tap.
  EXPECT_EQ(out.find("Wishlist("), std::string::npos) << out;
}

TEST_F(AppHostTest, ATapOnAGlobeMarkersScreenPointReachesTheMarker) {
  StartBackend();
  // The Orvinet marker's tap selects the dinosaur it stands for.
  auto options = Options(NewsClosedFirst({"wait 2", "selected", "tap-marker", "selected", "quit"}));
  // Keeps the commands that Options registered, backend-up among them. The assignment below
  // replaces the whole function, so the new one has to call the old one first.
  auto base = options.extraCommands;
  options.extraCommands = [base](Console& console) {
    base(console);
    // The marker's place on screen is known only while the app runs, so the script cannot hold
    // fixed numbers. The handler keeps a reference to the console in which it is registered, and
    // uses it to run a second command.
    console.Register("tap-marker", "", [&console](const std::vector<std::string>&, std::ostream& out) {
      for (const auto& t : TouchableWorldObjects())
        if (t.object->name() == "OrvinetMarker(Clone)") {
          // Goes through the ordinary "tap X Y" command instead of calling the marker, so the test
          // covers the whole way from a screen point to the object that receives it.
          console.Execute("tap " + std::to_string(t.screenPoint.x) + " " + std::to_string(t.screenPoint.y), out);
          return;
        }
      // Reached when no touchable object has the marker's name; the expected "tapped world object"
      // line is then missing and the printed output tells why.
      out << "no marker on screen\n";
    });
    // Run before and after the tap: "none" first proves that the selection came from the tap and
    // was not there from the start.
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
  // Static, so that a case can read the totals after RunHost has returned and the component is
  // gone. The pinch is a product and starts at 1; the twist is a sum and starts at 0.
  static inline float pinch = 1, twist = 0;
  static inline engine::Vector2 swipe, drag;
  static inline int swipes = 0;
  void Awake() override {
    // The cases share these statics within one process, so each new tally starts from neutral
    // values; otherwise the second swipe case would begin with a count of 1.
    pinch = 1, twist = 0, swipes = 0, swipe = drag = {};
    // The lambda captures nothing and writes to the statics alone. It keeps the last swipe's delta
    // next to the count, so the count of 1 in the checks also tells that the delta belongs to that
    // one swipe.
    _swipes = engine::touch::Gestures::onFingerSwipe().Add([](engine::touch::Finger* f) {
      ++swipes;
      swipe = f->swipeScreenDelta();
    });
  }
  // The listener is registered outside this object, so it has to be removed by hand; one left
  // behind could count the next case's swipe a second time.
  void OnDestroy() override { engine::touch::Gestures::onFingerSwipe().Remove(_swipes); }
  void Update() override {
    std::vector<engine::touch::Finger*> fingers;
    // The gesture functions take plain pointers, so the list is rebuilt from the current fingers
    // on each update and nothing is held across frames.
    for (const auto& f : engine::touch::Gestures::fingers()) fingers.push_back(f.get());
    // Scales of successive frames multiply, while angles and distances add: frames of 1.25 and 1.6
    // make a pinch of 2, and twists of 10 and 20 degrees make 30.
    pinch *= engine::touch::Gestures::GetPinchScale(fingers);
    twist += engine::touch::Gestures::GetTwistDegrees(fingers);
    drag += engine::touch::Gestures::GetScreenDelta(fingers);
  }

 private:
  // The id that Add returned, needed by OnDestroy to remove this listener; the number of swipes is
  // in the static swipes.
  engine::ListenerId _swipes = 0;
};

TEST_F(AppHostTest, GesturesReachTheTouchInputFrameByFrame) {
  struct Case {
    std::string command;
    std::function<void()> check;
  };
  // Each check reads the totals left by its own command. They allow a small tolerance because the
  // values are built up from many float steps.
  const std::vector<Case> cases{
      {"swipe left", [] {
         EXPECT_EQ(GestureTally::swipes, 1);
         // Left is negative x and up is positive y. The bound of 100 asks for a clear movement
         // without fixing the length of the swipe.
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
         // The frame deltas must add up to the whole path: from x 100 to 600 is 500, and from y
         // 200 to 500 is 300.
         EXPECT_NEAR(GestureTally::drag.x, 500.f, 0.5f);
         EXPECT_NEAR(GestureTally::drag.y, 300.f, 0.5f);
         EXPECT_EQ(GestureTally::swipes, 0);  // too slow for a swipe
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // The options are filled in by hand, with no backend and no script file, since touch input is
    // all that is tested and the commands come from the input stream.
    HostOptions options;
    options.dataFolder = root() / "data";
    options.resourcesFolder = SourceDir() / "data";
    options.fast = true;
    // tally comes first, so that the component is already listening when the gesture starts. For
    // the first case the input is "tally", "swipe left", "quit", one per line.
    std::istringstream in("tally\n" + c.command + "\nquit\n");
    options.interactive = true;
    options.extraCommands = [](Console& console) {
      console.Register("tally", "", [](const std::vector<std::string>&, std::ostream&) {
        engine::GameObject::Create("Tally")->AddComponent<GestureTally>();
      });
    };
    std::ostringstream out;
    EXPECT_EQ(RunHost(options, in, out), 0);
    // Must follow RunHost, which returns after quit, when the gesture has been played to its end.
    c.check();
  }
}

TEST_F(AppHostTest, InspectListsWhatCanBeTappedAndReadOnACard) {
  StartBackend();
  // inspect is used in both forms: with a name it lists that one window, and without one it lists
  // what is on screen, including the world objects behind the card. The tap between them takes its
  // path in the form that inspect prints.
  std::string out = Run(Options({"tap Footer/Collection", "inspect Collection",
                                 "tap Content/Vantelo/Owned/DinoIcon(Clone)", "await Card_Serie_Vantelo 30",
                                 "wait 4", "inspect", "quit"}));
  // A second icon with the same path gets an index, as in DinoIcon(Clone)[1], which keeps the
  // printed paths distinct. Locked icons carry a "(locked)" mark.
  EXPECT_TRUE(InOrder(out, {"> inspect Collection", "Collection (on Foreground)",
                            // An icon by the path tap takes, named by its dinosaur.
                            "tap  Content/Vantelo/Owned/DinoIcon(Clone)  \"Amargo\"  at (",
                            "tap  Content/Vantelo/Locked/DinoIcon(Clone)[1]  \"", " (locked)\"  at (",
                            // Off screen until the list scrolls.
                            "is off screen at (",
                            "> inspect", "Card_Serie_Vantelo (on Middleground)", "text Name = \"Amargo\"",
                            "tap  Back  \"<\"  at (", "tap  Next  \">\"  at (", "tap  Scan  at (",
                            // The paddock's dinosaur behind the card can be touched.
                            "world (tap X Y, or tap by name)", "Van_M999(Clone)/Body  at ("}));
  // "tap: " with a colon opens the tap command's refusals, while the listing writes "tap" followed
  // by two spaces, so this finds failed taps and not listed ones.
  EXPECT_EQ(out.find("tap: "), std::string::npos) << out;
}

TEST_F(AppHostTest, BadCommandArgumentsGiveOneClearLineEach) {
  // Each pair is a command and the start of its answer. Some answers are cut short on purpose,
  // before a range or a list of names that the test does not fix.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"step x", "step: frames must be a whole number 0..1000000, not 'x'"},
      {"step 2000000", "step: frames must be a whole number 0..1000000, not '2000000'"},
      {"wait abc", "wait: seconds must be a number 0..86400, not 'abc'"},
      {"wait -1", "wait: seconds must be a number 0..86400, not '-1'"},
      {"await shell soon", "await: seconds must be a number"},
      {"scan -5 Vobo22_Medium", "scan: the marker number must be a whole number 0.."},
      {"scan 12a Vobo22_Medium", "scan: the marker number must be a whole number"},
      {"tap 5 y", "tap: y must be a number"},
      {"tap 100000 5", "tap: x must be a number 0.."},
      {"tap Nowhere/ToBeFound", "tap: nothing named 'Nowhere/ToBeFound' on screen (try inspect)"},
      {"swipe sideways", "swipe: swipe goes left, right, up or down, not 'sideways'"},
      {"pinch 0", "pinch: the factor must be a number 0.1..10, not '0'"},
      {"twist many", "twist: degrees must be a number"},
      {"hold 1 2", "hold: hold needs x, y and seconds"},
      {"drag 1 2 3 4 -1", "drag: seconds must be a number 0..60, not '-1'"},
      {"permission camera maybe", "permission: the answer is grant, deny, never or ask, not 'maybe'"},
      {"permission cam grant", "permission: no permission 'cam' (the short names are camera, "},
      {"network 5g", "network: the network is wifi, mobile or none, not '5g'"},
      {"inspect Nowhere", "inspect: no window or object 'Nowhere' on screen"},
      {"frobnicate", "unknown command 'frobnicate' (try help)"},
      // The short names reach the app under the permission's full name.
      {"permission camera deny", "permission android.permission.CAMERA: deny"},
  };
  HostOptions options;
  options.dataFolder = root() / "data";
  options.resourcesFolder = SourceDir() / "data";
  options.fast = true;
  options.interactive = true;
  std::string script;
  // Commands go in table order, because the answers are matched to them by position further down.
  for (const auto& c : cases) script += c.first + "\n";
  std::istringstream in(script + "quit\n");
  std::ostringstream out;
  ASSERT_EQ(RunHost(options, in, out), 0);
  // One answer per command, in order, each a single line.
  std::istringstream lines(out.str());
  std::vector<std::string> answers;
  // Turns the output into one entry per answer. Prompts end without a line break, so several can
  // stand before one answer: "kuvo> kuvo> step: ..." loses both in the inner loop.
  for (std::string line; std::getline(lines, line);) {
    while (line.rfind("kuvo> ", 0) == 0) line.erase(0, 6);
    // Lines that start with "kuvo: " are the host's own messages and not answers to a command, so
    // they are left out along with empty lines.
    if (!line.empty() && line.rfind("kuvo: ", 0) != 0) answers.push_back(line);
  }
  // Stops the test if a command gave no line or more than one; the loop below indexes answers by
  // case and would otherwise compare the wrong pairs or read past the end.
  ASSERT_EQ(answers.size(), cases.size()) << out.str();
  // rfind with position 0 can match only at the start, so this is a prefix test: the longer line
  // "await: seconds must be a number 0.." still fits its shortened entry.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(answers[i].rfind(cases[i].second, 0), 0u) << cases[i].first << " gave: " << answers[i];
}

TEST_F(AppHostTest, AnalyticsGoToTheLocalBackendsIngestWithTheDevicesLocale) {
  StartBackend();
  auto options = Options({"tap Footer/Collection", "quit"});
  // The address comes from the running server, so StartBackend has to come first; _backend is null
  // before that.
  options.analyticsUrl = _backend->IngestUrl();
  options.locale = "fr-CA";
  Run(options);
  std::string uploads;
  // Joins the uploads in the order received, so that InOrder can follow the session across several
  // uploads.
  for (const auto& upload : _backend->IngestedUploads()) uploads += upload + "\n";
  // The session's end is uploaded before the host returns.
  EXPECT_TRUE(InOrder(uploads, {R"("event_name":"session_start")", R"("location_to":"Collection")",
                                R"("event_name":"session_end")"}));
  EXPECT_NE(uploads.find(R"("locale":"fr-CA")"), std::string::npos) << uploads;
  // Finding fr-CA once would not be enough: this makes sure that no event in any upload went out
  // under en-CA.
  EXPECT_EQ(uploads.find(R"("locale":"en-CA")"), std::string::npos) << uploads;
}

TEST_F(AppHostTest, TheDeviceOptionsReachTheStartUp) {
  StartBackend();
  struct Case {
    // Changes the options after Options has filled them in, so a case states just what differs
    // from a normal run.
    std::function<void(HostOptions&)> set;
    std::vector<std::string> expected;
  };
  // In both cases the start-up stops at a popup that nobody answers. The script awaits any popup,
  // prints "shown: popup" and quits without reaching the shell.
  const std::vector<Case> cases{
      // Too little free storage for the start-up's content.
      {[](HostOptions& o) { o.freeStorageBytes = 1000; }, {"step 1/9  Min Space", "[OverLoading] NoSpaceBootstrap",
                                                           "the start-up waits at NoSpaceBootstrap", "\nshown: popup"}},
      // A warning left to the user says what it waits for, and await sees it.
      {[](HostOptions& o) {
         o.network = "mobile";
         o.warnings = "ask";
       },
       {"the start-up waits at WifiWarning (tap Accept or tap Decline)", "\nshown: popup"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.front());
    std::error_code ec;
    // Clears the data folder so that neither case starts with content stored by an earlier one,
    // which would change how much is left to download.
    fs::remove_all(root() / "data", ec);
    auto options = Options({"await popup 5", "quit"});
    c.set(options);
    EXPECT_TRUE(InOrder(Run(options), c.expected));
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
  // Outside the data folder, so the lab's screenshot cannot be mistaken for the album photo
  // counted at the end.
  const fs::path shot = root() / "lab.png";
  // The floor is tapped in both the lab and the photo mode, as each places the dinosaur anew, and
  // each shows instructions that Button0 closes first. The wait after the shutter leaves time for
  // the picture to be taken before quit.
  std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 401 Vobo3_Medium",
                                 "await Card_Serie_Emberfall 60", "tap AR/Lab", "await Instructions 10", "tap Button0",
                                 "await LabWindow 30", "floor 0 -1 2", "wait 5", "screenshot " + shot.string(),
                                 "tap Back", "wait 6", "tap AR/Photo", "await Instructions 10", "tap Button0",
                                 "await DIYRWindow 30", "wait 2", "floor 0 -1 2", "wait 3", "tap Photo/Shutter",
                                 "wait 9", "quit"}));
  // The card is expected a second time after the screenshot, which proves that Back led from the
  // lab to the card before the photo shortcut was tapped.
  EXPECT_TRUE(InOrder(out, {"[Middleground] Card_Serie_Emberfall", "tapped", "AR/Lab", "[Middleground] LabWindow",
                            "floor tapped at 0 -1 2", "screenshot", "[Middleground] Card_Serie_Emberfall",
                            "AR/Photo", "[Middleground] DIYRWindow", "Photo/Shutter",
                            R"("event_name":"picture","dino_name":"Allosaur")"}));
  std::string png = engine::files::ReadAllText(shot);
  // The eight bytes that open every PNG file. An empty file gives an empty substring, so the
  // comparison fails instead of throwing.
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // Saving to the gallery can still be under way when the host returns; counting before it ends
  // could miss the photo.
  engine::NativeGallery::WaitForPendingSaves();
  int photos = 0;
  std::error_code ec;
  // With the error code passed in, a missing album folder gives an empty loop instead of an
  // exception, and the count of 0 then fails below with the host's output.
  for (const auto& e : fs::directory_iterator(root() / "data" / engine::NativeGallery::FOLDER / "Kuvo", ec))
    photos += e.path().extension() == ".png";
  EXPECT_EQ(photos, 1) << out;
}

// The runner from the prompt: the tutorial with its swipes and the dinosaur button, a run
// to its end by losing every life, then a cage bought on the scroll map with the run's tokens.
TEST_F(AppHostTest, TheRunnerIsPlayableFromTheTutorialToTheScrollMap) {
  StartBackend();
  // Each of the three swipes answers one stop of the tutorial, and the next Tuto is awaited before
  // the next input. After DinoButton the script sends nothing more, so the runner loses its lives
  // by itself within the 400 seconds allowed for End.
  std::string out = Run(Options({"wait 2", "runner", "await GameStart 30", "tap Start", "await Tuto 60",
                                 "swipe right", "wait 1", "await Tuto 60", "swipe left", "wait 1", "await Tuto 120",
                                 "swipe up", "wait 1", "await Tuto 120", "wait 4", "await Tuto 120", "tap DinoButton",
                                 "await End 400", "runner status", "tap ScrollMap", "await ScrollMapHUD 60", "wait 2",
                                 "cage 0", "await RewardUnlock 10", "quit"}));
  // The lives must be seen falling one at a time, 3, 2, 1, 0, before End. The cage's cost and then
  // RewardUnlock show that the tokens from the run were enough to buy it.
  EXPECT_TRUE(InOrder(out, {"opening the tutorial run", "runner: 0 m, tokens 0, lives 3", "tapped", "Tuto",
                            "dinosaur ready", "tapped", "powers rampage", "lives 2", "lives 1", "lives 0", "End",
                            "tapped", "ScrollMapHUD", "cage 0 costs", "RewardUnlock"}))
      << out;
}

}  // namespace
}  // namespace kuvo::testing
