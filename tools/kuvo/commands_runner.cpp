// The runner at the host's prompt: opening it as the globe's access does, what its HUD shows
// (printed as it changes while frames run), and the cages of the scroll map tapped on screen.
// The swipes and the windows' buttons go through the generic touch commands.
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/progress/game_progress.h"
#include "framework/ui/ui.h"
#include "games/runner/cage.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"
#include "games/runner/hud.h"
#include "games/runner/life_controller.h"
#include "games/runner/power_up.h"
#include "games/runner/runner_scene.h"
#include "games/runner/scroll_map_controller.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/render/camera_projection.h"
#include "platform/ui/camera.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"
#include "tools/kuvo/screen_input.h"

namespace kuvo {

namespace {

namespace runner = ca::zepho::runner;
using ca::zepho::ui::UI;

// The HUD's values, as shown.
struct HudState {
  // Each field holds text ready to print, so two states that would print the same line also
  // compare equal.
  std::string distance, tokens, powers;
  // -1 stands for "no LifeController found" and is also the value of a fresh state.
  int lives = -1;
  bool ready = false;
  // Compares all five fields; the per-frame printer relies on it to tell whether anything shown
  // has changed.
  bool operator==(const HudState&) const = default;
};

// The distance is printed every 25 m, not every metre.
constexpr int kDistanceStep = 25;

// Fills `s` from the live HUD and returns true; without a HUD window or a game manager it returns
// false and leaves `s` untouched. Missing text fields read as empty strings.
bool ReadHud(HudState& s) {
  auto* hud = UI::GetWindow<runner::HUD>();
  auto* gm = runner::GameManager::_instance();
  if (!hud || !gm) return false;
  std::string d = hud->_distance ? hud->_distance->text() : "";
  // atoi takes the leading digits and gives 0 for empty text, so a missing distance label reads as
  // 0 m.
  int metres = std::atoi(d.c_str());
  // Rounds down to the step: 137 gives 137 - 12 = 125, so the text stays "125 m" until 150 is
  // reached.
  s.distance = std::to_string(metres - metres % kDistanceStep) + " m";
  s.tokens = hud->_currencyTxt ? hud->_currencyTxt->text() : "";
  auto* lives = engine::GameObject::FindObjectOfType<runner::LifeController>(true);
  s.lives = lives ? lives->_lives() : -1;
  s.powers.clear();
  for (auto& slider : hud->_powerUpSliders)
    if (slider && slider->_active && slider->_powerUp) {
      if (!s.powers.empty()) s.powers += ", ";
      // The icon's name tells the power-ups apart; whatever is not the magnet is listed as double
      // tokens.
      s.powers += slider->_powerUp->_icon == "MagnetIcon" ? "magnet" : "double tokens";
    }
  auto* dino = engine::GameObject::FindObjectOfType<runner::DinoPowerUp>(true);
  // Ready and activated exclude each other here: once the power runs, it moves from the "dinosaur
  // ready" note to the list of powers as "rampage".
  s.ready = dino && dino->PowerReady() && !dino->PowerActivated();
  if (dino && dino->PowerActivated()) s.powers += s.powers.empty() ? "rampage" : ", rampage";
  return true;
}

void Print(std::ostream& out, const HudState& s) {
  out << "runner: " << s.distance << ", tokens " << s.tokens << ", lives " << s.lives << ", powers "
      << (s.powers.empty() ? "none" : s.powers) << (s.ready ? ", dinosaur ready" : "") << "\n";
}

}  // namespace

// The after-frame callback keeps a reference to `out` and outlives this call, so `out` must live
// as long as frames are stepped. `last` is shared for the same reason: it has to persist from
// frame to frame.
void RegisterRunnerCommands(Console& console, FrameDriver& frames, std::ostream& out) {
  auto last = std::make_shared<HudState>();
  frames.AddAfterFrame([last, &out] {
    HudState now;
    // Forgetting the last state when the run goes away makes the next run's first reading print
    // even if its values match the old ones: a fresh state has an empty distance, while a reading
    // has at least "0 m".
    if (!ReadHud(now)) {
      *last = {};
      return;
    }
    if (now == *last) return;
    *last = now;
    Print(out, now);
  });

  console.Register("runner", "runner [status]  - open the runner as the globe's access does (the tutorial run, or the "
                             "scroll map once the tutorial is done); status: what its HUD shows",
                   [&frames](const std::vector<std::string>& args, std::ostream& o) {
                     if (!args.empty() && args[0] == "status") {
                       HudState s;
                       if (!ReadHud(s)) throw std::runtime_error("no run is under way");
                       Print(o, s);
                       return;
                     }
                     // The saved progress decides which scene opens: the scroll map after the
                     // tutorial, otherwise the run itself.
                     bool map = ca::zepho::GameProgress::_IsRunnerTutorialDone();
                     engine::content::Addressables::LoadSceneAsync(
                         engine::content::ContentKey(engine::content::AssetReference(map ? "scene:ScrollMap" : "scene:Runner")));
                     // The load is asynchronous, so a few frames are run here to let it get going
                     // before the prompt takes the next command.
                     for (int i = 0; i < 5; ++i) frames.Step();
                     o << "opening the " << (map ? "scroll map" : "tutorial run") << "\n";
                   });

  console.Register("cage", "cage N  - on the scroll map, bring cage N (from 0) into view and tap it",
                   [&frames, &console](const std::vector<std::string>& args, std::ostream& o) {
                     if (args.size() != 1) throw std::invalid_argument("cage needs the cage's number");
                     // Text that does not start with a number makes stoi throw, which Execute
                     // reports like the other errors.
                     int n = std::stoi(args[0]);
                     auto* map = runner::ScrollMapController::Instance();
                     if (!map) throw std::runtime_error("the scroll map is not open");
                     auto cages = map->GetComponentsInChildren<runner::Cage>(true);
                     if (n < 0 || n >= static_cast<int>(cages.size())) throw std::invalid_argument("no such cage");
                     // N is the cage's position in the list the map returns, so the numbering
                     // follows that order.
                     runner::Cage* cage = cages[static_cast<size_t>(n)];
                     if (auto* cam = map->GetComponent<runner::ScrollCamHelper>())
                       cam->SetPathPosition(cage->transform()->position().z);
                     // The frame has to run between moving the path position and projecting the
                     // cage, so that the projection sees the camera where the move has put it.
                     frames.Step();
                     engine::Camera* camera = engine::Camera::main();
                     if (!camera) throw std::runtime_error("the scroll map has no camera");
                     // Aims 1.5 units above the cage's origin rather than at the origin itself.
                     engine::Vector3 p = engine::render::WorldToScreenPoint(*camera, cage->transform()->position() +
                                                                                         engine::Vector3{0, 1.5f, 0});
                     o << "cage " << n << " costs " << cage->_cost() << "\n";
                     // Goes through the `tap` command, so the cage is hit by an ordinary touch.
                     // The nested Execute catches its own errors: a failing tap prints its message
                     // and does not throw here.
                     console.Execute("tap " + std::to_string(p.x) + " " + std::to_string(p.y), o);
                   });
}

}  // namespace kuvo
