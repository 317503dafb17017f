/*
 * Runs the scroll map from its arrival to its departure. StartRoutine clears the old windows,
 * opens the HUD, then sets up cages, taps and camera in that order. From then on ScrollCamHelper
 * polls the pointer each frame for drags and CageInputController polls it for taps. OpenReward and
 * OpenHelp lock the drag and hand their window the _onInputLock action, which the window calls
 * with true on back. Windows reach the controller through Instance(), and departures go through
 * OpenScene, which takes one request at a time.
 */
#include "games/runner/scroll_map_controller.h"

#include <cmath>

#include "core/analytics/analytics.h"
#include "core/audio/playlist_helper.h"
#include "core/progress/game_progress.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/runner/cage.h"
#include "games/runner/cage_controller.h"
#include "games/runner/cage_data.h"
#include "games/runner/scroll_path.h"
#include "platform/device/screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/physics/physics.h"
#include "platform/render/camera_projection.h"
#include "platform/tween/tween.h"
#include "platform/ui/camera.h"
#include "scan/paddock/shadow_distance_switcher.h"
#include "screens/utilities/is_touch_over_ui.h"

namespace ca::zepho::runner {

using ui::UI;
using ui::WindowLayers;

namespace {
// The pointer: the first finger on the screen, else the mouse. A finger lifting reads as
// released at the place it left.
bool PointerHeld(engine::Vector2& pos) {
  // Touch comes before the mouse. With neither a finger nor a mouse button in play, pos is left as
  // it was, so callers pass a member that still holds the last known place.
  if (engine::Input::touchCount() > 0) {
    engine::Touch t = engine::Input::GetTouch(0);
    pos = t.position;
    return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled;
  }
  if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) pos = engine::Input::mousePosition();
  return engine::Input::GetMouseButton(0);
}
}  // namespace

// ---- controller ----

void ScrollMapController::Awake() {
  _live = this;
  engine::Ref<ScrollMapController> self(this);
  // Windows keep copies of this action, so it goes through a Ref and does nothing once the
  // controller is gone.
  _onInputLock = [self](bool unlocked) {
    if (auto* c = self.get()) c->InputLock(unlocked);
  };
}

// The drag state lives on the camera helper; the lock is announced to it.
void ScrollMapController::InputLock(bool unlocked) {
  if (auto* cam = GetComponentInChildren<ScrollCamHelper>(true)) cam->SetDragAllowed(unlocked);
}

void ScrollMapController::Start() { StartCoroutine(StartRoutine()); }

engine::Routine ScrollMapController::StartRoutine() {
  Analytics::_gameStr = "new";
  if (auto* music = GetComponentInChildren<PlaylistHelper>(true)) music->Play(true);
  auto closing = UI::CloseInstant({}, std::vector<ui::Enum>{WindowLayers::Popup, WindowLayers::Background,
                                                            WindowLayers::Middleground, WindowLayers::Foreground});
  // The Loading layer is not in the list above. It is closed further down, once the map is set up,
  // and only when a cage is already unlocked.
  co_await closing;
  auto hud = UI::OpenFromPrefab(&_HUD, {}, {}, true, true);
  co_await hud;
  auto* cages = GetComponentInChildren<CageController>(true);
  // Must be set before the camera's Init, which reads it through _isUnlock() to choose between the
  // intro sweep and standing still.
  _unlocked = cages ? cages->Init() : false;
  if (auto* input = GetComponentInChildren<CageInputController>(true)) input->Init();
  ShadowDistanceSwitcher::SwitchToDistance(_shadowDistance, _shadowCascade);
  if (auto* cam = GetComponentInChildren<ScrollCamHelper>(true)) cam->Init(this);
  if (_unlocked) {
    UI::Close(WindowLayers::Loading);
  } else {
    UI::OpenFromPrefab(&_tuto, std::any(std::tuple<int, bool>(TUTO_STATE, true)), {}, true, false);
  }
  // Frees the drag only on an unlocked map; otherwise the camera stays locked until a window's
  // back button calls the action with true.
  _onInputLock(_unlocked);
  _ready = true;
}

