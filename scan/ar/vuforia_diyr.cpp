/*
 * Places the loaded dinosaur on a found floor plane and then lets the user move, turn and scale
 * it. Set-up loads the model and parents the shadow to it; placement hangs the model under a
 * holder, and from then on gestures and sliders edit the holder, not the model. Until placement
 * arms them, the manipulators' updates do nothing. Pinch and twist write the holder first and then
 * pass the result to a slider whose listener writes the same holder.
 */
#include "scan/ar/vuforia_diyr.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/placement.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layers.h"
#include "platform/ar/anchor_stage.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/ui/camera.h"
#include "scan/ar/ar_view_helpers.h"
#include "scan/paddock/shadow_distance_switcher.h"
#include "screens/menu/menu_hud.h"

using engine::Vector3;

namespace {

// The current dinosaur's placement record (none for a dinosaur of the older lines).
const ca::zepho::DinosaurPosScene* CurrentPlacement() {
  auto* dino = dynamic_cast<ca::zepho::DinosaurUpdated*>(ca::zepho::DinoSelection::_current());
  return dino ? dino->_dinosaurPos.get() : nullptr;
}

// The toy's size relative to real size, kept inside (0, 1] so the scale range is sound.
float ToySizeRatio() {
  // Only values outside (0, 1] are clamped: 1.5 gives 1, 0 or -2 gives 0.01, and NaN or infinity
  // gives 1, while a small valid 0.005 is returned as it is. A missing record counts as 1.
  const auto* pos = CurrentPlacement();
  float ratio = pos ? pos->_toySizeRatio : 1.f;
  if (!std::isfinite(ratio) || ratio <= 0.f || ratio > 1.f) ratio = std::clamp(std::isfinite(ratio) ? ratio : 1.f, 0.01f, 1.f);
  return ratio;
}

// The start size, never below the toy's size (a start size of 0 would hide the model).
float StartSize() {
  const auto* pos = CurrentPlacement();
  float start = pos ? pos->_diyrDinoStartSize : 1.f;
  if (!std::isfinite(start)) start = 1.f;
  return std::clamp(start, ToySizeRatio(), 1.f);
}

// Includes inactive components, because the sliders switch themselves off in Awake and must still
// be found at placement. Null when the window or the component is missing, so callers check.
template <typename T>
T* InSceneWindow() {
  using namespace ca::zepho::ui;
  Window* window = UI::GetWindow(WindowLayers::Middleground);
  return window ? window->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

// ---- shadow ----

void ShadowPlane::Set(engine::Transform* dino, float h, bool isUnderwater) {
  // Parented without keeping the world pose, so the offset counts in the dinosaur's own scaled
  // units. Underwater, a height of 1.5 gives a local y of -1.5 * 1.33 = -1.995.
  _dinoTransform = dino;
  transform()->SetParent(dino, false);
  transform()->SetLocalPosition(isUnderwater ? Vector3(0, -UnderwaterShadowPlaneHeightMultiplier * h, 0) : Vector3::zero());
  transform()->SetLocalScale(Vector3::one());
}

void ShadowPlane::StartRoutine(Vector3 startPos) { StartCoroutine(ShadowRoutine(startPos)); }

// Has no exit of its own and measures once per refresh interval. The wait stands outside the check
// so that a vanished dinosaur does not leave a loop that never yields. A distance of 0.3 is raised
// to 1, 250 is cut to 100, and a non-finite one counts as 1.
engine::Routine ShadowPlane::ShadowRoutine(Vector3 startPos) {
  while (true) {
    if (auto* dino = _dinoTransform.get()) {
      float d = Vector3::Distance(dino->position(), startPos);
      ca::zepho::ShadowDistanceSwitcher::SwitchToDIYRShadowDistance(std::clamp(std::isfinite(d) ? d : 1.f, 1.f, 100.f));
    }
    co_await engine::WaitForSeconds(_shadowRefreshRate);
  }
}

void TouchController::Init(float posY) {
  if (auto* rotate = GetComponent<ca::zepho::diyr::TouchRotate>()) rotate->Init();
  if (auto* pinch = GetComponent<ca::zepho::diyr::PinchScale>()) pinch->Init();
  if (auto* drag = GetComponent<ca::zepho::diyr::DragTranslate>()) drag->Init(posY);
}

namespace ca::zepho::diyr {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;

// ---- manipulators ----

void DragTranslate::Init(float posY) {
  _posFloorY = posY;
  _transform = transform();
  _transformIsUI = dynamic_cast<engine::ui::RectTransform*>(transform()) != nullptr;
  _isInit = true;
}

void DragTranslate::Update() {
  if (_isInit) engine::touch::DragTranslate::Update();
}

void DragTranslate::Translate(engine::Vector2 screenDelta) {
  if (!std::isfinite(screenDelta.x) || !std::isfinite(screenDelta.y)) return;
  engine::touch::DragTranslate::Translate(screenDelta);
}

// The base step may change the height, so the floor's y is written back after it. A non-finite
// step is dropped whole, because a NaN stored in the position would survive later additions.
void DragTranslate::MoveBy(Vector3 step) {
  if (!std::isfinite(step.x) || !std::isfinite(step.y) || !std::isfinite(step.z)) return;
  engine::touch::DragTranslate::MoveBy(step);
  Vector3 local = transform()->localPosition();
  local.y = _posFloorY;
  transform()->SetLocalPosition(local);
}

void PinchScale::Init() {
  _scaleSlider = InSceneWindow<ScaleSlider>();
  _transform = transform();
  _transformIsUI = dynamic_cast<engine::ui::RectTransform*>(transform()) != nullptr;
  _minScale = ToySizeRatio();
  _isInit = true;
}

// Replaces the base update instead of extending it. The pinch is raised to the power of
// sensitivity: 1.2 with a sensitivity of 2 gives a factor of 1.44, so a scale of 0.8 would reach
// 1.152 and is cut to 1. A pinch of exactly 1 means no change and leaves the slider alone too.
void PinchScale::Update() {
  if (!_isInit) return;
  auto fingers = use.UpdateAndGetFingers();
  float pinch = engine::touch::Gestures::GetPinchScale(fingers);
  if (!std::isfinite(pinch) || pinch <= 0.f || pinch == 1.f) return;
  float factor = std::pow(pinch, sensitivity);
  if (!std::isfinite(factor) || factor <= 0.f) return;
  Vector3 scale = transform()->localScale() * factor;
  auto clampOne = [this](float v) { return std::clamp(std::isfinite(v) ? v : MAX_SCALE, _minScale, MAX_SCALE); };
  scale = {clampOne(scale.x), clampOne(scale.y), clampOne(scale.z)};
  transform()->SetLocalScale(scale);
  if (auto* slider = _scaleSlider.get()) slider->SetSliderScale(scale.x);
}

void TouchRotate::Init() {
  _rotationSlider = InSceneWindow<RotationSlider>();
  _transform = transform();
  _isInit = true;
}

void TouchRotate::Update() {
  if (!_isInit) return;
  engine::touch::TwistRotate::Update();
  if (auto* slider = _rotationSlider.get()) slider->SetSliderRotation(transform()->localEulerAngles().y);
}

void TouchRotate::RotateBy(float degrees) {
  if (std::isfinite(degrees)) engine::touch::TwistRotate::RotateBy(degrees);
}

// ---- sliders ----

void DIYRSlider::Awake() {
  _slider = GetComponent<engine::ui::Slider>();
  gameObject()->SetActive(false);
}

void DIYRSlider::Init(engine::Transform* dino) {
  _transformDino = dino;
  if (auto* slider = _slider.get()) {
    engine::Ref<DIYRSlider> self(this);
    slider->onValueChanged().AddScoped(this, [self](float v) {
      if (auto* s = self.get()) s->OnValueChange(v);
    });
  }
  gameObject()->SetActive(true);
}

void RotationSlider::OnValueChange(float v) {
  if (auto* dino = _transformDino.get()) dino->SetLocalRotation(engine::Quaternion::Euler(0, v, 0));
}

void RotationSlider::SetSliderRotation(float v) {
  if (auto* slider = _slider.get()) slider->SetValue(v);
}

// ShowText is attached before the first value is set so that the labels can follow it. The base
// Init comes last: the holder already has StartSize from placement, so the model needs no write
// from this first value.
void ScaleSlider::Init(engine::Transform* dino) {
  if (auto* slider = _slider.get()) {
    engine::Ref<ScaleSlider> self(this);
    slider->onValueChanged().AddScoped(this, [self](float v) {
      if (auto* s = self.get()) s->ShowText(v);
    });
    slider->SetMinValue(ToySizeRatio());
    slider->SetMaxValue(1.f);
    slider->SetValue(StartSize());
  }
  DIYRSlider::Init(dino);
}

void ScaleSlider::OnValueChange(float v) {
  if (auto* dino = _transformDino.get()) dino->SetLocalScale({v, v, v});
}

// Compares with the slider's own ends: in a range of 0.05 to 1, a value of 0.05 shows the toy
// label, 0.5 neither and 1 the real one. When the toy ratio is 1 the ends coincide and both labels
// show.
void ScaleSlider::ShowText(float v) {
  auto* slider = _slider.get();
  if (!slider) return;
  if (auto* toy = _ToySizeGameObject.get()) toy->SetActive(v <= slider->minValue());
  if (auto* real = _RealSizeGameObject.get()) real->SetActive(v >= slider->maxValue());
}

void ScaleSlider::SetSliderScale(float v) {
  if (auto* slider = _slider.get()) slider->SetValue(v);
}

// ---- the scene ----

engine::Routine VuforiaDIYR::SetupScene() {
  engine::Routine base = VuforiaScene::SetupScene();
  co_await base;
  Audio::StopPlaylist();
  auto* dino = dynamic_cast<DinosaurUpdated*>(DinoSelection::_current());
  const Paddock* underwater = _underwaterPaddock.get();
  const Paddock* paddock = dino ? dino->_paddock2.get() : nullptr;
  _underwater = underwater && paddock && paddock->name() == underwater->name();
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  UI::Close(WindowLayers::Foreground);
  engine::Routine load = LoadDinosaurModel(dino, "AR photo mode");
  co_await load;
  engine::GameObject* model = _CurrentDinosaur();
  if (!model) co_return;
  if (_underwater) model->transform()->SetLocalPosition({0, _underwaterDinosaurHeight, 0});
  if (auto* shadow = _shadowPlane.get()) shadow->Set(model->transform(), _underwaterDinosaurHeight, _underwater);
  if (auto* controller = _screenShotController.get()) controller->Init();
  // Set only once the model, its shadow and the photo controller have been prepared; a load
  // without a model does not get here.
  _sceneRdy = true;
  ui::MenuHUD::UnBlock();
}

void VuforiaDIYR::OnGroundFound() {
  engine::GameObject* model = _currentDinosaur.get();
  engine::Transform* holder = _dinoHolder.get();
  if (!model || !holder || !_highestPlane) return;
  _objInit = true;
  model->transform()->SetParent(holder, true);
  holder->SetLocalScale(Vector3::one() * StartSize());
  holder->SetPosition(_highestPlane->position);
  // Without a parent the holder's local and world coordinates are the same, which DragTranslate
  // relies on when it writes the floor's world height into local y.
  holder->SetParent(nullptr, true);
  // The heading is half a turn from the camera's: a camera yaw of 30 gives 210. Without a main
  // camera it is 180.
  float yaw = engine::Camera::main() ? engine::Camera::main()->transform()->localEulerAngles().y : 0.f;
  holder->SetLocalRotation(engine::Quaternion::Euler(0, yaw + 180.f, 0));

  if (auto* dissolver = _planeDissolver.get()) {
    engine::render::Renderer* renderer = _currentDinoRenderer.get();
    // Read only now, because the bounds depend on the scale and position just given to the holder.
    // Without a renderer the model's own height is used.
    float bottom = renderer ? renderer->bounds().min().y : model->transform()->position().y;
    Vector3 m = model->transform()->position();
    dissolver->transform()->SetPosition({m.x, bottom, m.z});
    dissolver->transform()->SetLocalRotation(dissolver->transform()->localRotation() *
                                             engine::Quaternion::Euler(180.f, 0, 0));
    dissolver->SetAnimationAndStartDissolveEffect(renderer, false);
  }
  if (auto* stage = _groundPlaneStage.get())
    if (auto* anchor = stage->GetComponent<engine::ar::AnchorBehaviour>()) anchor->SetEnabled(false);

  model->SetActive(true);
  if (auto* animator = _dinoAnimator.get()) {
    animator->SetBool(UNLOCKED, true);
    animator->SetTrigger(REVEAL);
  }
  Audio::PlaySound(DINO_APPEARS);

  if (auto* shadow = _shadowPlane.get()) shadow->StartRoutine(_highestPlane->position);
  if (auto* touch = holder->GetComponent<TouchController>()) touch->Init(_highestPlane->position.y);

  if (auto* hand = InSceneWindow<MovingHand>()) {
    if (auto* parent = hand->transform()->parent()) parent->gameObject()->SetActive(false);
  }
  if (auto* rotation = InSceneWindow<RotationSlider>()) rotation->Init(holder);
  if (auto* scale = InSceneWindow<ScaleSlider>()) scale->Init(holder);
  if (auto* button = InSceneWindow<ScreenShotBtn>()) button->gameObject()->SetActive(DinoSelection::_isUnlocked());
}

void VuforiaDIYR::OnApplicationFocus(bool focused) {
  if (auto* photo = _screenShotController.get(); photo && photo->_IsWorking()) return;
  VuforiaScene::OnApplicationFocus(focused);
}

}  // namespace ca::zepho::diyr
