#pragma once
// The driver of one run of the care game: it stands the chosen dinosaur's model in the care
// room, sets up the camera, the body's mission points, the missions, the countdown and the
// HUD, waits for the start button, and ends the run. A win raises the dinosaur's nurturing
// badge one step (the unlock file is rewritten); a loss or a quit stores nothing.
//
// `_paused` is the game-wide pause flag: while it is set the countdown stands, taps on the
// markers and the body are ignored, option buttons do not react and the hint waits.
//
// A run whose content is broken (no Orvinet dinosaur, no model, a body without its mission
// points, a missing per-badge entry) is logged and leaves for the game's set-up window
// instead of waiting for ever.
#include "core/catalogue/asset_link.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/filters.h"
#include "core/catalogue/unlock_records.h"
#include "framework/ui/window_prefab.h"
#include "framework/ui/window_reference.h"
#include "games/game_manager_base.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "scan/paddock/dinosaur_prefab_lab.h"

namespace ca::zepho {
class PlaylistHelper;
}

namespace ca::zepho::nurturing {

using NurturingBadge = UnlockedOrvinetDino::NurturingBadge;

class GameManager : public GameManagerBase<GameManager> {
 public:
  // The badge a win brings from `stored`: one step up, Hard staying Hard; a value outside the
  // known badges reads as None.
  static NurturingBadge NextBadge(NurturingBadge stored);
  // The stored badge of a dinosaur, with unknown stored values read as None.
  static NurturingBadge StoredBadge(const DinosaurOrvinet* dino);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetPause(bool pause) { _paused = pause; }
  // Whether the game-wide work stands still: paused, or no care game runs.
  static bool IsPaused() {
    auto* game = Instance();
    return !game || game->_paused;
  }
  // Ends the run: a win stores the next badge first; then the end popup opens with the flag.
  void End(bool win);
  // Leaves a run that cannot go on (logged): the set-up window of the game again.
  void Abort(const std::string& why);

  NurturingBadge _NewBadge() const { return _newBadge; }
  bool _underwater() const { return _isUnderwater; }

  bool _paused = true;
  DinosaurOrvinet* _dino = nullptr;
  engine::Ref<DinosaurPrefabOrvinet> _dinoPrefab;

  // Template settings.
  ui::WindowPrefab _hud;
  ui::WindowPrefab _start;
  ui::WindowPrefab _end;
  // Where an aborted run goes: the game's set-up window (opened picker first).
  ui::WindowReference _setup;
  engine::Ref<PlaylistHelper> _playlistHelper;
  AssetLink<Paddock> _underwaterPaddock;

 private:
  engine::Routine StartRoutine();
  // Runs the components' set-up in order; false (logged) at the first that fails.
  bool InitComponents();

  engine::content::AsyncOperationHandle<engine::GameObject*> _dinoHandle;
  NurturingBadge _newBadge = NurturingBadge::None;
  bool _isUnderwater = false;
  bool _aborted = false;
};

}  // namespace ca::zepho::nurturing
