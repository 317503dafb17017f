#pragma once
// The runner game scene's manager: sets up every controller of a run in a fixed order, holds
// the game phase and the game-wide pause flag that gates nearly all per-frame work of the
// game, ends the run, saves its result and leaves the scene.
//
// The run begins paused (set-up) and unpauses only when the start window closes; the end of
// the run pauses it for good. Pausing is a flag and an event, never the engine clock, so
// waits that must go on during a pause use real time.
//
// Leaving the scene (replay, quit, scroll map) saves the run once, however many ways out the
// player taps; a scene that fails to load brings the end window back so the player can try
// again.
#include <any>
#include <string>
#include <tuple>

#include "framework/ui/window_handle.h"
#include "framework/ui/window_prefab.h"
#include "games/game_manager_base.h"
#include "games/runner/game_state.h"
#include "platform/content/addressables.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "platform/worldbend/curved_world_controller.h"

namespace ca::zepho::runner {

class PlayerController;
class ParticleSystemsController;
class CurrencyController;
class ThemeData;
class HUD;

class GameManager : public GameManagerBase<GameManager> {
 public:
  static GameManager* _instance() { return Instance(); }
  // Whether the running game is paused; true without a game.
  static bool IsPaused();
  // The running game's phase (Tutorial without a game).
  static GameState CurrentState();

  void Awake() override;
  void Start() override;

  // ---- events ----
  engine::Event<bool> _onPause;
  engine::Event<> _onGameEnd;

  // ---- set in the scene ----
  float _laneOffset = 2.f;
  engine::Ref<engine::worldbend::CurvedWorldController> _curvedWorldController;
  engine::Ref<PlayerController> _playerController;
  engine::Ref<ParticleSystemsController> _particleSystemsController;
  int _shadowCascade = 2;
  float _shadowDistance = 50.f;
  engine::content::AssetReference _gameScene;
  engine::content::AssetReference _mainScene;
  engine::content::AssetReference _scrollMapScene;
  ui::WindowPrefab _HUD;
  ui::WindowPrefab _END;
  ui::WindowPrefab _loading;
  ui::WindowPrefab _pause;
  ui::WindowPrefab _gameStart;
  ui::WindowPrefab _tuto;
  // The debug panel's invincibility switch: the last life never ends the run.
  bool _debug = false;

  // ---- state ----
  bool _paused() const { return _isPaused; }
  GameState _state() const { return _gameState; }
  ThemeData* _currentTheme() const { return _theme; }
  bool _busy() const { return _isBusy; }
  bool _pauseByTuto() const { return _tutoHoldsPause; }
  bool _clicked() const { return _sceneChangeStarted; }

  // ---- operations ----
  void SetPause(bool pause, bool openMenu);
  void Pause(bool pause);
  void TutoPause(bool pause);
  void StartGame();
  void EndGame();
  void OpenEndPopup();
  void OpenTuto(std::tuple<int, bool> param);
  void Replay();
  void QuitGame();
  void OpenScrollMap();
  engine::Routine OpenScene(engine::content::AssetReference scene);
  void DataProcess(const std::string& status);
  void ChangeState();
  bool IsInTuto() const { return _gameState == GameState::Tutorial; }
  int GetCurrency() const;
  int GetPlayerLane() const;

 private:
  engine::Routine StartRoutine();
  template <typename T>
  T* Child(const char* what);
  void Leave(const std::string& status, const engine::content::AssetReference& scene);
  void AnimateLifeBar(bool fromGameManager);

  bool _isPaused = true;
  GameState _gameState = GameState::Tutorial;
  ThemeData* _theme = nullptr;
  ui::WindowHandlePtr _pauseHandle;
  engine::Ref<CurrencyController> _currency;
  bool _sceneChangeStarted = false;
  bool _tutoHoldsPause = false;
  bool _isBusy = false;
  bool _resultSaved = false;
};

}  // namespace ca::zepho::runner
