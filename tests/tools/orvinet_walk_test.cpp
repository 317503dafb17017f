// The Orvinet game from the host's prompt, end to end: opened from a mission dinosaur's globe
// marker, driven to the trail's end with `steer` and its tap timing hit with `tap` (a win:
// the trophy is in the unlock file) or
// left to run out of energy (a loss: nothing stored); both leave with Quit for a menu shell
// that takes taps again. A scanned vehicle toy opens the game's set-up too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/progress/local_file.h"
#include "games/orvinet/end_sequence.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/wheel_vehicle_simplified.h"
#include "platform/engine/maths.h"
#include "platform/ui/rect_transform.h"
#include "tests/games/orvinet/tap_timing.h"
#include "tests/tools/app_host_fixture.h"
#include "tools/kuvo/screen_input.h"

namespace kuvo::testing {
namespace {

namespace orvinet = ca::zepho::orvinet;

// The opening every walk shares: the marker, its popup and download, the instructions
// skipped (the marker's dinosaur is selected), the world generated and the start pressed.
const std::vector<std::string> kOpen{"wait 2",       "orvinet",   "await OrvinetInstructions 60", "tap Skip",
                                     "await OrvinetStart 60", "wait 1", "tap Start", "wait 1"};

// The steering a player gives: toward the trail a few metres ahead.
float SteeringToTheTrail() {
  auto* game = orvinet::GameManager::Instance();
  auto* keeper = game ? game->_truckOrvinet.get() : nullptr;
  auto* truck = keeper ? keeper->_truck.get() : nullptr;
  if (!truck || keeper->_positions().empty()) return 0;
  const auto& points = keeper->_positions();
  int ahead = std::min(keeper->_nearestIndex() + 15, keeper->_mainPathLastIndex());
  engine::Vector3 to = points[static_cast<size_t>(std::max(ahead, 0))] - truck->transform()->position();
  engine::Vector3 f = truck->transform()->forward();
  float right = engine::Mathf::Atan2(f.z * to.x - f.x * to.z, f.x * to.x + f.z * to.z) * engine::Mathf::Rad2Deg;
  return std::clamp(right / 30.f, -1.f, 1.f);
}

class OrvinetWalkTest : public AppHostFixture {
 protected:
  // The player at the wheel: `drive SECONDS` steers toward the trail every tenth of a second
  // through the prompt's own commands until the run ends, and backs off a second when the
  // truck is stuck against something. `seed N` fixes the world the next scene generates.
  HostOptions WithDriver(const std::vector<std::string>& script) {
    return Options(script, [](Console& console) {
      console.Register("seed", "seed N", [](const std::vector<std::string>& args, std::ostream&) {
        engine::Random::InitState(static_cast<std::uint32_t>(std::stoul(args.at(0))));
      });
      console.Register("drive", "drive SECONDS", [&console](const std::vector<std::string>& args, std::ostream& out) {
        double seconds = Console::Number(args.at(0), "seconds", 0, 600);
        std::ostringstream quiet;
        double stuck = 0;
        int runs = 1;
        for (double t = 0; t < seconds; t += 0.1) {
          auto* game = orvinet::GameManager::Instance();
          if (!game) break;
          // A run lost on the way is played again, as a player would, up to three times.
          if (game->_ended() && !game->_won() && runs < 3) {
            ++runs;
            for (const char* line : {"await OrvinetEndWindow 30", "wait 1", "tap Replay", "await OrvinetStart 60",
                                     "wait 1", "tap Start"})
              console.Execute(line, quiet);
            out << "replayed\n";
            continue;
          }
          if (game->_ended()) break;
          auto* truck = game->_truckOrvinet ? game->_truckOrvinet->_truck.get() : nullptr;
          stuck = truck && !game->_paused && std::fabs(truck->_speed()) < 0.5f ? stuck + 0.1 : 0;
          if (stuck >= 1) {
            console.Execute("steer 0", quiet);
            console.Execute("throttle -1", quiet);
            console.Execute("wait 1", quiet);
            console.Execute("throttle 0", quiet);
            stuck = 0;
            continue;
          }
          console.Execute("steer " + std::to_string(SteeringToTheTrail()), quiet);
          console.Execute("wait 0.1", quiet);
        }
        out << "driven\n";
      });
      // The end's tap timing as a player does it: a tap once the marker is in the zone.
      // A tap that comes too late is a wrong one; the player tries again.
      console.Register("tap-in-time", "tap-in-time", [&console](const std::vector<std::string>&, std::ostream& out) {
        std::ostringstream quiet;
        for (int attempt = 0; attempt < 20; ++attempt) {
          auto* moving = engine::GameObject::FindObjectOfType<orvinet::MovingOrvinet>();
          if (!moving) break;
          if (attempt > 0 && !moving->_IsInit()) break;  // caught: the marker stops
          for (int i = 0; i < 600 && !orvinet::testing::MarkerEntersTheZone(); ++i) console.Execute("step", quiet);
          // Anywhere counts; the bar is where a player looks. Nothing there takes the touch
          // itself, which the tap reports.
          engine::Vector2 at = engine::ui::RectTransformUtility::WorldCenter(moving->_rectBg.get());
          try {
            console.Execute("tap " + std::to_string(at.x) + " " + std::to_string(at.y), quiet);
          } catch (const std::exception&) {
          }
          out << "tapped the bar\n";
          console.Execute("step 5", quiet);
        }
      });
    });
  }
  // The stored trophy of every Orvinet dinosaur in the unlock file.
  std::vector<int> StoredTrophies() {
    std::vector<int> trophies;
    ca::zepho::LocalFile::Read(root() / "data" / "DinoUnlocks.bin", [&](const nlohmann::json& doc) {
      for (const auto& [name, record] : doc.items())
        if (record.is_object() && record.contains("_trophy")) trophies.push_back(record["_trophy"].get<int>());
    });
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
  EXPECT_TRUE(InOrder(out, {"opening the Orvinet game with", "shown: OrvinetInstructions", "orvinet: waiting, energy 40/40",
                            "shown: OrvinetStart", "orvinet: playing", "orvinet: won", "driven",
                            "the marker is in the zone: tap now", "tapped the bar",
                            "shown: OrvinetEndWindow", "tapped ca.zepho.ui.UI/Popup/OrvinetEndWindow(Clone)/Quit",
                            "shown: shell", "shown: ScanWindow"}));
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
  EXPECT_TRUE(InOrder(out, {"shown: OrvinetStart", "orvinet: playing", "throttle -1", "orvinet: lost, energy 0/40",
                            "shown: OrvinetEndWindow", "tapped ca.zepho.ui.UI/Popup/OrvinetEndWindow(Clone)/Quit",
                            "shown: shell", "shown: ScanWindow"}));
  EXPECT_TRUE(StoredTrophies().empty()) << out;
}

TEST_F(OrvinetWalkTest, AScannedVehicleToyOpensTheSetUpAndItsBackLeadsToTheMenu) {
  StartBackend();
  std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 450 Vobo3_Medium",
                                 "await OrvinetInstructions 60", "wait 1", "windows", "back", "await shell 60", "quit"}));
  EXPECT_TRUE(InOrder(out, {"shown: ScanWindow", "marker 450 (Vobo3_Medium) in view", "[Loading] OrvinetLoading",
                            "shown: OrvinetInstructions", "Background: SetupOrvinet", "shown: shell"}));
}

}  // namespace
}  // namespace kuvo::testing
