/*
 * Runs the close-up view of a legacy model. Init on the overlay needs the camera found in Awake;
 * it copies the backdrop material, stacks the camera on the main one and starts the fade-in, and
 * the two endless material routines start once that has finished. Exit turns the model back and
 * fades out, which ends in the overlay's destruction and, in OnDestroy, in taking the camera off
 * the stack. The window holds no reference to the overlay: it searches the scene for it on the way
 * back to the card.
 */
#include "screens/legacy/observation.h"

#include <algorithm>

#include "core/catalogue/dinosaur.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "scan/paddock/dino_rotation.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "scan/paddock/dinosaur_prefab_legacy.h"
#include "scan/paddock/lean_dino_swipe.h"
#include "screens/cards/dino_window_base.h"

namespace ca::zepho::ui {

// ---- the overlay ----

void ObservationBehaviour::Awake() {
  _camera = GetComponent<engine::Camera>();
  ResetCanvasGroup();
}

std::shared_ptr<engine::render::Material> ObservationBehaviour::backgroundMaterial() const {
  auto* background = _background.get();
  return background ? background->material() : nullptr;
}

void ObservationBehaviour::Init() {
  gameObject()->SetActive(true);
  // The copy keeps the values that Effect writes each frame out of _backgroundMat; without a
  // template the backdrop gets a blank material, so there is still one to write to.
  if (auto* background = _background.get())
    background->SetMaterial(_backgroundMat ? std::make_shared<engine::render::Material>(*_backgroundMat)
                                           : std::make_shared<engine::render::Material>());
  SetDinoAndCamera();
  ResetCanvasGroup();
  StartCoroutine(Fade(true));
}

// Without a model the overlay still fades in, but no camera is placed or stacked.
void ObservationBehaviour::SetDinoAndCamera() {
  auto* model = engine::GameObject::FindObjectOfType<DinosaurPrefabLegacy>();
  if (!model) {
    engine::Debug::LogWarning("Observation mode found no legacy model in the scene");
    return;
  }
  auto* sounds = model->GetComponentInChildren<DinosaurAudioEvents>(true);
  // The turning goes on the parent of the sound-event object where there is one, otherwise on the
  // model itself; a DinoRotation already there is reused rather than doubled.
  engine::Transform* holder = sounds && sounds->transform()->parent() ? sounds->transform()->parent() : model->transform();
  auto* rotation = holder->gameObject()->GetComponent<DinoRotation>();
  if (!rotation) rotation = holder->gameObject()->AddComponent<DinoRotation>();
  // Held as a Ref rather than a raw pointer, as the model can be gone by the time Exit runs the
  // callback.
  engine::Ref<DinoRotation> turn(rotation);
  _onClose = [turn] {
    if (auto* r = turn.get()) r->OnClose();
  };
  const DinosaurPrefabLegacy::CameraData& data = model->GetCameraData();
  if (auto* end = data._camEndPos.get()) {
    transform()->SetPosition(end->position());
    transform()->SetRotation(end->rotation());
  }
  engine::Camera* camera = _camera.get();
  engine::Camera* main = engine::Camera::main();
  if (!camera || !main || main == camera) return;
  auto* stack = main->GetComponent<engine::PipelineCameraData>();
  if (!stack) stack = main->gameObject()->AddComponent<engine::PipelineCameraData>();
  stack->InsertIntoCameraStack(0, camera);
  // Set only after the insertion, so OnDestroy touches a stack only if this overlay joined one.
  _mainCamera = main;
  camera->SetFieldOfView(data._fieldOfView);
  camera->SetNearClipPlane(data._clippingPlanes.x);
  camera->SetFarClipPlane(data._clippingPlanes.y);
}

// Ramps the alpha by frame time: with 0.5 s, t = 0.125 gives 0.25 fading in and 0.75 fading out.
// The clamp makes the last frame land exactly on 1 or 0 though t overshoots.
engine::Routine ObservationBehaviour::Fade(bool fadeIn) {
  float t = 0;
  while (true) {
    t += engine::Time::deltaTime();
    // A fade of no length is over at once.
    const float progress = _fadeInDuration > 0 ? std::clamp(t / _fadeInDuration, 0.f, 1.f) : 1.f;
    if (auto* group = _group.get()) group->SetAlpha(fadeIn ? progress : 1.f - progress);
    if (t >= _fadeInDuration) break;
    co_await engine::NextFrame();
  }
  if (fadeIn) {
    if (auto* group = _group.get()) group->SetInteractable(true);
    _hue = StartCoroutine(Effect(_hueDuration, _hueCooldown, "_HsvBright", true));
    _shine = StartCoroutine(Effect(_shineDuration, _shineCooldown, "_ShineLocation", false));
  } else {
    // Every other routine of the overlay ends here; this one ends with the object.
    for (auto* routine : {&_hue, &_shine})
      if (routine->IsRunning()) StopCoroutine(*routine);
    ResetCanvasGroup();
    engine::Object::Destroy(gameObject());
  }
}

// Repeats a ramp and a pause until it is stopped. The hue ramp runs from about 1 to 2 while _shiny
// is false and back while it is true: a quarter of the way through, that is 1.25 and then 1.75.
// The other property runs from about 0 to 1 each time.
engine::Routine ObservationBehaviour::Effect(float duration, float cooldown, std::string property, bool hueShifting) {
  while (true) {
    float t = 0;
    while (t < duration) {
      t += engine::Time::deltaTime();
      float v = duration > 0 ? t / duration : 1.f;
      if (hueShifting) v = _shiny ? 2.f - v : 1.f + v;
      if (auto material = backgroundMaterial()) material->SetFloat(property, v);
      co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(cooldown);
    if (hueShifting) _shiny = !_shiny;
  }
}

// Invisible and not interactable, yet still catching raycasts, so that taps do not reach what lies
// beneath.
void ObservationBehaviour::ResetCanvasGroup() {
  if (auto* group = _group.get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
  }
}

void ObservationBehaviour::Exit() {
  if (_onClose) _onClose();
  StartCoroutine(Fade(false));
}

void ObservationBehaviour::OnDestroy() {
  if (auto* main = _mainCamera.get())
    if (auto* stack = main->GetComponent<engine::PipelineCameraData>()) stack->RemoveFromCameraStack(_camera.get());
}

// ---- the window ----

void LegacyObservation::OnEnable() {
  Window::OnEnable();
  if (UI::GetWindow(WindowLayers::Background)) UI::Close(WindowLayers::Background);
}

void LegacyObservation::Init(const std::any& parameter) {
  if (auto* swipe = engine::GameObject::FindObjectOfType<LeanDinoSwipe>()) {
    swipe->SetEnabled(false);
    _lean = swipe;
  }
  // A parameter that is not a string gives a null pointer: the pictures keep their sprites and are
  // still shown.
  const std::string* sprite = std::any_cast<std::string>(&parameter);
  for (auto& ref : _iconsBackGround)
    if (auto* image = ref.get()) {
      if (sprite) image->SetSprite(*sprite);
      image->gameObject()->SetActive(true);
    }
  if (auto* model = engine::GameObject::FindObjectOfType<DinosaurPrefab>())
    _animator = model->GetComponentInChildren<engine::ui::Animator>(true);
}

WindowHandlePtr LegacyObservation::BackButton() {
  StartCoroutine(OpenLegacyCollection());
  return nullptr;
}

engine::Routine LegacyObservation::OpenLegacyCollection() {
  DinoSelection::Cleanup();
  // The collection is opened from the window manager's own object: the scene change and
  // the layers' changes may remove this window.
  WindowReference collection = _legacyColl;
  co_await LoadSceneAndWait(_mainScene);
  WindowHandlePtr opened = UI::Open(collection, {}, {}, true, false);
  co_await opened;
}

void LegacyObservation::BackToDinoCard() {
  // One-shot: a second tap would run Exit again and start another fade-out on the same overlay.
  if (_clicked) return;
  _clicked = true;
  if (auto* lean = _lean.get()) lean->SetEnabled(true);
  if (auto* overlay = engine::GameObject::FindObjectOfType<ObservationBehaviour>()) overlay->Exit();
}

void LegacyObservation::Roar() {
  engine::ui::Animator* animator = _animator.get();
  if (!animator || animator->GetCurrentAnimatorStateInfo(0).IsName(ROAR)) return;
  // The button ignores taps until RoarDelay ends, as the state check above may miss a tap made
  // before the animator enters the Roar state.
  if (ROAR_BUTTON_INDEX < static_cast<int>(_iconsBackGround.size()))
    if (auto* image = _iconsBackGround[ROAR_BUTTON_INDEX].get()) image->SetRaycastTarget(false);
  animator->SetTrigger(ROAR);
  StartCoroutine(RoarDelay());
}

engine::Routine LegacyObservation::RoarDelay() {
  co_await engine::WaitForSeconds(1.f);
  if (ROAR_BUTTON_INDEX < static_cast<int>(_iconsBackGround.size()))
    if (auto* image = _iconsBackGround[ROAR_BUTTON_INDEX].get()) image->SetRaycastTarget(true);
}

}  // namespace ca::zepho::ui
