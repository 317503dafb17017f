/*
 * Runs one care session from scene start to result. StartRoutine is the spine: it closes the old
 * windows, takes the selected dinosaur, instantiates its model, has InitComponents set up the
 * scene's parts, opens the HUD and start popup, and lifts the pause last. Each failed check on the
 * way goes through Abort, which returns normally, so the caller must leave the routine itself. End
 * closes the loop by turning the stored badge into the next one, which a later run reads back
 * through StoredBadge when it sets its countdown.
 */
#include "games/nurturing/game_manager.h"

#include "core/audio/playlist_helper.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/nurturing/mission_base.h"
#include "games/nurturing/missions_controller.h"
#include "games/nurturing/nurturing_cam.h"
#include "games/nurturing/nurturing_windows.h"
#include "games/nurturing/scene_dressing.h"
#include "games/nurturing/time_controller.h"
#include "games/nurturing/vertices_selector.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace ca::zepho::nurturing {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;

// The default branch takes None as well as any number without an enumerator, so a first win gives
// Easy.
NurturingBadge GameManager::NextBadge(NurturingBadge stored) {
  switch (stored) {
    case NurturingBadge::Easy:
      return NurturingBadge::Medium;
    case NurturingBadge::Medium:
    case NurturingBadge::Hard:
      return NurturingBadge::Hard;
    default:
      return NurturingBadge::Easy;
  }
}

// The range is checked on the integer because an enum read from storage can hold a number that
// matches no enumerator.
NurturingBadge GameManager::StoredBadge(const DinosaurOrvinet* dino) {
  NurturingBadge badge = DinosaurDatabase::GetNurturingBadge(dino);
  auto value = static_cast<int>(badge);
  return value >= 0 && value <= static_cast<int>(NurturingBadge::Hard) ? badge : NurturingBadge::None;
}

void GameManager::Awake() {
  TakeOver();
  engine::device::Screen::SetSleepTimeout(engine::device::SleepTimeout::NeverSleep);
}

void GameManager::OnDestroy() {
  // The menus sleep as the system says again once the care room is left (a replay's new
  // manager keeps the screen awake).
  if (Instance() == this) engine::device::Screen::SetSleepTimeout(engine::device::SleepTimeout::SystemSetting);
  // A run that stopped before asking for a model has no valid handle and skips both releases. The
  // model is fetched through the handle, so this has to come before the handle is released.
  if (auto* model = _dinoHandle.IsValid() ? _dinoHandle.Result() : nullptr)
    engine::content::Addressables::ReleaseInstance(model);
  if (_dinoHandle.IsValid()) _dinoHandle.Release();
  GameManagerBase<GameManager>::OnDestroy();
}

void GameManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine GameManager::StartRoutine() {
  if (auto* music = _playlistHelper.get()) music->Play(false);
  // The Loading layer is left out of this list on purpose of order: it keeps covering the room
  // until the model, HUD and start popup are in place, and is closed further down.
  auto closing = UI::CloseInstant(
      {}, std::vector<ui::Enum>{WindowLayers::Background, WindowLayers::Middleground, WindowLayers::Foreground,
                                WindowLayers::HUD});
  co_await closing;

  // The cast gives null both when nothing is selected and when the selection is of another type,
  // so one check covers both.
  _dino = dynamic_cast<DinosaurOrvinet*>(DinoSelection::_current());
  if (!_dino) {
    Abort("The care game needs a dinosaur of the Orvinet line");
    co_return;
  }
  // Paddocks are matched by name, not by pointer. If either one is missing, the run counts as dry.
  auto* paddock = dynamic_cast<Paddock*>(_dino->_paddock());
  _isUnderwater = paddock && _underwaterPaddock && paddock->name() == _underwaterPaddock->name();
  auto* underwater = engine::GameObject::FindObjectOfType<UnderwaterHandler>(true);
  // The raised position needs both an underwater paddock and a handler in the scene; otherwise the
  // model stands at the origin.
  engine::Vector3 at = _isUnderwater && underwater
                           ? engine::Vector3(0, underwater->_underwaterDinosaurHeight, 0)
                           : engine::Vector3::zero();
  _dinoHandle = _dino->_prefabRef.InstantiateAsync(transform());
  while (_dinoHandle.keepWaiting()) co_await engine::NextFrame();
  engine::GameObject* model =
      _dinoHandle.Status() == engine::content::AsyncOperationStatus::Succeeded ? _dinoHandle.Result() : nullptr;
  if (!model) {
    Abort("The dinosaur's model cannot be made");
    co_return;
  }
  model->transform()->SetLocalRotation(engine::Quaternion::identity());
  model->transform()->SetPosition(at);

  _dinoPrefab = model->GetComponent<DinosaurPrefabOrvinet>();
  if (!_dinoPrefab) {
    Abort("The dinosaur's model is not of the Orvinet line");
    co_return;
  }
  _dinoPrefab->RemoveGear();
  // InitComponents has already called Abort when it returns false, so nothing more is reported
  // here.
  if (!InitComponents()) co_return;
  auto hud = UI::OpenFromPrefab(&_hud, {}, {}, true, false);
  co_await hud;

  auto start = UI::OpenFromPrefab(&_start, {}, {}, true, false);
  co_await start;

  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  auto loading = UI::Close(WindowLayers::Loading);
  co_await loading;

  // Without a start window there is nothing to wait for, and the run begins at once.
  if (auto* window = UI::GetWindow<NurturingStart>()) {
    auto waitStart = window->StartGame();
    co_await waitStart;
  }
  // The pause is lifted after this call, so IsPaused() stays true through the whole start-up.
  if (auto* missions = GetComponentInChildren<MissionsController>(true)) missions->InMission(false);
  _paused = false;
}

