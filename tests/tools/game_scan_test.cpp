// The scan view inside a mini-game, through the app host in-process: a dinosaur scanned from
// a game's set-up is unlocked and shown in its paddock, a film-line dinosaur leads back to
// the set-up (except in the soundscape game), a toy opens its own game, and the scan
// window's back and the soundscape's quit popup lead back into the game.
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

using Lines = std::vector<std::string>;

enum class Game { Nurturing, Orvinet, Soundscape };

// From the games tab into the game's set-up, then its "Scan" button: the care and Orvinet
// set-ups offer it on the picker (after the instructions' Skip), the soundscape on its
// instructions.
Lines IntoTheGamesScan(Game game) {
  Lines script{"tap Footer/Games", "await GamesWindow 30"};
  switch (game) {
    case Game::Nurturing:
      script.insert(script.end(), {"tap List/Nurturing", "await SetupNurturing 120", "wait 2", "tap Skip", "wait 2",
                                   "tap Scan", "await NurturingScan 60"});
      break;
    case Game::Orvinet:
      script.insert(script.end(), {"tap List/Orvinet", "await SetupOrvinet 120", "wait 2", "tap Skip", "wait 2",
                                   "tap Scan", "await OrvinetScan 60"});
      break;
    case Game::Soundscape:
      script.insert(script.end(),
                    {"tap List/SoundScape", "await SoundScapeInstruction 60", "tap Scan", "await SSScanWindow 60"});
      break;
  }
  return script;
}

Lines Then(Lines script, const Lines& more) {
  script.insert(script.end(), more.begin(), more.end());
  script.push_back("quit");
  return script;
}

// A walk from a game's scan window on, and what it prints, in this order.
struct Case {
  const char* name;
  Game game;
  Lines after;
  Lines expected;
};

class GameScanTest : public AppHostFixture {
 protected:
  void SetUp() override {
    AppHostFixture::SetUp();
    StartBackend();
  }

  // A run of `script` from an empty data folder of its own: nothing unlocked by an earlier
  // run.
  HostOptions FreshRun(const Lines& script, int run) {
    HostOptions options = Options(script);
    options.dataFolder = root() / ("data-" + std::to_string(run));
    return options;
  }

  // Each case from an empty data folder; nothing on the way logs an error.
  void Check(const std::vector<Case>& cases) {
    int run = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      engine::LogCapture log;
      std::string out = Run(FreshRun(Then(IntoTheGamesScan(c.game), c.after), ++run));
      EXPECT_TRUE(InOrder(out, c.expected));
      EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << out;
    }
  }
};

TEST_F(GameScanTest, AMarkerScannedFromAGamesSetUpLeadsToItsPaddockItsSetUpOrItsToysGame) {
  Check({
      // Unlocked and downloaded, then its card over its paddock; the shell comes back
      // without pressing its button again, so the games tab does not open over the card.
      {"a current-line dinosaur in the care game",
       Game::Nurturing,
       {"scan 201 Vobo22_Medium", "await Card_Serie_Wildmere 120", "wait 2", "windows"},
       {"\nshown: NurturingScan", R"("event_name":"scan","dino_name":"Raptorix","vumark_id":"M201","status":"complete")",
        "[Loading] NurturingLoading", "[HUD] MenuHUD", "[Middleground] Card_Serie_Wildmere",
        "\nshown: Card_Serie_Wildmere", "Background: -", "Middleground: Card_Serie_Wildmere", "Foreground: -",
        "HUD: MenuHUD", "Loading: -"}},
      {"an Orvinet dinosaur in the Orvinet game",
       Game::Orvinet,
       {"scan 101 Vobo22_Medium", "await Card_Serie_Orvinet 120", "wait 2", "windows"},
       {"\nshown: OrvinetScan", R"("event_name":"scan","dino_name":"Velorap")", "[Loading] OrvinetLoading",
        "[HUD] MenuHUD", "\nshown: Card_Serie_Orvinet", "Background: -", "Middleground: Card_Serie_Orvinet",
        "Foreground: -", "HUD: MenuHUD", "Loading: -"}},
      // The film line goes back to the set-up's picker, unlocked: a second scan finds it owned.
      {"a film-line dinosaur in the care game",
       Game::Nurturing,
       {"scan 401 Vobo3_Medium", "wait 6", "windows", "scan none", "tap Scan", "await NurturingScan 60",
        "scan 401 Vobo3_Medium", "wait 6", "windows"},
       {R"("vumark_id":"M401","status":"complete")", "[Loading] NurturingLoading",
        "[Foreground] NurturingDinoSelection", "Background: SetupNurturing", "Foreground: NurturingDinoSelection",
        "HUD: -", "Loading: -", "\nshown: NurturingScan", R"("vumark_id":"M401","status":"already_owned")",
        "[Foreground] NurturingDinoSelection", "Background: SetupNurturing"}},
      // In the soundscape game every dinosaur goes to its paddock.
      {"a film-line dinosaur in the soundscape game",
       Game::Soundscape,
       {"scan 401 Vobo3_Medium", "await Card_Serie_Emberfall 120", "wait 2", "windows"},
       {"\nshown: SSScanWindow", R"("vumark_id":"M401","status":"complete")", "[Loading] SoundScapeLoading",
        "\nshown: Card_Serie_Emberfall", "Middleground: Card_Serie_Emberfall", "Foreground: -", "HUD: MenuHUD",
        "Loading: -"}},
      {"the vehicle toy in the care game",
       Game::Nurturing,
       {"scan 450 Vobo3_Medium", "await SetupOrvinet 60", "wait 2", "windows"},
       {"marker 450", "[Loading] OrvinetLoading", "[Background] SetupOrvinet", "[Foreground] OrvinetDinoSelection",
        "\nshown: SetupOrvinet", "Background: SetupOrvinet", "Middleground: OrvinetInstructions"}},
  });
}

