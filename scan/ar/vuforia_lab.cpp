/*
 * Runs the lab scene from loading the model to switching between its views. Set-up scales the
 * model, hands it to the vision and the lab set, and only then marks the scene ready; a found
 * plane places it and starts the dissolve. The vision button is hidden during set-up and comes
 * back through a callback left on the dissolver, and its clicks step the view held in Vision.
 * SpawnLab is a second way to the placed state that skips the dissolve and so shows the button
 * itself.
 */
#include "scan/ar/vuforia_lab.h"

#include "core/audio/audio.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/placement.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "scan/ar/custom_trackable_event_handler.h"
#include "scan/paddock/dinosaur_prefab_lab.h"
#include "scan/paddock/shadow_distance_switcher.h"
#include "screens/menu/menu_hud.h"
#include "screens/utilities/call_to_action.h"

namespace ca::zepho {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;

namespace {

// The first component of T under the window of the Middleground layer (inactive included).
template <typename T>
T* InSceneWindow() {
  ui::Window* window = UI::GetWindow(WindowLayers::Middleground);
  return window ? window->GetComponentInChildren<T>(true) : nullptr;
}

void RunTrackingFound(engine::GameObject* stage) {
  if (!stage) return;
  if (auto* handler = stage->GetComponent<CustomTrackableEventHandler>()) handler->SimulateTrackingFound();
}

}  // namespace

engine::Routine VuforiaLab::SetupScene() {
  engine::Routine base = VuforiaScene::SetupScene();
  co_await base;
  ShadowDistanceSwitcher::SwitchToLabShadowDistance();
  if (auto* music = _playlistHelper.get()) music->Play(false);
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  auto* dino = dynamic_cast<DinosaurUpdated*>(DinoSelection::_current());
  engine::Routine load = LoadDinosaurModel(dino, "AR lab");
  co_await load;
  engine::GameObject* model = _CurrentDinosaur();
  if (!model) co_return;
  const DinosaurPosScene* pos = dino->_dinosaurPos.get();
  // The pose is cleared before the vision and the lab set receive the model, so both start from a
  // known one at toy scale. Without a placement record the scale is 1.
  model->transform()->SetLocalPosition(engine::Vector3::zero());
  model->transform()->SetLocalRotation(engine::Quaternion::identity());
  model->transform()->SetLocalScale(engine::Vector3::one() * (pos ? pos->_toySizeRatio : 1.f));
  auto* labModel = model->GetComponent<DinosaurPrefabLab>();
  if (auto* vision = _vision.get()) vision->Init(_currentDinoRenderer.get(), labModel);
  // Only the underwater lab shifts: a spawn point at (0, 2, 1) gives (0, -2, -1). Otherwise, or
  // without a spawn point, the lab gets zero.
  engine::Vector3 dinoPos = engine::Vector3::zero();
  if (_underwaterLab && _dinoSpawnPointTransform) dinoPos = -_dinoSpawnPointTransform->position();
  if (auto* lab = _lab.get()) lab->Init(model->transform(), dinoPos);
  if (auto* orvinet = model->GetComponent<DinosaurPrefabOrvinet>()) orvinet->RemoveGear();
  _sceneRdy = true;
  UI::Close(WindowLayers::Foreground);
  ui::MenuHUD::UnBlock();
}

// Does nothing until both a model and a plane exist. The model is placed and turned before
// SetEffects, so the reveal starts where the model will stand. Its heading is the camera's plus
// half a turn: a yaw of 30 gives 210.
void VuforiaLab::OnGroundFound() {
  engine::GameObject* model = _currentDinosaur.get();
  if (!model || !_highestPlane) return;
  if (auto* finder = _planeFinder.get()) finder->gameObject()->SetActive(false);
  if (auto* tutorial = InSceneWindow<LabTutoAnim>()) tutorial->OnAnimationDone();
  model->transform()->SetPosition(_highestPlane->position);
  float yaw = engine::Camera::main() ? engine::Camera::main()->transform()->localEulerAngles().y : 0.f;
  model->transform()->SetLocalRotation(engine::Quaternion::Euler(0, yaw + 180.f, 0));
  Audio::PlaySound(APPEARS);
  SetEffects();
}

// Marks the model as placed, which _initialised() reports. The dissolve is started before the
// model is switched on, and the animator gets its flag after that.
void VuforiaLab::SetEffects() {
  _objInit = true;
  if (auto* dissolver = _planeDissolver.get()) dissolver->SetAnimationAndStartDissolveEffect(_currentDinoRenderer.get(), true);
  RunTrackingFound(_groundPlaneStage.get());
  if (auto* model = _currentDinosaur.get()) model->SetActive(true);
  if (auto* animator = _dinoAnimator.get()) animator->SetBool(UNLOCKED, true);
}

void VuforiaLab::SpawnLab() {
  _objInit = true;
  if (auto* finder = _planeFinder.get()) finder->gameObject()->SetActive(false);
  RunTrackingFound(_groundPlaneStage.get());
  if (auto* model = _currentDinosaur.get()) {
    // With a plane the model takes its position and a yaw of 0. Without one it goes to the camera
    // plus CHEAT_OFFSET along the world axes, whichever way the camera looks: a camera at (0, 1.5,
    // 0) gives (0, 1.42, 1), with a yaw of 90. With neither, the position is zero.
    engine::Vector3 position = _highestPlane ? _highestPlane->position : engine::Vector3::zero();
    if (!_highestPlane)
      if (auto* camera = engine::Camera::main()) position = camera->transform()->position() + CHEAT_OFFSET;
    model->transform()->SetLocalPosition(position);
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(0, _highestPlane ? 0.f : 90.f, 0));
  }
  if (auto* tutorial = InSceneWindow<LabTutoAnim>()) tutorial->OnAnimationDone();
  if (auto* button = InSceneWindow<VisionBtn>()) button->gameObject()->SetActive(true);
  if (auto* model = _currentDinosaur.get()) {
    model->SetActive(true);
    // Detached with its world pose kept, so switching off the lab set below cannot hide the model
    // along with it.
    model->transform()->SetParent(nullptr, true);
  }
  if (auto* lab = _lab.get()) lab->gameObject()->SetActive(false);
}

