/*
 * Prepares the flare's light, then moves and flickers it under the pointer. Init dims the light
 * and starts AddCamToStack, which waits for the camera to settle, works out the plane the light
 * slides on and reports readiness to the flare camera's FlarePrefab. Update does nothing until
 * that is done and ActivateLight has switched the light on. EmberfallFlareLight replaces Init but
 * shares the routine and the rest.
 */
#include "scan/paddock/flare_light.h"

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/placement.h"
#include "core/selection/dino_selection.h"
#include "platform/cameras/camera_brain.h"
#include "platform/device/screen.h"
#include "platform/engine/engine.h"
#include "platform/render/camera_projection.h"
#include "platform/render/renderer.h"
#include "platform/touch/gestures.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/flare_prefab.h"

namespace ca::zepho {

void FlareLight::Init(float range, DinosaurPrefab* dinoPrefab) {
  auto* light = _light.get();
  if (light) {
    light->transform()->SetParent(_parent.get());
    light->intensity = 0.f;
    light->range = range;
  }
  _ready = false;
  StartCoroutine(AddCamToStack(dinoPrefab));
  // The authored offset is scaled to the display once, however often the scene initialises.
  if (!_offsetTaken) {
    _authoredYOffset = _yOffset;
    _offsetTaken = true;
  }
  // On a screen 960 pixels high an authored 100 becomes 50, and a second Init gives 50 again, not
  // 25.
  _yOffset = _authoredYOffset * (static_cast<float>(engine::device::Screen::height()) / 1920.f);
}

void EmberfallFlareLight::Init(float range, DinosaurPrefab* dinoPrefab) {
  auto* current = dynamic_cast<DinosaurUpdated*>(DinoSelection::_current());
  const DinosaurPosScene* placement = current ? current->_dinosaurPos.get() : nullptr;
  if (placement && placement->_overrideDefaultFlareIntensity) {
    _intensityMinimumValue = placement->_minFlareIntensity;
    _intensityMaximumValue = placement->_maxFlareIntensity;
  }
  auto* light = _light.get();
  SetReady(false);
  if (light) {
    light->intensity = 0.f;
    light->gameObject()->SetActive(true);
    light->transform()->SetParent(_parent.get());
    light->range = range;
  }
  // Without a model the routine does not start, so _ready stays false and Update leaves the light
  // alone.
  if (dinoPrefab) StartCoroutine(AddCamToStack(dinoPrefab));
}

engine::Routine FlareLight::AddCamToStack(engine::Ref<DinosaurPrefab> dinoPrefab) {
  _camDino = engine::Camera::main();
  if (auto* main = _camDino.get()) {
    auto* data = main->GetComponent<engine::PipelineCameraData>();
    if (!data) data = main->gameObject()->AddComponent<engine::PipelineCameraData>();
    // FlarePrefab::Init may already have put its camera in the stack before calling the light's
    // Init; the stack is then not empty and nothing is added twice.
    if (data->cameraStack().empty() && _camFlare) data->AddToCameraStack(_camFlare.get());
  }
  co_await engine::NextFrame();

  if (dynamic_cast<DinosaurPrefabUpdated*>(dinoPrefab.get())) {
    co_await engine::NextFrame();
    // The paddock camera's move to its free-look view.
    auto* brain = engine::GameObject::FindObjectOfType<engine::cameras::CameraBrain>();
    co_await engine::WaitForSeconds(brain ? brain->defaultBlend.time : 0.f);
  }

  DinosaurPrefab* dino = dinoPrefab.get();
  auto* camera = _camDino.get();
  if (dino && camera) {
    // Measured after the waits, so that the plane faces the settled view. With the eye at z = 10,
    // the model at 0 and its bounds reaching z = 2, the plane passes through z = 2, in front of
    // the model and not through its middle.
    engine::Vector3 eye = camera->transform()->position();
    engine::Vector3 normal = eye - dino->transform()->position();
    auto* mesh = dino->GetComponentInChildren<engine::render::SkinnedMeshRenderer>();
    engine::Vector3 nearest = mesh ? mesh->bounds().ClosestPoint(eye) : dino->transform()->position();
    _flarePlane = engine::render::Plane(normal, nearest);
  }
  if (auto* light = _light.get()) {
    light->transform()->SetParent(nullptr);
    light->SetEnabled(false);
  }
  _ready = true;
  // Sets one of the two conditions that StartFlare waits for.
  if (auto* flareCamera = _camFlare.get())
    if (auto* flare = flareCamera->GetComponent<FlarePrefab>()) flare->SetReady(true);
}

void FlareLight::ActivateLight(bool toggle) {
  if (auto* light = _light.get()) light->SetEnabled(toggle);
}

engine::Routine FlareLight::OcillationFLare(float newIntensity) {
  auto* start = _light.get();
  float old = start ? start->intensity : 0.f;
  // Going from 1 to 3, t = 0.5 gives 2.
  for (float t = 0.f; t < 1.f; t += engine::Time::deltaTime()) {
    if (auto* light = _light.get()) light->intensity = old + t * (newIntensity - old);
    co_await engine::NextFrame();
  }
}

void FlareLight::Update() {
  auto* light = _light.get();
  if (!_ready || !light || !light->enabled()) return;
  if (auto* camera = _camDino.get()) {
    engine::Vector2 pointer = engine::touch::Gestures::PointerPosition();
    pointer.y += _yOffset;
    engine::render::Ray ray = engine::render::ScreenPointToRay(*camera, pointer);
    float enter = 0.f;
    // A ray that misses the plane leaves the light where it was.
    if (_flarePlane.Raycast(ray, enter)) light->transform()->SetPosition(ray.GetPoint(enter));
  }
  // The timer grows by 10 a second, so an _oscillationSpeed of 1 is passed after about 0.1
  // seconds; a larger value makes new targets rarer.
  if (_oscillationSpeed >= _oscillationRandomTimer) {
    _oscillationRandomTimer += engine::Time::deltaTime() * 10.f;
  } else {
    _oscillationRandomTimer = 0.f;
    StartCoroutine(OcillationFLare(engine::Random::Range(_intensityMinimumValue, _intensityMaximumValue)));
  }
}

}  // namespace ca::zepho