TEST_F(GameScanTest, TheScanWindowsBackGoesThroughTheLoadingWindowIntoTheGame) {
  Check({
      // The picker first; its own back then shows the instructions again.
      {"the care game's, by its button and by the back key",
       Game::Nurturing,
       {"tap Back", "wait 3", "windows", "tap Scan", "await NurturingScan 60", "back", "wait 3", "windows",
        "tap Back", "wait 2", "inspect NurturingInstructions"},
       {"[Loading] NurturingLoading", "[Foreground] NurturingDinoSelection", "Background: SetupNurturing",
        "Foreground: NurturingDinoSelection", "Loading: -", "\nshown: NurturingScan", "[Loading] NurturingLoading",
        "Foreground: NurturingDinoSelection", "Loading: -", "text Page0/Text", "tap  Skip"}},
      // The instructions from their first page, with the forward arrow.
      {"the soundscape's",
       Game::Soundscape,
       {"tap Back", "wait 3", "windows", "inspect SoundScapeInstruction"},
       {"[Loading] SoundScapeLoading", "[Foreground] SoundScapeInstruction", "Foreground: SoundScapeInstruction",
        "Loading: -", "text Page0/Text", "tap  ForwardArrow"}},
  });
}

TEST_F(GameScanTest, TheSoundscapesQuitPopupEndsTheVisitAndGoesBackToTheInstructions) {
  engine::LogCapture log;
  std::string out = Run(Options({"tap Footer/Games", "await GamesWindow 30", "tap List/SoundScape",
                                 "await SoundScapeInstruction 60", "tap Skip", "wait 1", "tap Jungle",
                                 "await SoundScape 30", "tap Quit", "await SSQuit 10", "tap No", "wait 1", "windows",
                                 "tap Quit", "await SSQuit 10", "tap Yes", "wait 3", "windows",
                                 "inspect SoundScapeInstruction", "tap Skip", "wait 1", "tap Jungle",
                                 "await SoundScape 30", "tap Quit", "await SSQuit 10", "back", "wait 3", "windows",
                                 "quit"}));
  // Leaving ends the visit and opens the instructions from their first page.
  const std::vector<std::string> left{R"("event_name":"game_end","event_info":"soundscape")",
                                      "[Loading] SoundScapeLoading", "[Foreground] SoundScapeInstruction",
                                      "[Popup] -", "Foreground: SoundScapeInstruction", "Popup: -", "Loading: -"};
  std::vector<std::string> expected{// "No" keeps the game.
                                    "[Popup] SSQuit", "tap No", "[Popup] -", "Foreground: SoundScape\n", "Popup: -",
                                    "[Popup] SSQuit", "tap Yes"};
  expected.insert(expected.end(), left.begin(), left.end());
  expected.insert(expected.end(), {"text Page0/Text", "tap  ForwardArrow",
                                   // The back key leaves too.
                                   "[Popup] SSQuit", "> back"});
  expected.insert(expected.end(), left.begin(), left.end());
  EXPECT_TRUE(InOrder(out, expected)) << out;
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << out;
}

}  // namespace
}  // namespace kuvo::testing
