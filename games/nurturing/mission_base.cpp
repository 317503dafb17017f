/*
 * Runs a care mission from placement to end. Init fixes the mission to a vertex of the body;
 * StartMissionRoutine then holds the game paused while the body stops and the option window opens,
 * and MissionStarted lets Update in. Update turns a held pointer into a ray and, by the option
 * chosen in the window, passes the hit to the subclass or calls WrongOption. EndMissionRoutine
 * shuts the window, sets the body moving again and destroys the mission only on success. The
 * marker and the animation pauser below supply the timed parts, one with delayed tweens, the other
 * with a routine that steps every frame.
 */
#include "games/nurturing/mission_base.h"

#include "core/audio/audio.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/missions_controller.h"
#include "games/nurturing/nurturing_cam.h"
#include "games/nurturing/option_windows.h"
#include "games/nurturing/time_controller.h"
#include "platform/engine/input.h"
#include "platform/render/camera_projection.h"
#include "platform/tween/tween.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"
#include "scan/paddock/dinosaur_animator_blinks.h"
#include "screens/utilities/is_touch_over_ui.h"
#include "screens/utilities/primary_pointer.h"

namespace ca::zepho::nurturing {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;

namespace {
GameManager* Game() { return GameManager::Instance(); }
void SetPaused(bool paused) {
  if (auto* game = Game()) game->SetPause(paused);
}
// Looked up again on each call, inactive children included; null without a game manager, so
// callers test the result.
NurturingCam* Cam() {
  auto* game = Game();
  return game ? game->GetComponentInChildren<NurturingCam>(true) : nullptr;
}
}  // namespace

bool MissionBase::PointerRay(int mask, engine::RaycastHit& hit) {
  auto* camera = engine::Camera::main();
  if (!camera) return false;
  engine::render::Ray ray = engine::render::ScreenPointToRay(*camera, PrimaryPointer::Position());
  return engine::Physics::Raycast(ray.origin, ray.direction, hit, 100.f, mask);
}

NurturingGameWindowBase* MissionBase::_window() const { return _windowInstanceBase.get(); }

// Must run before StartMission, since it stores the controller and the animation pauser that both
// routines use. They are stored even when the result is false, but a mission without a vertex is
// neither moved nor activated.
bool MissionBase::Init(MissionsController* controller) {
  _controllerRef = controller;
  VertexPtr vertex = _vertexData();
  _lerp = engine::GameObject::FindObjectOfType<AnimationLerp>(true);
  _indicator = GetComponentInChildren<MissionIndicator>(true);
  if (!vertex) return false;
  if (auto* camera = _camera.get()) camera->SetEnabled(false);
  // Hanging from the bone makes the mission follow the body. The position set next is in world
  // space: with an offset of 0.1 the mission stands 0.1 units off the vertex along its normal.
  if (auto* bone = vertex->_bone.get()) transform()->SetParent(bone, true);
  transform()->SetPosition(vertex->_position + vertex->_normalNormalized * _offset);
  transform()->SetRotation(engine::Quaternion::FromToRotation(transform()->forward(), vertex->_normalNormalized));
  gameObject()->SetActive(true);
  return true;
}

void MissionBase::StartMission() { StartCoroutine(StartMissionRoutine()); }

// The game stays paused until the window is open. Update does nothing while paused or without a
// window, so no touch is judged halfway through the start.
engine::Routine MissionBase::StartMissionRoutine() {
  if (auto* controller = _controllerRef.get()) controller->InMission(true);
  SetPaused(true);
  if (auto* cam = Cam()) cam->FocusMission(_camera.get());
  if (_pauseAnimations()) {
    if (auto* lerp = _lerp.get()) {
      engine::Coroutine pausing = lerp->Pause();
      while (pausing.IsRunning()) co_await engine::NextFrame();
    }
    // Refreshed only after the wait above, so that mesh and collider are taken from the pose in
    // which the body stopped.
    if (auto* selector = engine::GameObject::FindObjectOfType<VerticesSelector>(true))
      selector->RefreshMeshAndCollider();
  }
  auto opened = UI::Open(_windowRef, {}, {}, true, false);
  co_await opened;
  // A window of another type, or none, gives null here, and Update then judges nothing.
  _windowInstanceBase = dynamic_cast<NurturingGameWindowBase*>(opened ? opened->_window() : nullptr);
  SetPaused(false);
  MissionStarted();
}

// Reacts to a held pointer, not to a press, so OnMissionObjectClicked can come on every frame of a
// hold. Subclasses must bear repeated calls; the wounds use them to add up treatment time.
void MissionBase::Update() {
  auto* window = _windowInstanceBase.get();
  if (!_active || !window || !window->_selectedAnOption() || GameManager::IsPaused() || !PrimaryPointer::IsHeld() ||
      IsTouchOverUI::OverUI())
    return;
  engine::RaycastHit hit;
  if (!PointerRay(_mask, hit)) return;
  // A second finger stops the action before the option is judged, so it brings no penalty.
  if (engine::Input::touchCount() > 1) {
    StopAction();
  } else if (IsOptionCorrect()) {
    OnMissionObjectClicked(hit);
  } else {
    WrongOption();
  }
}

// Each receiver is looked up on its own, so a missing HUD or camera does not keep the penalty from
// the timer.
void MissionBase::WrongOption() {
  Audio::PlaySound(WRONG_ANSWER);
  if (auto* window = _windowInstanceBase.get()) window->RemoveOption();
  if (auto* hud = UI::GetWindow<HUD>()) hud->BadVignette();
  if (auto* cam = Cam()) cam->WrongTool();
  if (auto* game = Game())
    if (auto* timer = game->GetComponentInChildren<TimeController>(true)) timer->BadAnswer();
}

void MissionBase::EndMission(bool success) { StartCoroutine(EndMissionRoutine(success)); }

engine::Routine MissionBase::EndMissionRoutine(bool success) {
  // Cleared first, so that Update judges no more touches while the steps below wait over several
  // frames.
  _active = false;
  SetPaused(true);
  UI::Close(WindowLayers::Middleground);
  if (auto* cam = Cam()) cam->FocusDino();
  if (success) {
    if (auto* hud = UI::GetWindow<HUD>()) hud->GoodVignette();
    if (auto* game = Game())
      if (auto* timer = game->GetComponentInChildren<TimeController>(true)) timer->GoodAnswer();
  }
  if (_pauseAnimations()) {
    if (auto* lerp = _lerp.get()) {
      engine::Coroutine playing = lerp->Play();
      while (playing.IsRunning()) co_await engine::NextFrame();
    }
  }
  // The game is still paused and the mission object still exists here, so a subclass can clean up
  // its objects.
  MissionEnded();
  if (auto* controller = _controllerRef.get()) controller->InMission(false);
  SetPaused(false);
  // Comes last because the steps above still use the object. After a failure the mission stays on
  // its vertex.
  if (success) engine::Object::Destroy(gameObject());
}

void MissionBase::SetIndicator(bool visible) {
  if (auto* indicator = _indicator.get()) indicator->SetVisible(visible);
}

// ---- scattered objects ----

engine::sprites::SpriteRenderer* MissionObject::ActivateCallToActionSprite() {
  auto* sprite = _callToActionSprite.get();
  if (sprite) sprite->gameObject()->SetActive(true);
  return sprite;
}

// LookAt turns the forward axis towards the camera. The scatter routine depends on this: it casts
// its ray along the opposite direction to find the body.
void MissionObject::Init(engine::Vector3 pos, engine::Transform* cameraTransform) {
  _cameraTransform = cameraTransform;
  transform()->SetLocalPosition(pos);
  if (cameraTransform) transform()->LookAt(cameraTransform->position());
}

// ---- the marker ----

void MissionIndicator::Awake() {
  for (auto* r : {_iconRenderer.get(), _hatchesRenderer.get(), _triangleRenderer.get(), _circleRenderer.get(),
                  _halfCircleRenderer.get()})
    if (r) r->color = {1, 1, 1, 0};
  gameObject()->SetActive(false);
}

// Runs between the fixed ends 0 and 1, not from the present alpha, and sets the tint to white. The
// reference guards against a renderer destroyed during the fade.
void MissionIndicator::Fade(engine::sprites::SpriteRenderer* renderer, bool visible, float animationDuration) {
  if (!renderer) return;
  engine::Ref<engine::sprites::SpriteRenderer> target(renderer);
  engine::Tween::Value(visible ? 0.f : 1.f, visible ? 1.f : 0.f, animationDuration,
                       [target](float a) {
                         if (auto* r = target.get()) r->color = {1, 1, 1, a};
                       })
      ->For(this)
      .Eased(engine::Ease::InOutSine);
}

void MissionIndicator::ScaleAndFade(engine::sprites::SpriteRenderer* renderer, bool fadeIn, float duration) {
  if (!renderer) return;
  engine::Transform* t = renderer->transform();
  float m = _fadeOutScaleMultiplier;
  // With the multiplier at 1.75 a layer shrinks from 1.75 to 1 as it appears and grows from 1 to
  // 1.75 as it goes.
  t->SetLocalScale(fadeIn ? engine::Vector3(m, m, m) : engine::Vector3::one());
  engine::Tween::Scale(t, fadeIn ? engine::Vector3::one() : engine::Vector3(m, m, m), duration)
      ->Eased(engine::Ease::InOutSine);
  Fade(renderer, fadeIn, duration);
}

void MissionIndicator::SetVisible(bool visible) {
  // The steps and fades run on the marker's own object; the layers' scale tweens go on.
  engine::Tween::Kill(this);
  const float d = _animationDuration;
  engine::Ref<MissionIndicator> self(this);
  auto at = [this, self](float delay, std::function<void(MissionIndicator&)> step) {
    // A tween of zero length with a delay serves as a timer. Being bound to the marker, steps
    // still waiting are dropped by the kill above when visibility changes again.
    engine::Tween::Value(0, 1, 0, {})->For(this).Delayed(delay).WhenDone([self, step] {
      if (auto* s = self.get()) step(*s);
    });
  };
  if (visible) {
    gameObject()->SetActive(true);
    ScaleAndFade(_halfCircleRenderer.get(), true, d);
    // With d = 1.25 the layers start at 0, 0.25, 0.5, 0.75 and 1 second. Each takes 1.25 seconds,
    // so they overlap and the icon is done at 2.25.
    at(0.2f * d, [d](MissionIndicator& s) { s.ScaleAndFade(s._circleRenderer.get(), true, d); });
    at(0.4f * d, [d](MissionIndicator& s) { s.ScaleAndFade(s._triangleRenderer.get(), true, d); });
    at(0.6f * d, [d](MissionIndicator& s) { s.ScaleAndFade(s._hatchesRenderer.get(), true, d); });
    at(0.8f * d, [d](MissionIndicator& s) { s.Fade(s._iconRenderer.get(), true, d); });
  } else {
    if (!gameObject()->activeInHierarchy()) return;
    ScaleAndFade(_hatchesRenderer.get(), false, d);
    at(0.2f * d, [d](MissionIndicator& s) { s.ScaleAndFade(s._triangleRenderer.get(), false, d); });
    at(0.4f * d, [d](MissionIndicator& s) { s.ScaleAndFade(s._circleRenderer.get(), false, d); });
    at(0.6f * d, [d](MissionIndicator& s) { s.ScaleAndFade(s._halfCircleRenderer.get(), false, d); });
    at(0.8f * d, [d](MissionIndicator& s) { s.Fade(s._iconRenderer.get(), false, d); });
    // The icon starts at 0.8 d and fades for d, so 1.8 d is when the last layer is gone;
    // deactivating sooner would cut it off.
    at(1.8f * d, [](MissionIndicator& s) { s.gameObject()->SetActive(false); });
  }
}

// ---- the animation pauser ----

void AnimationLerp::Init() {
  auto* game = GameManager::Instance();
  auto* model = game ? game->_dinoPrefab.get() : nullptr;
  _animator = model ? model->GetComponentInChildren<engine::ui::Animator>(true) : nullptr;
  auto* animator = _animator.get();
  _blink = animator ? animator->GetComponentInChildren<DinosaurAnimatorBlinks>(true) : nullptr;
  // Falls back to the whole model when the blinks do not sit under the animator.
  if (!_blink && model) _blink = model->GetComponentInChildren<DinosaurAnimatorBlinks>(true);
}

engine::Coroutine AnimationLerp::StartLerp(float end) {
  // Only one routine may run, or a pause and a play would both write the speed in the same frame.
  if (_routine.IsRunning()) StopCoroutine(_routine);
  _routine = StartCoroutine(Lerp(end));
  return _routine;
}

engine::Routine AnimationLerp::Lerp(float end) {
  auto* animator = _animator.get();
  if (!animator) co_return;
  // The start is the duration times the speed, as the authored pauser has it.
  float start = _duration * animator->speed();
  if (auto* blink = _blink.get()) blink->SetEnabled(end != 0);
  float t = 0;
  while (true) {
    animator = _animator.get();
    if (!animator) co_return;
    // Tested before the division below, so a duration of 0 sets the end speed at once and never
    // divides by it.
    if (t >= _duration) {
      animator->SetSpeed(end);
      co_return;
    }
    // Pausing from speed 1 with a duration of 0.5 gives a start of 0.5, then 0.25 after a quarter
    // of a second, then 0. Playing from 0 passes 0.5 at that point and ends at 1.
    animator->SetSpeed(start + engine::Mathf::Clamp01(t / _duration) * (end - start));
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
}

}  // namespace ca::zepho::nurturing