// All parts are looked up before the first Init, so a missing one aborts with none of them
// initialised. AnimationLerp is optional and is left out of the check.
bool GameManager::InitComponents() {
  auto* camera = GetComponentInChildren<NurturingCam>(true);
  auto* vertices = GetComponentInChildren<VerticesSelector>(true);
  auto* missions = GetComponentInChildren<MissionsController>(true);
  auto* timer = GetComponentInChildren<TimeController>(true);
  auto* lerp = GetComponentInChildren<AnimationLerp>(true);
  if (!camera || !vertices || !missions || !timer) {
    Abort("The care scene lacks its camera, mission points, missions or countdown");
    return false;
  }
  camera->Init();
  if (!vertices->Init()) {
    Abort("The dinosaur's body offers no mission points");
    return false;
  }
  if (auto* underwater = engine::GameObject::FindObjectOfType<UnderwaterHandler>(true))
    underwater->Init(_isUnderwater);
  if (!missions->Init()) {
    Abort("The missions of this badge cannot be set up");
    return false;
  }
  // The countdown follows the badge held before this run: a dinosaur stored as Easy gets the Easy
  // entry, even though a win would bring Medium.
  if (!timer->Init(StoredBadge(_dino))) {
    Abort("The countdown of this badge cannot be set up");
    return false;
  }
  if (lerp) lerp->Init();
  return true;
}

void GameManager::Abort(const std::string& why) {
  engine::Debug::LogError(why + "; back to the game's set-up");
  // Every reason is logged, but the windows are switched once, however often this is called.
  if (_aborted) return;
  _aborted = true;
  _paused = true;
  // The set-up window of the game, picker first, as the another-dinosaur button opens it.
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  DinoSelection::Cleanup();
  UI::CloseInstant(WindowLayers::HUD);
  UI::Close(WindowLayers::Loading);
  if (_setup.RuntimeKeyIsValid()) UI::Open(_setup, std::any(false), {}, true, false);
}

void GameManager::End(bool win) {
  MarkEnded(win);
  // Before the start-up has taken the dinosaur (the testers' panel), the current one.
  DinosaurOrvinet* dino = _dino ? _dino : dynamic_cast<DinosaurOrvinet*>(DinoSelection::_current());
  // With Medium stored, a win saves Hard; with Hard stored, it saves Hard again. _newBadge is set
  // before the popup opens, so _NewBadge() already gives the result by then; a loss leaves it as
  // it was.
  if (win && dino) {
    _newBadge = NextBadge(StoredBadge(dino));
    DinosaurDatabase::SetNurturingBadge(dino, _newBadge);
  }
  if (_end.build) UI::OpenFromPrefab(&_end, std::any(win), {}, true, false);
}

}  // namespace ca::zepho::nurturing
