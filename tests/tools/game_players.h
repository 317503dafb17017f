#pragma once
// Players that win the games from the host's prompt, as a person at the prompt plays them:
// they look with the prompt's own commands (`care`, the truck's place on the trail) and act
// with its touch commands. `play-care` plays the care run to its end; `drive SECONDS` steers
// the truck toward the trail until the run ends (a run lost on the way is played again, a
// truck stuck against something backs off); `tap-in-time` hits the end's tap timing; `seed N`
// fixes the world the next truck scene generates. The walks that need a win register them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/progress/local_file.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/orvinet/end_sequence.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/wheel_vehicle_simplified.h"
#include "platform/device/screen.h"
#include "platform/engine/maths.h"
#include "platform/ui/rect_transform.h"
#include "tests/games/orvinet/tap_timing.h"
#include "tools/kuvo/console.h"

namespace kuvo::testing::players {

// "... at X Y" of a `care` line; false when the point is not reachable.
inline bool PointOf(const std::string& line, double& x, double& y) {
  auto at = line.rfind(" at ");
  if (at == std::string::npos) return false;
  std::istringstream in(line.substr(at + 4));
  return static_cast<bool>(in >> x >> y);
}

inline std::string Point(double x, double y) { return std::to_string(x) + " " + std::to_string(y); }

// One action of the care player; false once no run goes on.
inline bool PlayCareTurn(Console& console, std::ostream& out) {
  std::ostringstream seen;
  console.Execute("care", seen);
  out << seen.str();
  std::istringstream lines(seen.str());
  std::string line, mission;
  bool selected = false;
  std::vector<std::string> markers, objects, bodies;
  while (std::getline(lines, line)) {
    if (line.find("no care game runs") != std::string::npos) return false;
    if (line.rfind("  marker ", 0) == 0) markers.push_back(line);
    if (line.rfind("  object ", 0) == 0) objects.push_back(line);
    if (line.rfind("  body ", 0) == 0) bodies.push_back(line);
    if (line.rfind("  mission ", 0) == 0) {
      mission = line.substr(10, line.find(':') - 10);
      selected = line.find("(selected)") != std::string::npos;
    }
  }
  if (ca::zepho::ui::UI::GetWindow(ca::zepho::ui::WindowLayers::Popup)) return false;
  double x = 0, y = 0;
  auto run = [&](const std::string& command) { console.Execute(command, out); };
  if (!mission.empty() && !selected) {
    if (mission == "MissionClean") run("tap Tools/Clean");
    if (mission == "MissionDisinfect") run("tap Tools/Disinfect");
    if (mission == "MissionShard") run("tap Tools/Shard");
    if (mission == "MissionFood") run("tap Foods/Meat(Clone)");
    if (mission == "MissionHabitat") run("tap Habitats/Paddock_Forest");
  } else if (!objects.empty()) {
    const std::string& o = objects.front();
    if (!PointOf(o, x, y)) return false;
    if (o.find("object Dirt") == 2) run("tap " + Point(x, y));
    if (o.find("object Wound") == 2) run("hold " + Point(x, y) + " 1.2");
    if (o.find("object Shard") == 2) {
      double w = engine::device::Screen::width();
      run("drag " + Point(x, y) + " " + Point(x + 0.14 * w, y) + " 0.3");
    }
  } else if (!bodies.empty()) {
    if (!PointOf(bodies.front(), x, y)) return false;
    run("tap " + Point(x, y));
  } else if (mission.empty()) {
    bool tapped = false;
    for (const auto& m : markers)
      if (PointOf(m, x, y)) {
        run("tap " + Point(x, y));
        tapped = true;
        break;
      }
    // A marker on the far side: the camera turns with a finger across the room.
    if (!tapped && !markers.empty()) {
      double w = engine::device::Screen::width(), h = engine::device::Screen::height();
      run("drag " + Point(0.3 * w, 0.5 * h) + " " + Point(0.6 * w, 0.5 * h) + " 0.5");
    }
  }
  run("wait 1.5");
  return true;
}

// The steering a driver gives: toward the trail a few metres ahead.
inline float SteeringToTheTrail() {
  namespace orvinet = ca::zepho::orvinet;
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

// `play-care`, `seed N`, `drive SECONDS` and `tap-in-time` on the prompt.
inline void Register(Console& console) {
  console.Register("play-care", "play-care  - play the care run to its end",
                   [&console](const std::vector<std::string>&, std::ostream& out) {
                     for (int turn = 0; turn < 60 && PlayCareTurn(console, out); ++turn) {
                     }
                   });
  console.Register("seed", "seed N", [](const std::vector<std::string>& args, std::ostream&) {
    engine::Random::InitState(static_cast<std::uint32_t>(std::stoul(args.at(0))));
  });
  console.Register("drive", "drive SECONDS", [&console](const std::vector<std::string>& args, std::ostream& out) {
    double seconds = Console::Number(args.at(0), "seconds", 0, 600);
    std::ostringstream quiet;
    double stuck = 0;
    int runs = 1;
    for (double t = 0; t < seconds; t += 0.1) {
      auto* game = ca::zepho::orvinet::GameManager::Instance();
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
      auto* moving = engine::GameObject::FindObjectOfType<ca::zepho::orvinet::MovingOrvinet>();
      if (!moving) break;
      if (attempt > 0 && !moving->_IsInit()) break;  // caught: the marker stops
      for (int i = 0; i < 600 && !ca::zepho::orvinet::testing::MarkerEntersTheZone(); ++i) console.Execute("step", quiet);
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
}

// Each stored record's value of `field` ("_badge", "_trophy") in the unlock file, by name.
inline std::map<std::string, int> StoredUnlockField(const std::filesystem::path& dataFolder, const std::string& field) {
  std::map<std::string, int> values;
  ca::zepho::LocalFile::Read(dataFolder / "DinoUnlocks.bin", [&](const nlohmann::json& doc) {
    for (const auto& [name, record] : doc.items())
      if (record.is_object() && record.contains(field)) values[name] = record[field].get<int>();
  });
  return values;
}

}  // namespace kuvo::testing::players
