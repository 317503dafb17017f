/*
 * Extends the nurturing access with the runner's scene choice and a pulse that invites a tap. Two
 * stored values decide the pulse: the dinosaur count at the last pulse and whether the access was
 * tapped since.
 */
#include "screens/home/runner_acces.h"

#include "core/catalogue/dinosaur_database.h"
#include "core/progress/game_progress.h"
#include "platform/engine/prefs.h"
#include "screens/games/game_launch.h"

namespace ca::zepho {

void RunnerAcces::Show(float duration) {
  NurturingAcces::Show(duration);
  int stored = engine::PlayerPrefs::GetInt(DINO_COUNT, 0);
  int count = static_cast<int>(DinosaurDatabase::_allDinos.size());
  // With 40 stored and 42 in the catalogue, the tap is forgotten and the pulse plays. Later calls
  // find 42 equal and pulse only until a tap is stored.
  if (stored != count) engine::PlayerPrefs::SetInt(CLICKED_SHORTCUT_ONCE, 0);
  bool clicked = engine::PlayerPrefs::GetInt(CLICKED_SHORTCUT_ONCE, 0) != 0;
  if (stored == count && clicked) return;
  if (auto* p = _pulse.get()) p->Init(transform());
  _pulsed = true;
  engine::PlayerPrefs::SetInt(DINO_COUNT, count);
}

void RunnerAcces::OnClick() {
  engine::PlayerPrefs::SetInt(CLICKED_SHORTCUT_ONCE, 1);
  NurturingAcces::OnClick();
}

const engine::content::AssetReference& RunnerAcces::SceneToOpen() const {
  return GameProgress::_IsRunnerTutorialDone() ? _scrollmap : _tuto;
}

// No landscape and no setup window: the runner is played upright, straight from its scene.
engine::Routine RunnerAcces::GameRoutine(ui::WindowReference /*loading*/, ui::WindowReference /*setup*/) {
  // Uses the marker's own _loading and passes both scenes on.
  return game_launch::OpenRunner(_loading, _tuto, _scrollmap);
}

}  // namespace ca::zepho
