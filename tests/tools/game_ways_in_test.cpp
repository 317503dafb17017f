// Every way into the mini-games in the running app, through the app host in-process with the
// sample content: the games tab, the globe's markers, a dinosaur card's shortcuts, the
// runner's help topic, and a toy's marker in the scan view or in a game set-up's own scan
// view. Each reaches the game's first window; leaving the game returns to where the user came
// from, upright, with nothing of the game left behind and the menu shell taking taps.
#include <string>
#include <vector>

#include "platform/device/screen.h"
#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

class GameWaysInTest : public AppHostFixture {
 protected:
  void SetUp() override {
    AppHostFixture::SetUp();
    StartBackend();
  }

  // The host's options, with "screen": how the screen stands now.
  HostOptions WithScreen(const std::vector<std::string>& script) {
    auto options = Options(script);
    auto base = options.extraCommands;
    options.extraCommands = [base](Console& console) {
      base(console);
      console.Register("screen", "", [](const std::vector<std::string>&, std::ostream& out) {
        const bool landscape = engine::device::Screen::width() > engine::device::Screen::height();
        out << "screen " << (landscape ? "landscape" : "portrait") << "\n";
      });
    };
    return options;
  }
};

// What the layers show once the user is back (as "windows" prints them, Background to Loading).
struct Place {
  const char* name;
  std::vector<std::string> layers;
  const char* otherFooter;  // a footer button that is not this place's
  const char* otherWindow;  // the window it opens
};

std::string Layers(const Place& place) {
  static const char* const kLayers[] = {"Background", "Middleground", "Foreground", "HUD", "Popup", "Loading"};
  std::string out;
  for (std::size_t i = 0; i < place.layers.size(); ++i)
    out += std::string("  ") + kLayers[i] + ": " + place.layers[i] + "\n";
  return out;
}

const Place kHome{"home", {"-", "HomeWindow", "-", "MenuHUD", "-", "-"}, "Footer/Games", "GamesWindow"};
const Place kGames{"games tab", {"MenuBackground", "-", "GamesWindow", "MenuHUD", "-", "-"}, "Footer/Home", "HomeWindow"};
const Place kCollection{"collection", {"MenuBackground", "-", "Collection", "MenuHUD", "-", "-"}, "Footer/Home",
                        "HomeWindow"};
const Place kScan{"scan view", {"-", "-", "-", "MenuHUD", "-", "ScanWindow"}, "Footer/Home", "HomeWindow"};

// The steps into each game's first window from each place, and out of it again.
const std::vector<std::string> kGamesTab{"tap Footer/Games", "await GamesWindow 30"};
const std::vector<std::string> kOrvinetCard{"tap Footer/Collection", "await Collection 30",
                                            "tap Content/Orvinet/Locked/DinoIcon(Clone)[1]",
                                            "await Card_Serie_Orvinet 60"};
const std::vector<std::string> kLeaveSetup{"back"};
// From the care game's set-up, past its instructions, to its scan view.
const std::vector<std::string> kCareScanView{"await NurturingInstructions 60", "wait 1", "tap Skip", "tap Scan",
                                             "await NurturingScan 60"};
const std::vector<std::string> kLeaveRunner{"back", "tap Quit"};