void ScrollMapController::OpenReward(CageData* data, bool unlock, bool lookToRight, std::function<void()> onComplete) {
  _onInputLock(false);
  // The first cage tapped on a locked map ends the tutorial step: its foreground window goes at
  // once and the map counts as unlocked, whichever reward window follows.
  if (!_unlocked) {
    UI::CloseInstant(WindowLayers::Foreground);
    _unlocked = true;
  }
  // Set before the window opens, because RewardUnlock::Start fetches the cage through _current().
  _currentCage = data;
  UI::OpenFromPrefab(unlock ? &_unlock : &_notEnoughCurrency,
                     std::any(std::pair<std::function<void(bool)>, bool>(_onInputLock, lookToRight)),
                     [onComplete] {
                       if (onComplete) onComplete();
                     });
}

void ScrollMapController::OnCageUnlocked() { _onCurrencyChange.Invoke(GameProgress::GetCurrency()); }

void ScrollMapController::OpenScene(const engine::content::AssetReference& scene) {
  // The flag is raised before the coroutine starts, so a second button press during loading is
  // ignored. Only a failed load lowers it again.
  if (_sceneAsked) return;
  _sceneAsked = true;
  Analytics::CageUnlock();
  StartCoroutine(SceneRoutine(scene));
}

// The reference is taken by value because the coroutine outlives the call that started it.
engine::Routine ScrollMapController::SceneRoutine(engine::content::AssetReference scene) {
  auto loading = UI::OpenFromPrefab(&_loading, {}, {}, true, false);
  co_await loading;
  auto load = engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(scene),
                                                            engine::LoadSceneMode::Single, true);
  while (load.keepWaiting()) co_await engine::NextFrame();
  if (load.Status() != engine::content::AsyncOperationStatus::Succeeded) {
    engine::Debug::LogError("The scroll map could not load the scene '" + scene.RuntimeKey() + "'");
    // After a failure the player is still on the map, so leaving is allowed again and the loading
    // window is taken away.
    _sceneAsked = false;
    if (loading && loading->_window()) UI::Close(loading->_window());
  }
}

void ScrollMapController::ResetTuto() {
  GameProgress::SetTutoRestart(true);
  OpenScene(_runnerScene);
}

void ScrollMapController::OpenHelp() {
  _onInputLock(false);
  UI::OpenFromPrefab(&_help, std::any(_onInputLock));
}

// ---- camera ----

void ScrollCamHelper::Awake() {
  // Remembers the length at creation, so that Init can tell how far the path has changed since.
  if (auto* p = _path.get()) _startPos = p->PathLength();
}

float ScrollCamHelper::Length() const { return _path ? _path->PathLength() : 0.f; }

void ScrollCamHelper::SetPathPosition(float p) {
  // Without a path the length is 0, so the position becomes 0 and the camera is not moved.
  _position = engine::Mathf::Clamp(p, 0.f, Length());
  if (auto* cam = _scrollCamera.get(); cam && _path) cam->SetPosition(_path->EvaluateAtDistance(_position));
}

void ScrollCamHelper::Init(ScrollMapController* controller) {
  int height = engine::device::Screen::height();
  _screenRatio = height > 0 ? BASE_SCREEN_HEIGHT / static_cast<float>(height) : 1.f;
  if (controller && controller->_isUnlock()) {
    // Keeps the sweep's speed when the path changed length after Awake: 100 units then and 150 now
    // turn 2 seconds into 3. The test avoids dividing by zero.
    if (_startPos > 0) _animationDuration *= Length() / _startPos;
    SetPathPosition(_startPos);
    StartCoroutine(Intro());
  } else {
    _introDone = true;
  }
}

engine::Routine ScrollCamHelper::Intro() {
  for (float i = 0; i < _animationDuration; i += engine::Time::deltaTime()) {
    float l = Length();
    // Runs from the far end to the start as the curve goes from 0 to 1; on a path of 100, a curve
    // value of 0.25 gives position 75. The length is read anew each frame.
    SetPathPosition(l - l * engine::Mathf::Clamp01(_animationCurve.Evaluate(i / _animationDuration)));
    co_await engine::NextFrame();
  }
  _introDone = true;
}

