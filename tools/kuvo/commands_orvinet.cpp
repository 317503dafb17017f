// The Orvinet game at the host's prompt: opening it as a globe marker does, the truck's
// steering and throttle through the HUD, and the run (energy, distance to the trail's end,
// eggs, and at the end whether the tap timing's marker is in its zone) printed as it changes
// while frames run. The windows' buttons and the end's tap go through the generic touch
// commands.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/ui.h"
#include "games/orvinet/collectible_generator.h"
#include "games/orvinet/dinosaur_generator.h"
#include "games/orvinet/end_sequence.h"
#include "games/orvinet/energy_controller.h"
#include "games/orvinet/orvinet_windows.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/truck_controls.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/wheel_vehicle_simplified.h"
#include "platform/engine/input.h"
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"
#include "screens/home/orvinet_marker.h"
#include "screens/home/orvinet_shortcut_popup.h"
#include "platform/ui/ui_driver.h"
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
  // The tap timing after the trail's end: "in" while the marker is inside the zone, "out"
  // while it is outside, empty before and after.
  std::string marker;
  bool operator==(const RunState&) const = default;
};

std::string StateOf(const orvinet::GameManager& game) {
  if (game._aborted()) return "left";
  if (game._generating()) return "generating";
  if (game._ended() && !game._playing) return game._won() ? "won" : "lost";
  if (!game._playing) return "waiting";
  return game._paused ? "paused" : "playing";
}

std::string MarkerPlace() {
  auto* moving = engine::GameObject::FindObjectOfType<orvinet::MovingOrvinet>();
  auto* click = moving ? moving->GetComponent<orvinet::ClickHandler>() : nullptr;
  auto* rect = moving ? moving->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!click || !rect || !moving->_IsInit()) return "";
  float x = rect->localPosition().x;
  return click->_ValideArea().Min <= x && x <= click->_ValideArea().Max ? "in" : "out";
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
  s.marker = MarkerPlace();
  return true;
}

void Print(std::ostream& out, const RunState& s) {
  out << "orvinet: " << s.state;
  if (s.energy >= 0) out << ", energy " << s.energy << "/" << s.maxEnergy;
  if (s.distance >= 0) out << ", " << s.distance << " m to the dinosaur";
  out << ", eggs " << s.eggs << "/" << s.eggTotal;
  if (!s.marker.empty()) out << (s.marker == "in" ? ", the marker is in the zone: tap now" : ", the marker is outside the zone");
  out << "\n";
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

// The fingers the player keeps on the HUD's controls: one on the forward or reverse button,
// one on the steering slider. They stay down (renewed every frame) until lifted, as the
// controls read touches every frame.
struct Fingers {
  std::optional<engine::Vector2> throttle;
  std::optional<engine::Vector2> steer;
};
Fingers& Held() {
  static Fingers fingers;
  return fingers;
}
// Apart from the fingers of the screen's taps (7) and gestures (20 on), which are not theirs
// to renew.
constexpr int kThrottleFinger = 10, kSteerFinger = 11;

void KeepFingersDown() {
  auto& held = Held();
  if (!held.throttle && !held.steer) return;
  // A screen tap under way feeds the next frame's touches itself: renewing the held fingers
  // now would replace its release, and the tap would never click.
  if (engine::ui::UiDriver::Busy()) return;
  if (!orvinet::GameManager::Instance()) {
    held = {};
    return;
  }
  std::vector<engine::Touch> touches;
  for (const auto& t : engine::Input::touches())
    if (t.fingerId != kThrottleFinger && t.fingerId != kSteerFinger && t.phase != engine::TouchPhase::Ended)
      touches.push_back(t);
  auto add = [&](int id, const std::optional<engine::Vector2>& at) {
    if (at) touches.push_back({id, *at, {0, 0}, engine::TouchPhase::Stationary});
  };
  add(kThrottleFinger, held.throttle);
  add(kSteerFinger, held.steer);
  engine::Input::SetTouches(std::move(touches));
}

// Throttle 1 holds the forward button, -1 the reverse one, 0 lifts the finger (the truck
// drives itself); a HUD without buttons takes the value directly.
void Throttle(float v) {
  auto* buttons = engine::GameObject::FindObjectOfType<orvinet::AxisTouchButtons>();
  if (!buttons) {
    Hud().SetThrottle(v);
    return;
  }
  Hud();
  if (v == 0) Held().throttle.reset();
  else Held().throttle = engine::ui::RectTransformUtility::WorldCenter(v > 0 ? buttons->_positiveButton.get()
                                                                             : buttons->_negativeButton.get());
  KeepFingersDown();
}

// The finger on the slider at that share of its reach from the centre (0 lifts it); a HUD
// without a slider takes the value directly.
void Steer(float v) {
  auto* slider = engine::GameObject::FindObjectOfType<orvinet::AxisTouchSlider>();
  if (!slider) {
    Hud().SetSteering(v);
    return;
  }
  Hud();
  if (v == 0) {
    Held().steer.reset();
  } else {
    engine::Vector2 centre = engine::ui::RectTransformUtility::WorldCenter(slider->GetComponent<engine::ui::RectTransform>());
    Held().steer = engine::Vector2(centre.x + v * slider->_maxSteer, centre.y);
  }
  KeepFingersDown();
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
    KeepFingersDown();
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
  console.Register("steer", "steer V  - a finger on the steering slider, -1 (full left) to 1 (full right); 0 lifts it",
                   [](const std::vector<std::string>& args, std::ostream& o) {
                     if (args.size() != 1) throw std::invalid_argument("steer needs a value from -1 to 1");
                     double v = Console::Number(args[0], "steering", -1, 1);
                     Steer(static_cast<float>(v));
                     o << "steering " << v << "\n";
                   });
  console.Register("throttle", "throttle V  - 1 holds the forward button, -1 the reverse one; 0 lifts the finger (the truck drives itself)",
                   [](const std::vector<std::string>& args, std::ostream& o) {
                     if (args.size() != 1) throw std::invalid_argument("throttle needs a value from -1 to 1");
                     double v = Console::Number(args[0], "throttle", -1, 1);
                     Throttle(static_cast<float>(v));
                     o << "throttle " << v << "\n";
                   });
}

}  // namespace kuvo
