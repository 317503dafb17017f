/*
 * Takes a run from scene start to its end: Start has the world generated from a random seed,
 * OnGenerationOver checks the ground, and GameplayInitRoutine places the actors, opens the windows
 * and waits for the player. _isGenerating decides between completion, timeout and failure, so that
 * whichever comes first settles the generation. _playing gates SetPause, which is why it is raised
 * before a run is unpaused and lowered after the final pause. EndTrailDinosaur reports the truck's
 * arrival at the trail's end through a shared event, and Restart replays the same world without
 * generating it again.
 */
#include "games/orvinet/trail_end.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/audio/playlist_helper.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/orvinet/collectible_generator.h"
#include "games/orvinet/dinosaur_generator.h"
#include "games/orvinet/orvinet_windows.h"
#include "games/orvinet/path_generator.h"
#include "games/orvinet/terrain_chunk.h"
#include "games/orvinet/terrain_generator.h"
#include "games/orvinet/threaded_data_requester.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/world_generator.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "scan/paddock/shadow_distance_switcher.h"
#include "screens/cards/game_shortcut.h"

namespace ca::zepho::orvinet {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;
using Trophy = UnlockedOrvinetDino::Trophy;

namespace {
DinosaurOrvinet* CurrentOrvinet() { return dynamic_cast<DinosaurOrvinet*>(DinoSelection::_current()); }
}  // namespace

void GameManager::Awake() {
  // A second manager destroys its own object and returns before setting _isLive, the flag that
  // Start and OnDestroy test before they begin a run or hand back the sleep setting.
  if (Instance() && Instance() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  GameManagerBase<GameManager>::Awake();
  _isLive = true;
  // Until the scene starts the world, it is about to be generated.
  _isGenerating = GetComponentInChildren<WorldGenerator>(true) != nullptr;
  engine::device::Screen::SetSleepTimeout(engine::device::SleepTimeout::NeverSleep);
}

void GameManager::OnDestroy() {
  // The menus sleep as the system says again once the game is left.
  if (_isLive) engine::device::Screen::SetSleepTimeout(engine::device::SleepTimeout::SystemSetting);
  GameManagerBase<GameManager>::OnDestroy();
}

void GameManager::Start() {
  if (!_isLive) return;
  auto* world = GetComponentInChildren<WorldGenerator>(true);
  if (!world) {
    // A bare driver (the testers' panels drive its end and pause): no run of its own.
    engine::Debug::LogWarning("The Orvinet game has no world generator; no run starts");
    return;
  }
  if (_checkIfUnderwater) {
    auto* dino = CurrentOrvinet();
    auto* paddock = dino ? dynamic_cast<Paddock*>(dino->_paddock()) : nullptr;
    // Paddocks are compared by name, not by pointer; a missing dinosaur, paddock or reference
    // paddock counts as dry land.
    _isUnderwater = paddock && _underwaterPaddock && paddock->name() == _underwaterPaddock->name();
  }
  ShadowDistanceSwitcher::SwitchToDistance(_shadowDistance, 1);
  if (auto* music = _playlistHelper.get()) music->Play(false);
  _seed = engine::Random::Range(INT_MIN, INT_MAX);
  // The Loading layer is not in this list, so it stays up during the generation until
  // GameplayInitRoutine or Abort closes it.
  UI::CloseInstant({}, std::vector<ui::Enum>{WindowLayers::Background, WindowLayers::Middleground,
                                              WindowLayers::Foreground, WindowLayers::Popup});
  // Has to be true before the two calls below: GenerationWatch ends at once without it, and
  // OnGenerationOver ignores a completion.
  _isGenerating = true;
  StartCoroutine(GenerationWatch());
  // The world may report after this manager is gone, so the callback goes through a reference it
  // can test instead of a bare this.
  engine::Ref<GameManager> self(this);
  world->Initialize(_seed, [self] {
    if (auto* me = self.get()) me->OnGenerationOver();
  });
  // A world whose parts are missing never starts its terrain.
  if (_isGenerating && !world->_pathGenerator()) Abort("The Orvinet world cannot be generated");
}

// Counts unscaled time, so a changed time scale neither stretches nor stops the timeout. Both a
// completion and an abort lower _isGenerating, which ends the loop without a second Abort.
engine::Routine GameManager::GenerationWatch() {
  float waited = 0;
  while (_isGenerating && waited < _generationTimeout) {
    co_await engine::NextFrame();
    waited += engine::Time::unscaledDeltaTime();
  }
  if (_isGenerating) Abort("The Orvinet world was not generated in time");
}

void GameManager::OnGenerationOver() {
  // A completion that comes after the timeout has already aborted the run is dropped here.
  if (!_isGenerating || _hasAborted) return;
  _isGenerating = false;
  if (auto* terrain = GetComponentInChildren<TerrainGenerator>(true)) {
    // The terrain counts a chunk as complete even when its work failed, so completion alone does
    // not prove that there is ground to drive on.
    for (const auto& [coord, chunk] : terrain->_terrainChunkDictionary())
      if (chunk && !chunk->_hasGround()) {
        Abort("A part of the Orvinet world has no ground");
        // Abort destroys the world and with it the terrain that owns this map, so the loop must
        // not go on.
        return;
      }
  }
  StartCoroutine(GameplayInitRoutine());
}

engine::Routine GameManager::GameplayInitRoutine() {
  // Set directly because SetPause does nothing until _playing is true. It also keeps
  // EndTrailDinosaur from reacting while the run is being set up.
  _paused = true;
  if (auto* dinosaurs = _dinosaurGenerator.get()) {
    auto* dino = CurrentOrvinet();
    dinosaurs->SpawnDinosaur(dino ? dino->_prefabRef : engine::content::AssetReference());
  }
  if (auto* truck = _truckOrvinet.get()) truck->PlaceTruck(0);
  if (auto* energy = _energyController.get()) energy->Init();
  auto hud = UI::OpenFromPrefab(&_hud, {}, {}, true, true);
  co_await hud;
  auto start = UI::OpenFromPrefab(&_start, {}, {}, true, false);
  co_await start;
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  // The truck's physics stay off while the loading layer closes and the start window waits, and
  // come back once the player has started.
  if (auto* truck = _truckOrvinet.get()) truck->ToggleTruckPhysics(false);
  auto loading = UI::Close(WindowLayers::Loading);
  co_await loading;
  co_await WaitForStart();
  if (auto* truck = _truckOrvinet.get()) truck->ToggleTruckPhysics(true);
  if (auto* energy = _energyController.get()) energy->SetEnabled(true);
  // Must come before SetPause, which would otherwise return early and leave the run paused.
  _playing = true;
  SetPause(false, false, false);
}

// Without a start window this finishes at once and the run begins unprompted.
engine::Routine GameManager::WaitForStart() {
  if (auto* window = UI::GetWindow<OrvinetStart>()) {
    auto waitStart = window->StartGame();
    co_await waitStart;
  }
}

// A pause made with overridePause can only be changed by another such call. After SetPause(true,
// true, true), a plain SetPause(false, false, false) returns at the first line, so the game's own
// pauses cannot lift the user's.
void GameManager::SetPause(bool pause, bool togglePauseUI, bool overridePause) {
  if (!_playing || (_userPaused && !overridePause)) return;
  _userPaused = overridePause && pause;
  _paused = pause;
  if (togglePauseUI) {
    if (pause)
      UI::OpenFromPrefab(&_pause, {}, {}, true, false);
    else
      UI::Close(WindowLayers::Popup);
  }
  _onPause.Invoke(_paused);
}

// Both limits are exclusive: a ratio of exactly HIGH_RANGE earns Silver, and exactly LOW_RANGE
// earns Bronze.
Trophy GameManager::GradeTrophy(float ratio) {
  if (ratio > HIGH_RANGE) return Trophy::Gold;
  if (ratio > LOW_RANGE) return Trophy::Silver;
  return Trophy::Bronze;
}

void GameManager::End(bool win) {
  if (win) {
    auto* energy = _energyController.get();
    // Falls back from the assigned controller to one on this object, then to one anywhere in the
    // scene; with none, the win is graded at ratio 0.
    if (!energy) energy = GetComponent<EnergyController>();
    if (!energy) energy = engine::GameObject::FindObjectOfType<EnergyController>(true);
    _newTrophy = GradeTrophy(energy ? energy->_energyRatio() : 0.f);
    auto* dino = CurrentOrvinet();
    // Only a better trophy is stored, which relies on the enum's values rising with rank: a Silver
    // win after Gold leaves the Gold, while _newTrophy still holds this run's Silver.
    if (dino && static_cast<int>(_newTrophy) > static_cast<int>(DinosaurDatabase::GetOrvinetTrophy(dino)))
      DinosaurDatabase::SetOrvinetTrophy(dino, _newTrophy);
  }
  // Pausing has to precede clearing _playing, or SetPause would ignore the call.
  SetPause(true, false, false);
  _playing = false;
  MarkEnded(win);
  _onEnd.Invoke(win);
  if (!win) UI::OpenFromPrefab(&_end, std::any(false), {}, true, false);
}

engine::GameObject* GameManager::_InstantiatedDinosaur() const {
  auto* dinosaurs = _dinosaurGenerator.get();
  return dinosaurs ? dinosaurs->_InstantiatedDinosaur() : nullptr;
}

void GameManager::MuteDinosaur() {
  if (auto* model = _InstantiatedDinosaur())
    if (auto* sounds = model->GetComponentInChildren<DinosaurAudioEvents>(true)) sounds->_mute = true;
}

void GameManager::Restart() { StartCoroutine(RestartRoutine()); }

engine::Routine GameManager::RestartRoutine() {
  _newTrophy = Trophy::None;
  MuteDinosaur();
  // While this is false SetPause has no effect, so nothing can pause or resume the run until the
  // start window is done.
  _playing = false;
  // A replay of a won run can be won again: the trail's end is reachable once more.
  if (auto* holder = _dinosaurGenerator ? _dinosaurGenerator->_EndTrailDinosaurHolder() : nullptr)
    if (auto* end = holder->GetComponent<EndTrailDinosaur>()) end->ResetEnd();
  if (auto* truck = _truckOrvinet.get()) truck->PlaceTruck(0);
  if (auto* eggs = _collectibleGenerator.get()) eggs->ResetCollectible();
  if (auto* energy = _energyController.get()) energy->Init();
  auto hud = UI::OpenFromPrefab(&_hud, {}, {}, true, true);
  co_await hud;
  auto start = UI::OpenFromPrefab(&_start, {}, {}, true, false);
  co_await start;
  UI::Close(WindowLayers::Loading);
  co_await WaitForStart();
  _playing = true;
  // The override lifts a pause the user may have made before restarting, and the second argument
  // closes the popup layer where the pause window may still be open.
  SetPause(false, true, true);
}

void GameManager::OpenNurturing() {
  if (auto* shortcut = GetComponent<GameShortcut>())
    shortcut->OpenGame();
  else
    engine::Debug::LogError("The Orvinet game has no shortcut to the care game");
}

// Several failures can lead here, such as a missing path generator and later the timeout. Each is
// logged, but the teardown runs once.
void GameManager::Abort(const std::string& why) {
  engine::Debug::LogError(why + "; back to the game's set-up");
  if (_hasAborted) return;
  _hasAborted = true;
  // Lets GenerationWatch run out and makes OnGenerationOver ignore a late completion.
  _isGenerating = false;
  _paused = true;
  _playing = false;
  // The world goes with its workers: none outlives the run.
  if (auto* world = GetComponentInChildren<WorldGenerator>(true)) engine::Object::Destroy(world->gameObject());
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  DinoSelection::Cleanup();
  UI::CloseInstant(WindowLayers::HUD);
  UI::CloseInstant(WindowLayers::Popup);
  UI::Close(WindowLayers::Loading);
  if (_setup.RuntimeKeyIsValid()) UI::Open(_setup, std::any(false), {}, true, false);
}

// One event serves every instance; as a function's static it is created on first use and outlives
// the scene.
engine::Event<>& EndTrailDinosaur::OnTrailEndReached() {
  static engine::Event<> event;
  return event;
}

// Reacting to stay, not just to entry, means a truck already inside the trigger during a pause
// still counts once the pause is lifted.
void EndTrailDinosaur::OnTriggerStay(engine::Collider* other) {
  if (_endReached || !other) return;
  auto* manager = GameManager::Instance();
  if (manager && manager->_paused) return;
  if (other->gameObject()->layer() != kTruckLayer) return;
  // Set before the event is raised, so that the repeated stay calls report only once and a
  // listener that calls ResetEnd does not have its reset overwritten.
  _endReached = true;
  OnTrailEndReached().Invoke();
}

// Raises the event whatever the pause state, the truck's position or an end already reached; the
// flag then keeps the trigger from reporting again.
void EndTrailDinosaur::Win() {
  _endReached = true;
  OnTrailEndReached().Invoke();
}

}  // namespace ca::zepho::orvinet