void ScrollCamHelper::Update() {
  if (!_dragAllowed || !_introDone) return;
  bool held = PointerHeld(_pointer);
  float y = _pointer.y;
  float dt = engine::Time::deltaTime();
  if (held && !_wasHeld) {
    // The first frame of a press only records the start point, otherwise the jump from the
    // previous touch would count as a drag.
    _lastDeltaY = y;
    _deltaMovement = 0;
  } else if (held) {
    _deltaMovement = (y - _lastDeltaY) * _touchSpeed;
    _lastDeltaY = y;
  } else if (_wasHeld) {
    // The release frame keeps the last drag movement and stores it as the starting speed of the
    // slow-down.
    _tFriction = 0;
    _deltaMovFriction = _deltaMovement;
  } else if (_tFriction < _timeToStop) {
    // With the default linear curve and 0.5 seconds to stop, half the release speed is left after
    // 0.25 seconds.
    _deltaMovement = _deltaMovFriction * (1 - engine::Mathf::Clamp01(_frictionCurve.Evaluate(_tFriction / _timeToStop)));
    _tFriction += dt;
  } else {
    _deltaMovement = 0;
  }
  _wasHeld = held;
  // The minus sign makes a downward drag advance along the path. The ratio evens out resolutions:
  // at a height of 2364 it is 0.5, so twice the pixels move the camera equally far.
  SetPathPosition(_position - _deltaMovement * _screenRatio * dt);
}

// ---- cage taps ----

void CageInputController::Awake() {
  // Integer division drops the fraction: 1080 x 1920 is 2073600 pixels and gives 2.
  _ratio = engine::device::Screen::width() * engine::device::Screen::height() / 691470;
}

Cage* CageInputController::CageAt(engine::Vector2 screen) const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return nullptr;
  engine::render::Ray ray = engine::render::ScreenPointToRay(*cam, screen);
  engine::physics::RaycastHit hit;
  // Both capsule ends coincide and the radius is 0, so this acts as a ray of 100 units. _layer is
  // a bit mask, not a layer index.
  int n = engine::physics::Physics::CapsuleCastNonAlloc(ray.origin, ray.origin, 0, ray.direction, &hit, 1, 100.f, _layer);
  return n > 0 && hit.collider ? hit.collider->GetComponentInParent<Cage>(true) : nullptr;
}

void CageInputController::Update() {
  if (!_handled || IsTouchOverUI::OverUI()) return;
  bool held = PointerHeld(_pointer);
  engine::Vector2 pos = _pointer;
  if (held && !_wasDown) {
    _lastCageClicked = CageAt(pos);
    _tapPosition = pos;
    _tapTime = engine::Time::time();
  } else if (!held && _wasDown) {
    float moved = engine::Vector2::Distance(pos, _tapPosition) * static_cast<float>(_ratio);
    if (engine::Time::time() - _tapTime <= _toleranceDelay && moved < _toleranceDistance) {
      Cage* c = CageAt(pos);
      // The cage is looked up again at the release point and must match the one pressed, so
      // sliding from one cage to another, or starting on empty ground, opens nothing.
      if (c && c == _lastCageClicked.get()) c->Onclick();
    }
  }
  _wasDown = held;
}

// ---- reward windows ----

void RewardWindow::Init(const std::any& parameter) {
  if (const auto* p = std::any_cast<std::pair<std::function<void(bool)>, bool>>(&parameter)) _callback = p->first;
}

ui::WindowHandlePtr RewardWindow::BackButton() {
  if (_callback) _callback(true);
  return Close();
}

void RewardWindow::OnDestroy() {
  Analytics::Navigation(this);
  ui::Window::OnDestroy();
}

void RewardLock::Start() {
  engine::Ref<RewardLock> self(this);
  if (auto* b = _ride.get()) b->onClick().AddScoped(this, [self] { self->Ride(); });
  if (auto* b = _back.get()) b->onClick().AddScoped(this, [self] { self->BackButton(); });
}

void RewardLock::Ride() {
  if (auto* c = ScrollMapController::Instance()) c->GoToRunner();
}

void RewardUnlock::Init(const std::any& parameter) {
  RewardWindow::Init(parameter);
  const auto* p = std::any_cast<std::pair<std::function<void(bool)>, bool>>(&parameter);
  bool lookToRight = p && p->second;
  if (auto* i = _icon.get()) {
    i->transform()->SetLocalRotation(engine::Quaternion::Euler(0, lookToRight ? 0.f : 180.f, 0));
    engine::Color c = i->color();
    // Hides the icon until Start has given it a sprite; Start then sets it to opaque white.
    c.a = 0;
    i->SetColor(c);
  }
}

