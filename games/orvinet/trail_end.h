#pragma once
// The Orvinet game's trail end, energy and end of game, as far as the debug cheats drive
// them: winning at the trail's end, or losing when the energy runs out.
#include "games/game_manager_base.h"
#include "core/catalogue/unlock_records.h"
#include "games/orvinet/energy_controller.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/physics/collider.h"

namespace ca::zepho::orvinet {

class GameManager : public GameManagerBase<GameManager> {
 public:
  // The world ends in water in front of the dinosaur. Set before the world is generated and
  // never changed after: the terrain reads it.
  bool _isUnderwater = false;
  // The game-wide pause flag, and whether a run is being played.
  bool _paused = false;
  bool _playing = false;
  // The pause was asked by the player; only another player request lifts it.
  bool _userPaused = false;
  engine::Event<bool> _onPause;
  // Sets or lifts the pause: nothing while no run is played, and a player's pause stays
  // unless this request overrides. (The pause popup is not built yet: togglePauseUI only
  // goes with the request.)
  void SetPause(bool pause, bool togglePauseUI, bool overridePause) {
    (void)togglePauseUI;
    if (!_playing || (_userPaused && !overridePause)) return;
    _userPaused = overridePause && pause;
    _paused = pause;
    _onPause.Invoke(_paused);
  }
  static constexpr float HIGH_RANGE = 0.666f;
  static constexpr float LOW_RANGE = 0.333f;
  engine::Event<bool> _onEnd;
  // The trophy of the last win of this run.
  UnlockedOrvinetDino::Trophy _NewTrophy() const { return _newTrophy; }
  // The trophy a win with this share of the energy left earns.
  static UnlockedOrvinetDino::Trophy GradeTrophy(float ratio);
  // Ends the run: a win grades the trophy by the energy left and stores it when it beats the
  // current dinosaur's; then the run is frozen and the end announced.
  void End(bool win);

 private:
  UnlockedOrvinetDino::Trophy _newTrophy = UnlockedOrvinetDino::Trophy::None;
};

class EndTrailDinosaur : public engine::Behaviour, public engine::ITriggerReceiver {
 public:
  // The end camera of a world that ends in water.
  engine::Ref<engine::cameras::VirtualCamera> _underWaterEndCamera;
  // The truck staying in the holder's trigger reaches the end, once per scene, never while
  // the game is paused.
  void OnTriggerStay(engine::Collider* other) override;
  // Raised when the trail's end is reached; the game's end handling follows from it.
  static engine::Event<>& OnTrailEndReached();
  void Win();
  bool _reached() const { return _endReached; }

 private:
  bool _endReached = false;
};

}  // namespace ca::zepho::orvinet
