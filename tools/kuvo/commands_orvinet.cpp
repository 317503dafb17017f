// The Orvinet game at the host's prompt: opening it as a globe marker does, the truck's
// steering and throttle through the HUD, and the run (energy, distance to the trail's end,
// eggs) printed as it changes while frames run. The windows' buttons go through the generic
// touch commands.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/ui.h"
#include "games/orvinet/collectible_generator.h"
#include "games/orvinet/dinosaur_generator.h"
#include "games/orvinet/energy_controller.h"
#include "games/orvinet/orvinet_windows.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/wheel_vehicle_simplified.h"
#include "platform/engine/object.h"
#include "screens/home/orvinet_marker.h"
#include "screens/home/orvinet_shortcut_popup.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"

namespace kuvo {

namespace {

namespace orvinet = ca::zepho::orvinet;
using ca::zepho::ui::UI;

// The distance is printed every 5 m, not every metre.
constexpr int kDistanceStep = 5;

struct RunState {
  int energy = -1;
  int maxEnergy = 0;
  int distance = -1;
  int eggs = 0;
  int eggTotal = 0;
  std::string state;
  bool operator==(const RunState&) const = default;
};

std::string StateOf(const orvinet::GameManager& game) {
  if (game._aborted()) return "left";
  if (game._generating()) return "generating";
  if (game._ended() && !game._playing) return game._won() ? "won" : "lost";
  if (!game._playing) return "waiting";
  return game._paused ? "paused" : "playing";
}

bool ReadRun(RunState& s) {
  auto* game = orvinet::GameManager::Instance();
  if (!game) return false;
  s.state = StateOf(*game);
  if (auto* energy = game->_EnergyController(); energy && energy->_isInit()) {
    s.energy = static_cast<int>(std::ceil(energy->_energy()));
    s.maxEnergy = static_cast<int>(energy->_maxEnergy());
  }
  auto* keeper = game->_truckOrvinet.get();
  auto* truck = keeper ? keeper->_truck.get() : nullptr;
  auto* holder = game->_dinosaurGenerator ? game->_dinosaurGenerator->_EndTrailDinosaurHolder() : nullptr;
  if (truck && holder) {
    float d = engine::Vector3::Distance(truck->transform()->position(), holder->transform()->position());
    int metres = static_cast<int>(d);
    s.distance = metres - metres % kDistanceStep;
  }
  if (auto* eggs = game->_collectibleGenerator.get()) {
    s.eggTotal = static_cast<int>(eggs->_collectibles().size());
    for (const auto& egg : eggs->_collectibles())
      if (egg && egg->_collided()) ++s.eggs;
  }
  return true;
}

void Print(std::ostream& out, const RunState& s) {
  out << "orvinet: " << s.state;
  if (s.energy >= 0) out << ", energy " << s.energy << "/" << s.maxEnergy;
  if (s.distance >= 0) out << ", " << s.distance << " m to the dinosaur";
  out << ", eggs " << s.eggs << "/" << s.eggTotal << "\n";
}

// Where the trail goes a few metres ahead of the truck, seen from its seat: degrees to the
// right (negative: to the left).
std::string TrailAhead() {
  auto* game = orvinet::GameManager::Instance();
  auto* keeper = game ? game->_truckOrvinet.get() : nullptr;
  auto* truck = keeper ? keeper->_truck.get() : nullptr;
  if (!truck || keeper->_positions().empty()) return "";
  const auto& points = keeper->_positions();
  int last = keeper->_mainPathLastIndex() >= 0 ? keeper->_mainPathLastIndex() : static_cast<int>(points.size()) - 1;
  int ahead = std::min(keeper->_nearestIndex() + 15, last);
  engine::Vector3 to = points[static_cast<size_t>(std::max(ahead, 0))] - truck->transform()->position();
  engine::Vector3 forward = truck->transform()->forward();
  float angle = engine::Mathf::Atan2(forward.x * to.z - forward.z * to.x, forward.x * to.x + forward.z * to.z) *
                engine::Mathf::Rad2Deg;
  // The cross product's sign above is positive for a turn to the left (y up).
  int degrees = static_cast<int>(std::lround(-angle));
  return degrees == 0 ? "the trail runs straight ahead"
                      : fmt::format("the trail runs {} degrees to the {}", std::abs(degrees), degrees > 0 ? "right" : "left");
}

orvinet::HUD& Hud() {
  auto* hud = UI::GetWindow<orvinet::HUD>();
  if (!hud || !orvinet::GameManager::Instance()) throw std::runtime_error("no Orvinet run is under way");
  return *hud;
}

// Opens the game through the first mission dinosaur's marker on the globe: its popup, the
// game's download, then the set-up window.
void Open(FrameDriver& frames, std::ostream& out) {
  auto markers = engine::GameObject::FindObjectsOfType<ca::zepho::OrvinetMarker>();
  if (markers.empty()) throw std::runtime_error("no Orvinet marker is on the globe (go home first)");
  ca::zepho::OrvinetMarker* marker = markers.front();
  std::string dino = marker->_dino() ? marker->_dino()->name() : "?";
  marker->OnClick();
  frames.RunUntil([] { return UI::GetWindow<ca::zepho::OrvinetShortcutPopup>() != nullptr; }, 10);
  auto* popup = UI::GetWindow<ca::zepho::OrvinetShortcutPopup>();
  if (!popup) throw std::runtime_error("the marker's popup did not open");
  popup->Continue();
  out << "opening the Orvinet game with " << dino << " (its set-up shows the instructions: tap Skip to drive)\n";
}

}  // namespace

void RegisterOrvinetCommands(Console& console, FrameDriver& frames, std::ostream& out) {
  auto last = std::make_shared<RunState>();
  frames.AddAfterFrame([last, &out] {
    RunState now;
    if (!ReadRun(now)) {
      *last = {};
      return;
    }
    if (now == *last) return;
    *last = now;
    Print(out, now);
  });

  console.Register("orvinet",
                   "orvinet [status]  - open the Orvinet game as a mission dinosaur's globe marker does (its popup, "
                   "the download, the set-up window); status: the run's state, energy, distance and eggs",
                   [&frames](const std::vector<std::string>& args, std::ostream& o) {
                     if (!args.empty() && args[0] == "status") {
                       RunState s;
                       if (!ReadRun(s)) throw std::runtime_error("no Orvinet game is open");
                       Print(o, s);
                       if (auto ahead = TrailAhead(); !ahead.empty()) o << "  " << ahead << "\n";
                       return;
                     }
                     Open(frames, o);
                   });
  console.Register("steer", "steer V  - the truck's steering, -1 (left) to 1 (right)",
                   [](const std::vector<std::string>& args, std::ostream& o) {
                     if (args.size() != 1) throw std::invalid_argument("steer needs a value from -1 to 1");
                     double v = Console::Number(args[0], "steering", -1, 1);
                     Hud().SetSteering(static_cast<float>(v));
                     o << "steering " << v << "\n";
                   });
  console.Register("throttle", "throttle V  - the truck's throttle, -1 (reverse) to 1; 0 lets it drive itself",
                   [](const std::vector<std::string>& args, std::ostream& o) {
                     if (args.size() != 1) throw std::invalid_argument("throttle needs a value from -1 to 1");
                     double v = Console::Number(args[0], "throttle", -1, 1);
                     Hud().SetThrottle(static_cast<float>(v));
                     o << "throttle " << v << "\n";
                   });
}

}  // namespace kuvo
