// The Orvinet game from the host's prompt, end to end: opened from a mission dinosaur's globe
// marker, driven to the trail's end with `steer` and its tap timing hit with `tap` (a win:
// the trophy is in the unlock file) or
// left to run out of energy (a loss: nothing stored); both leave with Quit for a menu shell
// that takes taps again. A scanned vehicle toy opens the game's set-up too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/orvinet/end_sequence.h"
#include "games/orvinet/trail_end.h"
#include "tests/tools/app_host_fixture.h"
#include "tests/tools/game_players.h"
#include "tools/kuvo/screen_input.h"

namespace kuvo::testing {
namespace {

namespace orvinet = ca::zepho::orvinet;

// The opening every walk shares: the marker, its popup and download, the instructions
// skipped (the marker's dinosaur is selected), the world generated and the start pressed.
const std::vector<std::string> kOpen{"wait 2",       "orvinet",   "await OrvinetInstructions 60", "tap Skip",
                                     "await OrvinetStart 60", "wait 1", "tap Start", "wait 1"};

class OrvinetWalkTest : public AppHostFixture {
 protected:
  // The players' commands: `seed N` fixes the world the next scene generates, `drive SECONDS`
  // steers toward the trail until the run ends, `tap-in-time` hits the end's tap timing.
  HostOptions WithDriver(const std::vector<std::string>& script) { return Options(script, players::Register); }
  // The stored trophy of every Orvinet dinosaur in the unlock file.
  std::vector<int> StoredTrophies() {
    std::vector<int> trophies;
    for (const auto& [name, trophy] : players::StoredUnlockField(root() / "data", "_trophy")) trophies.push_back(trophy);
    return trophies;
  }
};

TEST_F(OrvinetWalkTest, ARunSteeredToTheTrailEndIsWonItsTrophyStoredAndQuitLeadsHome) {
  StartBackend();
  // One world every run, seeded as the scene loads.
  std::vector<std::string> script = kOpen;
  script.insert(std::find(script.begin(), script.end(), "tap Skip"), "seed 2");
  for (const char* line : {"drive 300", "orvinet status", "await OrvinetQTE 30", "tap-in-time", "await OrvinetEndWindow 30", "wait 1", "tap Quit",
                           "await shell 60", "tap Footer/Scan", "await ScanWindow 30", "quit"})
    script.push_back(line);
  std::string out = Run(WithDriver(script));
  EXPECT_TRUE(InOrder(out, {"opening the Orvinet game with", "\nshown: OrvinetInstructions", "orvinet: waiting, energy 40/40",
                            "\nshown: OrvinetStart", "orvinet: playing", "orvinet: won", "driven",
                            "the marker is in the zone: tap now", "tapped the bar",
                            "\nshown: OrvinetEndWindow", "tapped ca.zepho.ui.UI/Popup/OrvinetEndWindow(Clone)/Quit",
                            "\nshown: shell", "\nshown: ScanWindow"}));
  auto trophies = StoredTrophies();
  ASSERT_EQ(trophies.size(), 1u) << out;
  EXPECT_GE(trophies[0], 1);
}

TEST_F(OrvinetWalkTest, ARunLeftToItselfRunsOutOfEnergyIsLostAndStoresNothing) {
  StartBackend();
  std::vector<std::string> script = kOpen;
  // Held in reverse the truck never reaches the end; the keeper keeps putting it back.
  engine::Random::InitState(2);
  for (const char* line : {"throttle -1", "await OrvinetEndWindow 200", "orvinet status", "wait 1", "tap Quit",
                           "await shell 60", "tap Footer/Scan", "await ScanWindow 30", "quit"})
    script.push_back(line);
  std::string out = Run(Options(script));
  EXPECT_TRUE(InOrder(out, {"\nshown: OrvinetStart", "orvinet: playing", "throttle -1", "orvinet: lost, energy 0/40",
                            "\nshown: OrvinetEndWindow", "tapped ca.zepho.ui.UI/Popup/OrvinetEndWindow(Clone)/Quit",
                            "\nshown: shell", "\nshown: ScanWindow"}));
  EXPECT_TRUE(StoredTrophies().empty()) << out;
}

TEST_F(OrvinetWalkTest, AScannedVehicleToyOpensTheSetUpAndItsBackLeadsToTheMenu) {
  StartBackend();
  std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 450 Vobo3_Medium",
                                 "await OrvinetInstructions 60", "wait 1", "windows", "back", "await shell 60", "quit"}));
  EXPECT_TRUE(InOrder(out, {"\nshown: ScanWindow", "marker 450 (Vobo3_Medium) in view", "[Loading] OrvinetLoading",
                            "\nshown: OrvinetInstructions", "Background: SetupOrvinet", "\nshown: shell"}));
}

}  // namespace
}  // namespace kuvo::testing