struct WayIn {
  const char* name;
  const Place& from;
  std::vector<std::string> before;  // to the way in
  std::vector<std::string> enter;   // through it
  const char* firstWindow;
  const char* orientation;  // while the game is on
  std::vector<std::string> leave;
};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(GameWaysInTest, EveryWayInReachesItsGameAndLeavingReturnsWhereTheUserCameFrom) {
  const std::vector<WayIn> ways{
      {"games tab, runner", kGames, kGamesTab, {"tap List/Runner"}, "GameStart", "portrait", kLeaveRunner},
      {"games tab, nurturing", kGames, kGamesTab, {"tap List/Nurturing"}, "SetupNurturing", "landscape", kLeaveSetup},
      {"games tab, truck game", kGames, kGamesTab, {"tap List/Orvinet"}, "SetupOrvinet", "landscape", kLeaveSetup},
      {"games tab, soundscape", kGames, kGamesTab, {"tap List/SoundScape"}, "SoundScapeInstruction", "landscape",
       kLeaveSetup},
      {"globe, nurturing access",
       kHome,
       {"await-touch NurturingAcces(Clone)"},
       {"tap NurturingAcces(Clone)", "tap Panel/Buttons/Button0"},
       "SetupNurturing",
       "landscape",
       kLeaveSetup},
      {"globe, runner access",
       kHome,
       {"await-touch RunnerAcces(Clone)"},
       {"tap RunnerAcces(Clone)", "tap Panel/Buttons/Button0"},
       "GameStart",
       "portrait",
       kLeaveRunner},
      {"globe, mission dinosaur",
       kHome,
       {"await-touch OrvinetMarker(Clone)"},
       {"tap OrvinetMarker(Clone)", "tap Continue"},
       "SetupOrvinet",
       "landscape",
       kLeaveSetup},
      {"card, truck game", kCollection, kOrvinetCard, {"tap Games/Orvinet", "tap Panel/Buttons/Button0"},
       "SetupOrvinet", "landscape", kLeaveSetup},
      {"card, nurturing", kCollection, kOrvinetCard, {"tap Games/Nurturing", "tap Panel/Buttons/Button0"},
       "SetupNurturing", "landscape", kLeaveSetup},
      {"help, runner topic",
       kHome,
       {"tap Header/Settings", "tap Help", "tap Main/Games", "tap Games/Runner", "tap Panel/Next", "tap Panel/Next"},
       {"tap Panel/Buttons/Button0"},
       "GameStart",
       "portrait",
       kLeaveRunner},
      {"care set-up's scan view, toy",
       kGames,
       Join(Join(kGamesTab, {"tap List/Nurturing"}), kCareScanView),
       {"scan 450 Vobo3_Medium"},
       "SetupOrvinet",
       "landscape",
       Join({"scan none"}, kLeaveSetup)},
      {"globe, then the care set-up's scan view, toy",
       kHome,
       Join({"await-touch NurturingAcces(Clone)", "tap NurturingAcces(Clone)", "tap Panel/Buttons/Button0"},
            kCareScanView),
       {"scan 450 Vobo3_Medium"},
       "SetupOrvinet",
       "landscape",
       Join({"scan none"}, kLeaveSetup)},
      {"scan view, toy",
       kScan,
       {"tap Footer/Scan", "await ScanWindow 60"},
       {"scan 450 Vobo3_Medium"},
       "SetupOrvinet",
       "landscape",
       Join({"scan none"}, kLeaveSetup)},
  };
  for (const WayIn& way : ways) {
    SCOPED_TRACE(way.name);
    std::vector<std::string> script = NewsClosedFirst({"wait 2"});
    script = Join(Join(script, way.before), way.enter);
    script = Join(script, {std::string("await ") + way.firstWindow + " 60", "wait 2", "screen"});
    script = Join(script, way.leave);
    script = Join(script, {"await shell 60", "wait 2", "windows", "screen", std::string("tap ") + way.from.otherFooter,
                           std::string("await ") + way.from.otherWindow + " 30", "quit"});
    std::string out = Run(WithScreen(script));
    EXPECT_TRUE(InOrder(out, {std::string("\nshown: ") + way.firstWindow, std::string("screen ") + way.orientation,
                              "\nshown: shell", Layers(way.from), "screen portrait",
                              std::string("tapped ca.zepho.ui.UI/HUD/MenuHUD(Clone)/") + way.from.otherFooter,
                              std::string("\nshown: ") + way.from.otherWindow}))
        << "back at the " << way.from.name << "?\n"
        << out;
  }
}

// A mission dinosaur's globe marker opens the truck game with that dinosaur: past the
// instructions the run starts without the picker.
TEST_F(GameWaysInTest, AMissionDinosaursMarkerStartsTheTruckGameWithItsDinosaur) {
  std::string out = Run(Options(NewsClosedFirst({"wait 2", "await-touch OrvinetMarker(Clone)", "tap OrvinetMarker(Clone)",
                                 "tap Continue", "await OrvinetInstructions 60", "wait 1", "tap Skip",
                                 "await OrvinetStart 200", "windows", "quit"})));
  // Straight from the instructions to the dinosaur's download: no picker in between.
  EXPECT_TRUE(InOrder(out, {"in reach: Main/Home/Globe/Earth/OrvinetMarker(Clone)", "[Popup] OrvinetShortcutPopup",
                            "\nshown: OrvinetInstructions", "OrvinetInstructions(Clone)/Skip\n  [Popup] AssetDownload",
                            "\nshown: OrvinetStart", "Popup: OrvinetStart"}))
      << out;
}

// The truck game from the games tab with a dinosaur from its picker, driven to a win with the
// host's players: the end window's Quit, tapped while the throttle is still held, leads
// back to the games tab.
TEST_F(GameWaysInTest, QuitAfterATruckGameWonFromTheGamesTabReturnsToTheTab) {
  auto options = WithScreen(Join(Join(NewsClosedFirst({"wait 2"}), kGamesTab), {"tap List/Orvinet", "await SetupOrvinet 60", "seed 2", "wait 2",
                                             "tap Skip", "wait 2", "tap Grid/DinoIcon(Clone)[0]",
                                             "await OrvinetStart 200", "wait 1", "tap Start", "wait 1", "drive 300",
                                             "await OrvinetQTE 30", "tap-in-time", "await OrvinetEndWindow 30",
                                             "wait 1", "tap Quit", "await shell 60", "wait 2", "windows", "screen",
                                             "tap Footer/Home", "await HomeWindow 30", "quit"}));
  std::string out = Run(options);
  EXPECT_TRUE(InOrder(out, {"\nshown: SetupOrvinet", "orvinet: won", "\nshown: OrvinetEndWindow",
                            "tapped ca.zepho.ui.UI/Popup/OrvinetEndWindow(Clone)/Quit", "\nshown: shell",
                            Layers(kGames), "screen portrait", "tapped ca.zepho.ui.UI/HUD/MenuHUD(Clone)/Footer/Home",
                            "\nshown: HomeWindow"}))
      << out;
}

}  // namespace
}  // namespace kuvo::testing
