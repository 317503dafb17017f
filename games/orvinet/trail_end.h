#pragma once
// The Orvinet game's driver and its trail end.
//
// One game scene runs through these states: generating (the world is built from a new seed),
// initialising (dinosaur, truck, full energy, HUD and start window), waiting (for the start
// button, the truck's physics off), playing <-> paused, then lost (energy out) or won (the
// trail's end reached); a replay from the pause or end popup restarts the run on the same
// world. A world that cannot be generated (broken content, a chunk without ground, no end in
// time) is logged and leaves for the game's set-up window; its workers go with the world.
#include <string>

#include "core/catalogue/asset_link.h"
#include "core/catalogue/filters.h"
#include "core/catalogue/unlock_records.h"
#include "framework/ui/window_prefab.h"
#include "framework/ui/window_reference.h"
#include "games/game_manager_base.h"
#include "games/orvinet/energy_controller.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/engine/routine.h"
#include "platform/physics/collider.h"

namespace ca::zepho {
class PlaylistHelper;
}

namespace ca::zepho::orvinet {

class TruckOrvinet;
class DinosaurGenerator;
class CollectibleGenerator;

class GameManager : public GameManagerBase<GameManager> {
 public:
  static constexpr float HIGH_RANGE = 0.666f;
  static constexpr float LOW_RANGE = 0.333f;

  // The pause state after each change; the win flag at the end.
  engine::Event<bool> _onPause;
  engine::Event<bool> _onEnd;

  // The world seed of this scene (new for every scene, never stored).
  int _seed = 0;
  // The world ends in water in front of the dinosaur. Set before the world is generated and
  // never changed after: the terrain reads it.
  bool _isUnderwater = false;
  // The game-wide pause flag, and whether a run is being played.
  bool _paused = false;
  bool _playing = false;
  // The pause was asked by the player; only another player request lifts it.
  bool _userPaused = false;

  // Template settings.
  ui::WindowPrefab _hud;
  ui::WindowPrefab _start;
  ui::WindowPrefab _pause;
  ui::WindowPrefab _end;
  engine::Ref<TruckOrvinet> _truckOrvinet;
  engine::Ref<DinosaurGenerator> _dinosaurGenerator;
  engine::Ref<CollectibleGenerator> _collectibleGenerator;
  engine::Ref<EnergyController> _energyController;
  engine::Ref<PlaylistHelper> _playlistHelper;
  bool _checkIfUnderwater = true;
  AssetLink<Paddock> _underwaterPaddock;
  float _shadowDistance = 16;
  // Where a run that cannot start goes: the game's set-up window (opened picker first).
  ui::WindowReference _setup;
  // How long the world may take to be generated, in seconds of real time.
  float _generationTimeout = 30;

  // Becomes the live manager unless one is already live (then this scene object goes).
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Sets or lifts the pause: nothing while no run is played, and a player's pause stays
  // unless this request overrides. With togglePauseUI a pause opens the pause popup and a
  // resume closes the popup layer.
  void SetPause(bool pause, bool togglePauseUI, bool overridePause);
  // The trophy a win with this share of the energy left earns.
  static UnlockedOrvinetDino::Trophy GradeTrophy(float ratio);
  // Ends the run: a win grades the trophy by the energy left and stores it when it beats the
  // current dinosaur's; then the run is frozen and the end announced. A loss opens the end
  // popup; after a win the end sequence opens it.
  void End(bool win);
  // A new run on the same world.
  void Restart();
  // The care game with the same dinosaur, through the shortcut on the manager's object.
  void OpenNurturing();
  // The generation's end (the world generator's callback).
  void OnGenerationOver();
  // Leaves a game that cannot go on (logged): the world and its workers go, the game's
  // set-up window opens.
  void Abort(const std::string& why);

  EnergyController* _EnergyController() const { return _energyController.get(); }
  engine::GameObject* _InstantiatedDinosaur() const;
  // The trophy of the last win of this run.
  UnlockedOrvinetDino::Trophy _NewTrophy() const { return _newTrophy; }
  bool _generating() const { return _isGenerating; }
  bool _aborted() const { return _hasAborted; }

 private:
  engine::Routine GameplayInitRoutine();
  engine::Routine RestartRoutine();
  engine::Routine GenerationWatch();
  engine::Routine WaitForStart();
  void MuteDinosaur();

  UnlockedOrvinetDino::Trophy _newTrophy = UnlockedOrvinetDino::Trophy::None;
  bool _isGenerating = false;
  bool _hasAborted = false;
  bool _isLive = false;
};

// On the trail-end dinosaur's holder: the truck (layer 31) staying inside its trigger while
// the game is not paused reaches the trail's end, once until the next run resets it.
class EndTrailDinosaur : public engine::Behaviour, public engine::ITriggerReceiver {
 public:
  static constexpr int kTruckLayer = 31;
  // The end camera of a world that ends in water.
  engine::Ref<engine::cameras::VirtualCamera> _underWaterEndCamera;
  // Raised when the trail's end is reached; the game's end handling follows from it.
  static engine::Event<>& OnTrailEndReached();
  void OnTriggerStay(engine::Collider* other) override;
  void Win();
  // Makes the end reachable again (a replay of a won run).
  void ResetEnd() { _endReached = false; }
  bool _reached() const { return _endReached; }

 private:
  bool _endReached = false;
};

}  // namespace ca::zepho::orvinet