// ---- the vision ----

void Vision::Init(engine::render::Renderer* renderer, DinosaurPrefabLab* dinoPrefab) {
  _visionEffect = VisionEffects::Normal;
  _dissolve = GetComponent<Disolve>();
  _thermal = GetComponent<Thermal>();
  _xRay = GetComponent<XRay>();
  _screen = GetComponent<ComputerScreen>();
  if (auto* thermal = _thermal.get()) thermal->Set(renderer, dinoPrefab);
  if (auto* xRay = _xRay.get()) xRay->Set(renderer, dinoPrefab);
  VisionBtn* button = InSceneWindow<VisionBtn>();
  if (!button) return;
  engine::Ref<Vision> self(this);
  button->Init([self] {
    if (auto* v = self.get()) v->VisionChange();
  });
  if (auto* text = button->GetComponentInChildren<engine::ui::Text>(true)) {
    _disclaimerText = text->gameObject();
    text->gameObject()->SetActive(false);
  }
}

// COUNT closes the cycle: (0 + 1) % 3 = 1 is thermal, then 2 is X-ray, and (2 + 1) % 3 = 0 is
// normal again. Clean-up relies on this order: X-ray removes the thermal effect and normal
// switches off the organs, so a new or moved view needs its neighbours' cases changed as well.
void Vision::VisionChange() {
  auto next = static_cast<VisionEffects>((static_cast<int>(_visionEffect) + 1) % static_cast<int>(VisionEffects::COUNT));
  _visionEffect = next;
  if (auto* disclaimer = _disclaimerText.get()) disclaimer->SetActive(next == VisionEffects::XRay);
  if (auto* screen = _screen.get()) screen->Active(next == VisionEffects::Normal);
  if (auto* overdraw = _overdrawManager.get()) overdraw->ActiveOverdraw(next != VisionEffects::Normal, next);
  switch (next) {
    case VisionEffects::XRay:
      if (auto* thermal = _thermal.get()) thermal->RemoveEffect();
      if (auto* xRay = _xRay.get()) xRay->ActivateEffect();
      break;
    case VisionEffects::Thermal:
      Audio::PlaySound(ENTER_THERMO);
      if (auto* thermal = _thermal.get()) thermal->ActivateEffect();
      break;
    default:
      Audio::StopSound(THERMO_LOOP);
      Audio::PlaySound(EXIT_THERMO);
      if (auto* xRay = _xRay.get()) xRay->SetOrgansActive(false);
      if (auto* dissolve = _dissolve.get()) dissolve->ActivateEffect();
      break;
  }
}

void VisionBtn::Init(std::function<void()> onClick) {
  engine::Ref<VisionBtn> self(this);
  // The assignment replaces a callback set earlier. Without a dissolver nothing is registered, and
  // the button hidden below stays so until other code, such as SpawnLab, shows it.
  if (auto* dissolver = engine::GameObject::FindObjectOfType<PlaneDissolve>(true)) {
    dissolver->_onLabSpawnCompleted = [self] {
      if (auto* b = self.get()) b->gameObject()->SetActive(true);
    };
  }
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick().AddScoped(this, std::move(onClick));
  gameObject()->SetActive(false);
}

void LabTutoAnim::OnAnimationDone() {
  if (auto* cta = GetComponentInChildren<CallToAction>(true)) cta->Init();
  if (auto* animator = GetComponent<engine::ui::Animator>()) animator->SetTrigger(END);
}

// The name is read at both ends, so changing _organAudio while the organ is shown would make
// OnDisable stop a different sound from the one started.
void OrganAudio::OnEnable() { Audio::PlaySound(_organAudio); }
void OrganAudio::OnDisable() { Audio::StopSound(_organAudio); }

void ComputerScreen::Active(bool active) {
  for (auto& canvas : _computerCanvases)
    if (auto* c = canvas.get()) c->gameObject()->SetActive(active);
}

}  // namespace ca::zepho