void RewardUnlock::Start() {
  engine::Ref<RewardUnlock> self(this);
  if (auto* b = _back.get()) b->onClick().AddScoped(this, [self] { self->BackButton(); });
  auto* controller = ScrollMapController::Instance();
  CageData* data = controller ? controller->_current() : nullptr;
  // With no current cage the texts stay unset and the icon transparent, but the back button is
  // already connected.
  if (!data) return;
  const std::string& n = data->name();
  // The key is the part between the first two underscores, or up to the end if there is only one:
  // "Cage_Rex_01" and "Cage_Rex" both give "Rex". It also serves as the shown name when the
  // translation is empty.
  size_t first = n.find('_');
  if (first != std::string::npos) {
    size_t next = n.find('_', first + 1);
    _key = n.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
  }
  std::string name = engine::localization::Localization::GetTranslation("Dinos/" + _key);
  if (name.empty()) name = _key;
  if (auto* t = _title.get()) t->SetText(name);
  if (auto* t = _desc.get()) t->SetText(name);
  if (auto* i = _icon.get()) {
    i->SetSprite(data->_badgeRef.SubObjectName());
    i->SetColor(engine::Color::white());
  }
}

// ---- HUD ----

void ScrollMapHUD::Start() {
  SetCurrency(0, static_cast<float>(GameProgress::GetCurrency()));
  engine::Ref<ScrollMapHUD> self(this);
  if (auto* b = _ride.get()) b->onClick().AddScoped(this, [self] { self->Ride(); });
  if (auto* b = _helpBtn.get()) b->onClick().AddScoped(this, [self] { self->Help(); });
  if (auto* b = _back.get()) b->onClick().AddScoped(this, [self] { self->BackButton(); });
}

void ScrollMapHUD::SetCurrency(float from, float to) {
  _from = static_cast<std::uint32_t>(from);
  _to = static_cast<std::uint32_t>(to);
  auto* text = _currency.get();
  if (!text) return;
  // Stops a count still running on this text, so that two tweens do not write to it in turns.
  engine::Tween::Kill(text->gameObject());
  engine::Ref<engine::ui::Text> ref(text);
  engine::Tween::Value(from, to, _fadeTime, [ref](float v) {
    if (auto* t = ref.get()) t->SetText(fmt::format("x {:.0f}", v));
  })->For(text->gameObject());
}

void ScrollMapHUD::Ride() {
  if (auto* c = ScrollMapController::Instance()) c->GoToRunner();
}

void ScrollMapHUD::Help() {
  if (auto* c = ScrollMapController::Instance()) c->OpenHelp();
}

ui::WindowHandlePtr ScrollMapHUD::BackButton() {
  // Leaves by loading the main scene, so there is no window close to hand back.
  if (auto* c = ScrollMapController::Instance()) c->QuitGame();
  return nullptr;
}

// ---- help ----

void Help::Init(const std::any& parameter) {
  GameInstructionWindowBase::Init(parameter);
  // OpenHelp passes the bare action, not the pair that the reward windows expect.
  if (const auto* lock = std::any_cast<std::function<void(bool)>>(&parameter)) _lock = *lock;
}

void Help::Start() {
  engine::Ref<Help> self(this);
  if (auto* b = _next.get()) b->onClick().AddScoped(this, [self] { self->Navigation(1); });
  if (auto* b = _tutorial.get()) b->onClick().AddScoped(this, [self] { self->Tutorial(); });
  if (auto* b = _back.get()) b->onClick().AddScoped(this, [self] { self->BackButton(); });
}

void Help::Tutorial() {
  if (auto* c = ScrollMapController::Instance()) c->ResetTuto();
}

void Help::Navigation(int index) {
  GameInstructionWindowBase::Navigation(index);
  // Checked after the base has handled the step. With two pages, index 0 shows the button (1 < 2)
  // and index 1 hides it.
  if (auto* n = _next.get()) n->gameObject()->SetActive(_index + 1 < static_cast<int>(_groups.size()));
}

ui::WindowHandlePtr Help::BackButton() {
  if (_lock) _lock(true);
  Close();
  return nullptr;
}

void Help::OnDestroy() {
  Analytics::Navigation(this);
  ui::Window::OnDestroy();
}

}  // namespace ca::zepho::runner
