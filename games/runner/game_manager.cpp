/*
 * Leads a run from loading to leaving. StartRoutine opens the HUD and sets the parts up in order,
 * StartGame lets time run, and the pause methods share one flag that other classes read through
 * IsPaused. Each way out goes through Leave, which saves the result once and then changes scene.
 * Two more flags guard the flow: _isBusy blocks SetPause while a window opens or closes, and
 * _tutoHoldsPause keeps the tutorial's pause in force.
 */
#include "games/runner/game_manager.h"

#include <cmath>

#include "core/analytics/analytics.h"
#include "core/progress/game_progress.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/runner/collectible_controller.h"
#include "games/runner/currency_controller.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/dino_view.h"
#include "games/runner/hud.h"
#include "games/runner/life_controller.h"
#include "games/runner/particle_systems_controller.h"
#include "games/runner/player_controller.h"
#include "games/runner/powerup_spawn_timer.h"
#include "games/runner/theme_controller.h"
#include "games/runner/track_controller.h"
#include "games/runner/tuto_controller.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "scan/paddock/shadow_distance_switcher.h"

namespace ca::zepho::runner {

using ui::UI;
using ui::WindowLayers;

bool GameManager::IsPaused() {
  GameManager* gm = Instance();
  // No manager counts as paused, so callers stand still rather than run without a game.
  return !gm || gm->_isPaused;
}

GameState GameManager::CurrentState() {
  GameManager* gm = Instance();
  return gm ? gm->_gameState : GameState::Tutorial;
}

template <typename T>
T* GameManager::Child(const char* what) {
  // Inactive children are searched too. A missing part is logged and returned as null, so set-up
  // goes on without it and each caller must check.
  T* found = GetComponentInChildren<T>(true);
  if (!found) engine::Debug::LogError(std::string("The runner game has no ") + what);
  return found;
}

void GameManager::Awake() {
  GameManagerBase<GameManager>::Awake();
  // Set before the tutorial's Init, so that a state chosen there is not overwritten.
  _gameState = GameState::Tutorial;
  if (auto* tuto = Child<TutoController>("tutorial controller")) tuto->Init();
  mobile::DeviceOrientation::Lock(mobile::Orientation::Portrait, false);
  engine::device::Screen::SetSleepTimeout(engine::device::SleepTimeout::NeverSleep);
  engine::Ref<GameManager> self(this);
  _onGameEnd.AddScoped(this, [self] { self->EndGame(); });
}

void GameManager::Start() { StartCoroutine(StartRoutine()); }

// The order matters. The HUD is open before the parts are set up because DinoPowerUp::Init looks
// it up by type, and the token pools are filled before the track because SpawnCurrency gives
// nothing without them. The loading window closes last and covers the work until then.
engine::Routine GameManager::StartRoutine() {
  auto closing = UI::CloseInstant({}, std::vector<ui::Enum>{WindowLayers::Popup, WindowLayers::Background,
                                                            WindowLayers::Middleground, WindowLayers::Foreground});
  co_await closing;
  auto hud = UI::OpenFromPrefab(&_HUD, {}, {}, true, true);
  co_await hud;

  if (auto* particles = _particleSystemsController.get()) particles->Init();
  if (auto* themes = Child<ThemeController>("theme controller")) _theme = themes->GetThemes();
  _currency = Child<CurrencyController>("token counter");
  if (auto* collectibles = Child<CollectibleController>("collectible controller")) collectibles->Init();
  if (auto* track = Child<TrackController>("track")) track->Init();
  if (auto* player = _playerController.get()) player->Init();
  if (auto* lives = Child<LifeController>("life controller")) lives->Init();
  if (auto* view = Child<DinoView>("rampage view")) view->Init();
  if (auto* dino = Child<DinoPowerUp>("rampage power")) dino->Init();
  if (auto* spawnTimer = Child<PowerupSpawnTimer>("power-up timer")) spawnTimer->Init();
  ShadowDistanceSwitcher::SwitchToDistance(_shadowDistance, _shadowCascade);
  auto start = UI::OpenFromPrefab(&_gameStart, {}, {}, true, false);
  co_await start;

  auto loading = UI::Close(WindowLayers::Loading);
  co_await loading;
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
}

void GameManager::StartGame() {
  Analytics::RunnerGameStart();
  engine::Ref<GameManager> self(this);
  UI::CloseInstant(WindowLayers::Popup, [self] {
    // Time starts once the popups are gone, not at the call. The flag is set directly, so _onPause
    // is not raised here.
    if (auto* gm = self.get()) gm->_isPaused = false;
  });
  if (_gameState == GameState::Easy) AnimateLifeBar(false);
}

void GameManager::AnimateLifeBar(bool fromGameManager) {
  if (HUD* hud = UI::GetWindow<HUD>()) hud->AnimateLifeBar(fromGameManager);
}

void GameManager::SetPause(bool pause, bool openMenu) {
  // A request made while a window is opening or closing is dropped, not queued.
  if (_isBusy) return;
  // While the tutorial holds the pause, a call with false neither resumes the game nor raises the
  // event, but the menu below can still open or close.
  if (!_tutoHoldsPause) {
    _isPaused = pause;
    _onPause.Invoke(pause);
  }
  engine::Ref<GameManager> self(this);
  auto done = [self] {
    // Ends the busy time once the menu has finished opening or closing; until then SetPause stays
    // blocked.
    if (auto* gm = self.get()) gm->_isBusy = false;
  };
  if (pause && openMenu) {
    _isBusy = true;
    _pauseHandle = UI::OpenFromPrefab(&_pause, {}, done, true, false);
  } else if (_pauseHandle && _pauseHandle->_window()) {
    _isBusy = true;
    UI::Close(_pauseHandle->_window(), done);
  }
}

void GameManager::Pause(bool pause) {
  // Unlike SetPause, this ignores both the busy flag and the tutorial's hold, and leaves the menu
  // alone.
  _isPaused = pause;
  _onPause.Invoke(pause);
}

void GameManager::TutoPause(bool pause) {
  _isPaused = pause;
  _onPause.Invoke(pause);
  // From here SetPause cannot change the pause until TutoPause(false) both resumes and lifts the
  // hold.
  _tutoHoldsPause = pause;
}

// Stops time without raising _onPause, so its listeners are not told.
void GameManager::EndGame() { _isPaused = true; }

void GameManager::OpenEndPopup() {
  // No callback clears this, so SetPause does nothing while the end window is up.
  _isBusy = true;
  UI::OpenFromPrefab(&_END, {}, {}, true, false);
  if (GameProgress::GetCagesData().empty()) OpenTuto({4, true});
}

void GameManager::OpenTuto(std::tuple<int, bool> param) {
  // The tuple travels inside a std::any, so the reader must cast to exactly std::tuple<int, bool>.
  UI::OpenFromPrefab(&_tuto, std::any(param), {}, true, false);
}

void GameManager::DataProcess(const std::string& status) {
  // The first call wins: after a failed scene load a second way out saves nothing more, and the
  // first status stands.
  if (_resultSaved) return;
  _resultSaved = true;
  Analytics::_gameStr = status;
  float realZ = _playerController ? _playerController->_realZ() : 0.f;
  int tokens = GetCurrency();
  Analytics::RunnerGameEnd(static_cast<int>(std::floor(realZ)), tokens);
  // The distance is saved in whole units: 812.9 becomes 812, the same figure the analytics get.
  GameProgress::SaveRunnerInfo(static_cast<int>(realZ), tokens);
}

void GameManager::Leave(const std::string& status, const engine::content::AssetReference& scene) {
  // A second way out while the scene changes would save the run's tokens twice.
  if (_sceneChangeStarted) return;
  DataProcess(status);
  StartCoroutine(OpenScene(scene));
}

void GameManager::Replay() { Leave("restart", _gameScene); }
void GameManager::QuitGame() { Leave("quit", _mainScene); }
void GameManager::OpenScrollMap() { Leave("quit", _scrollMapScene); }

engine::Routine GameManager::OpenScene(engine::content::AssetReference scene) {
  if (_sceneChangeStarted) co_return;
  // Set before the first wait, so a second request during loading ends at the check above.
  _sceneChangeStarted = true;
  auto loading = UI::OpenFromPrefab(&_loading, {}, {}, true, false);
  co_await loading;
  auto closing = UI::CloseInstant({}, std::vector<ui::Enum>{WindowLayers::HUD, WindowLayers::Popup});
  co_await closing;
  auto load = engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(scene),
                                                            engine::LoadSceneMode::Single, true);
  // Polled rather than awaited through a predicate that captures the handle (see the
  // compiler note in the architecture).
  while (load.keepWaiting()) co_await engine::NextFrame();
  // The run can only be left if the scene loaded, so a failure lifts the guard and brings the end
  // window back.
  bool failed = load.Status() != engine::content::AsyncOperationStatus::Succeeded;
  if (failed) {
    engine::Debug::LogError("The runner could not load the scene '" + scene.RuntimeKey() +
                            "': " + load.OperationException());
    // The run is saved already; the end window offers the ways out again.
    _sceneChangeStarted = false;
    // Keeps SetPause blocked under the reopened end window.
    _isBusy = true;
  }
  if (loading && loading->_window()) UI::Close(loading->_window());
  if (failed) UI::OpenFromPrefab(&_END, {}, {}, true, false);
}

void GameManager::ChangeState() {
  if (_gameState == GameState::Normal) return;
  GameState left = _gameState;
  // Steps to the next enumerator, so the order in GameState is the order of play and Normal must
  // stay last. Leaving the tutorial also animates the life bar.
  _gameState = static_cast<GameState>(static_cast<int>(_gameState) + 1);
  if (left == GameState::Tutorial) AnimateLifeBar(true);
}

int GameManager::GetCurrency() const {
  auto* c = _currency.get();
  // Zero stands both for no tokens and for a missing counter.
  return c ? c->_currentPoint() : 0;
}

int GameManager::GetPlayerLane() const {
  auto* p = _playerController.get();
  // Without a player the answer is 0, which is also the middle lane.
  return p ? p->_currentLane() : 0;
}

}  // namespace ca::zepho::runner
