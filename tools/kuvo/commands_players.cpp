// Players at the host's prompt: aids that play a game to a win the way a person at the
// prompt does, looking with the prompt's own views (`care`, the truck's run and where its
// trail goes, the tap window) and acting with its touch commands. `play-care` plays the care
// run to its end; `drive SECONDS` steers the truck toward the trail until the run ends (a
// run lost on the way is played again, a truck stuck against something backs off);
// `tap-in-time` hits the end's tap timing; `seed N` fixes the world the next truck scene
// generates.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/device/screen.h"
#include "platform/engine/maths.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"

namespace kuvo {

namespace {

// "... at X Y" of a `care` line; false when the point is not reachable.
bool PointOf(const std::string& line, double& x, double& y) {
  auto at = line.rfind(" at ");
  if (at == std::string::npos) return false;
  std::istringstream in(line.substr(at + 4));
  return static_cast<bool>(in >> x >> y);
}

std::string Point(double x, double y) { return fmt::format("{:.0f} {:.0f}", x, y); }

// The tool or food a care mission wants, as its option's path.
constexpr struct {
  const char* mission;
  const char* option;
} kCareOptions[] = {{"MissionClean", "Tools/Clean"},
                    {"MissionDisinfect", "Tools/Disinfect"},
                    {"MissionShard", "Tools/Shard"},
                    {"MissionFood", "Foods/Meat(Clone)"},
                    {"MissionHabitat", "Habitats/Paddock_Forest"}};

// One action of the care player from what `care` shows; false once no run goes on.
bool PlayCareTurn(Console& console, std::ostream& out) {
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
  // A popup (the end, the pause) ends the run's play.
  if (ca::zepho::ui::UI::GetWindow(ca::zepho::ui::WindowLayers::Popup)) return false;
  double x = 0, y = 0;
  auto run = [&](const std::string& command) { console.Execute(command, out); };
  if (!mission.empty() && !selected) {
    for (const auto& o : kCareOptions)
      if (mission == o.mission) run(std::string("tap ") + o.option);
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

void Drive(Console& console, double seconds, std::ostream& out) {
  std::ostringstream quiet;
  double stuck = 0;
  int runs = 1;
  for (double t = 0; t < seconds; t += 0.1) {
    auto truck = ViewTruck();
    if (!truck) break;
    // A run lost on the way is played again, as a player would, up to three times.
    if (truck->state == "lost" && runs < 3) {
      ++runs;
      for (const char* line : {"steer 0", "throttle 0", "await OrvinetEndWindow 30", "wait 1", "tap Replay",
                               "await OrvinetStart 60", "wait 1", "tap Start"})
        console.Execute(line, quiet);
      out << "replayed\n";
      continue;
    }
    if (truck->state == "won" || truck->state == "lost" || truck->state == "left") break;
    stuck = truck->state == "playing" && truck->speed < 0.5f ? stuck + 0.1 : 0;
    if (stuck >= 1) {
      for (const char* line : {"steer 0", "throttle -1", "wait 1", "throttle 0"}) console.Execute(line, quiet);
      stuck = 0;
      continue;
    }
    float steer = truck->trailDegrees ? std::clamp(*truck->trailDegrees / 30.f, -1.f, 1.f) : 0.f;
    console.Execute(fmt::format("steer {:.3f}", steer), quiet);
    console.Execute("wait 0.1", quiet);
  }
  console.Execute("steer 0", quiet);
  out << "driven\n";
}

}  // namespace

void RegisterPlayerCommands(Console& console) {
  console.Register("play-care",
                   "play-care  - play the care run to its end from what `care` shows: each marker, the tool or "
                   "food its mission wants, every object treated",
                   [&console](const std::vector<std::string>&, std::ostream& out) {
                     for (int turn = 0; turn < 60 && PlayCareTurn(console, out); ++turn) {
                     }
                   });
  console.Register("seed", "seed N  - the random numbers start again from N: the next truck world is always the same (\"seed 2\")",
                   [](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 1) throw std::invalid_argument("seed needs a number");
                     auto n = Console::Whole(args[0], "the seed", 0, 4294967295LL);
                     engine::Random::InitState(static_cast<std::uint32_t>(n));
                     out << "seed " << n << "\n";
                   });
  console.Register("drive",
                   "drive SECONDS  - steer the truck toward the trail until the run ends, backing off when stuck "
                   "and playing a lost run again (\"drive 300\")",
                   [&console](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 1) throw std::invalid_argument("drive needs seconds");
                     Drive(console, Console::Number(args[0], "seconds", 0, 600), out);
                   });
  // A tap that comes too late is a wrong one; the player tries again.
  console.Register("tap-in-time",
                   "tap-in-time  - at the truck's trail end, tap once the marker is in the zone, again until it is caught",
                   [&console](const std::vector<std::string>&, std::ostream& out) {
                     std::ostringstream quiet;
                     for (int attempt = 0; attempt < 20; ++attempt) {
                       std::ostringstream tapped;
                       console.Execute("qte tap", tapped);
                       if (tapped.str().find("tapped the tap window") == std::string::npos) {
                         if (attempt == 0) out << tapped.str();  // why not: no window, no zone
                         break;
                       }
                       out << "tapped in time\n";
                       console.Execute("step 5", quiet);
                       // Caught: the marker stands still and the cage closes the window.
                       std::ostringstream window;
                       console.Execute("qte", window);
                       if (window.str().find("tap window: ") == std::string::npos ||
                           window.str().find("standing still") != std::string::npos)
                         break;
                     }
                   });
}

}  // namespace kuvo
