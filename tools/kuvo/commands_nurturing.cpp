// The care game at the host's prompt: what a player sees of a run, with the screen points a
// touch reaches, so that `tap`, `hold` and `drag` can play it.
#include <fmt/format.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/ui/ui.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/mission_basic.h"
#include "games/nurturing/missions_controller.h"
#include "games/nurturing/option_windows.h"
#include "games/nurturing/time_controller.h"
#include "platform/device/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/camera_projection.h"
#include "platform/ui/camera.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"
#include "tools/kuvo/screen_input.h"

namespace kuvo {

namespace nurturing = ca::zepho::nurturing;

namespace {

// Coordinates are rounded to whole numbers, in the form `tap` takes: 540.4, 699.8 reads "at 540
// 700". A null object gets the same answer as one without a touch point, so callers may pass a
// failed lookup straight in.
std::string PointOf(engine::GameObject* o) {
  auto p = o ? TouchPointOf(o) : std::nullopt;
  return p ? fmt::format("at {:.0f} {:.0f}", p->x, p->y) : "not reachable from here (turn the camera with drag)";
}

// Projects the mission's position to the screen, then casts a ray back through that point, up to
// 100 units far, against the mission's own layer mask. The point is given only if the ray hits;
// where it hits is not used.
std::string BodyPointOf(nurturing::MissionBase* mission) {
  auto* camera = engine::Camera::main();
  if (!camera) return "not reachable from here";
  engine::Vector3 s = engine::render::WorldToScreenPoint(*camera, mission->transform()->position());
  float w = static_cast<float>(engine::device::Screen::width()), h = static_cast<float>(engine::device::Screen::height());
  engine::RaycastHit hit;
  engine::render::Ray ray = engine::render::ScreenPointToRay(*camera, {s.x, s.y});
  // A depth of zero or less means the position is not in front of the camera, so its x and y can't
  // be used even if they fall inside the screen. The bounds come first, so no ray is cast for a
  // point off the screen.
  if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= w || s.y >= h ||
      !engine::Physics::Raycast(ray.origin, ray.direction, hit, 100.f, mission->_mask))
    return "not reachable from here (turn the camera with drag)";
  return fmt::format("at {:.0f} {:.0f}", s.x, s.y);
}

// A template copy's name without "(Clone)".
std::string KindOf(const engine::Component* c) {
  // "Shard(Clone)" becomes "Shard"; a name without the suffix is returned whole.
  std::string name = c->gameObject()->name();
  auto cut = name.find("(Clone)");
  return cut == std::string::npos ? name : name.substr(0, cut);
}

void DescribeRun(std::ostream& out) {
  auto* game = nurturing::GameManager::Instance();
  if (!game) {
    out << "care: no care game runs\n";
    return;
  }
  auto* missions = game->GetComponentInChildren<nurturing::MissionsController>(true);
  auto* timer = game->GetComponentInChildren<nurturing::TimeController>(true);
  // The order matters: a timer without a limit reads "no limit" even once its game is over, and
  // the time left is formatted only for a limited timer still running.
  std::string time = !timer ? "-" : timer->_infiniteTimer() ? "no limit" : timer->_isGameOver() ? "stopped"
                                                                    : nurturing::HUD::FormatTime(timer->_timeLeft());
  out << "care: time " << time << ", missions " << (missions ? missions->_completedCount() : 0) << "/"
      << (missions ? missions->_totalToDo() : 0) << (game->_paused ? ", paused" : "") << "\n";
  if (!missions) return;
  // Markers are listed only between missions, and those of inactive missions are left out.
  if (!missions->_isInMission())
    for (auto* m : missions->_openMissions()) {
      if (!m->gameObject()->activeInHierarchy()) continue;
      engine::Transform* marker = m->transform()->Find("Marker");
      out << "  marker " << KindOf(m) << " " << PointOf(marker ? marker->gameObject() : nullptr) << "\n";
    }
  auto* running = missions->_currentMission();
  // Options need both a running mission and the game's window; without either, the report ends
  // here.
  auto* window = ca::zepho::ui::UI::GetWindow<nurturing::NurturingGameWindowBase>();
  if (!running || !window) return;
  out << "  mission " << KindOf(running) << ": options";
  // Empty entries are skipped, and a locked option reads "(locked)" even if it was also clicked.
  for (const auto& o : window->_Options())
    if (auto* b = o.get())
      out << " " << b->gameObject()->name() << (b->_isLocked() ? " (locked)" : b->_clicked() ? " (selected)" : "");
  out << "\n";
  // The cast tells missions with separate objects to treat from those applied to the body;
  // `running` is not null here, so a null result can only mean another mission type.
  if (auto* tool = dynamic_cast<nurturing::MissionBasic*>(running)) {
    for (const auto& object : tool->_Objects())
      if (auto* o = object.get()) out << "  object " << KindOf(o) << " " << PointOf(o->gameObject()) << "\n";
  } else {
    // The food and habitat missions are applied to the body under their marker, which hides
    // while the mission runs: the point is where a ray through the marker's place meets the
    // mission's layers.
    out << "  body " << BodyPointOf(running) << "\n";
  }
}

}  // namespace

void RegisterNurturingCommands(Console& console) {
  // The handler captures nothing and looks the game up on each call, so the command can be
  // registered before a care game exists.
  console.Register("care",
                   "care  - the care game: time left, missions done, the markers to tap, the running mission's "
                   "options and the objects to treat, each with the screen point a touch reaches "
                   "(\"tap 540 700\" a marker, \"tap Tools/Clean\" a tool, \"hold 600 650 1\" a wound, "
                   "\"drag 600 650 760 650 0.3\" a shard)",
                   [](const std::vector<std::string>&, std::ostream& out) { DescribeRun(out); });
}

}  // namespace kuvo
