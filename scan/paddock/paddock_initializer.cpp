/*
 * Sets up a paddock once its model is in the scene, in one way for current lines and another for
 * legacy ones. SearchForPrefab finds the model and hands it to the line's Init, which starts with
 * BeginInit and plays the ambience through PlayAmbient. The current-line Init places the model
 * before it sets the shadow distance or starts the camera, because both depend on the model's
 * positions. The legacy Init takes its view from the model's camera data.
 */
#include "scan/paddock/paddock_initializer.h"

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/placement.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/main_camera.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "scan/paddock/flare_prefab.h"
#include "scan/paddock/lighting_switcher.h"
#include "scan/paddock/paddock_camera_updated.h"
#include "scan/paddock/paddock_dino_moon_light.h"
#include "scan/paddock/paddock_init_shadow_data.h"
#include "scan/paddock/shadow_distance_switcher.h"

namespace ca::zepho {

using engine::Debug;
using engine::GameObject;

// Searches once a frame with no time limit. At least one frame passes between finding the model
// and Init, on the first search as on later ones.
engine::Routine PaddockInitializer::SearchForPrefab() {
  engine::Ref<DinosaurPrefab> found = GameObject::FindObjectOfType<DinosaurPrefab>();
  co_await engine::NextFrame();
  while (!found) {
    found = GameObject::FindObjectOfType<DinosaurPrefab>();
    co_await engine::NextFrame();
  }
  Init(found.get());
}

void PaddockInitializer::BeginInit(DinosaurPrefab* dino) {
  _model = dino;
  ++_inits;
}

void PaddockInitializer::PlayAmbient(bool unlocked) {
  PlaylistHelper* ambient = _ambientPaddock.get();
  if (!_isInit) {
    if (ambient) ambient->Play(unlocked);
    _isInit = true;
  } else if (ambient) {
    ambient->Replay(unlocked);
  }
}

// ---- current lines ----

void EmberfallPaddockInit::PositionDino(DinosaurPrefab* dino, const DinosaurPosScene* dinoPos) {
  if (!dino || !dinoPos) return;
  dino->transform()->SetLocalEulerAngles(dinoPos->_rotation);
  dino->transform()->SetLocalPosition(dinoPos->_position);
}

void EmberfallPaddockInit::Init(DinosaurPrefab* prefab) {
  BeginInit(prefab);
  if (_fromScan) ++_reveals;
  if (auto* flare = _flare.get()) flare->Init(prefab);
  _dinoPrefab = dynamic_cast<DinosaurPrefabUpdated*>(prefab);
  DinosaurPrefabUpdated* model = _dinoPrefab.get();
  auto* current = dynamic_cast<DinosaurUpdated*>(DinoSelection::_current());
  const DinosaurPosScene* dinoPos = current ? current->_dinosaurPos.get() : nullptr;
  // Authored content guarantees a current-line model with a placement of three camera
  // rigs; without them the scene is still lit and played, but not placed or filmed.
  if (!model) Debug::LogError("The paddock's model is not a model of the current lines");
  if (!dinoPos) Debug::LogError("The current dinosaur has no placement in this paddock");

  if (model && dinoPos) {
    PositionDino(model, dinoPos);
    // Missing rigs (the camera reports them) count as 0.
    const auto& rigs = dinoPos->_cameraRigs;
    // The radius comes from the second rig and the height from the first. With a single rig of
    // height 4, the result is radius 0 and height 4.
    float maxRadius = rigs.size() > 1 ? rigs[1]._radius : 0.f;
    float maxHeight = rigs.empty() ? 0.f : rigs[0]._height;
    float min = 0.f;
    // The minimum stays 0 when there is no shadow data, no paddock or no pair of that name.
    if (_shadowData && current->_paddock()) min = _shadowData->Get(current->_paddock()->name());
    engine::Vector3 camStart = model->_camStartPos ? model->_camStartPos->position() : model->transform()->position();
    ShadowDistanceSwitcher::SwitchToPaddockShadowDistance(camStart, model->transform()->position(), maxRadius,
                                                          maxHeight, _underwater, min);
  }

  bool unlocked = DinoSelection::_isUnlocked();
  PlayAmbient(unlocked);
  if (auto* camera = _emberfallPaddockCamera.get(); camera && model) {
    camera->Init(unlocked, model, dinoPos, _fromScan);
    model->Init();
  }
  if (auto* lighting = _lightingSwitcher.get()) {
    // The set-up switch goes first, so that objects it shows at night are in place when the moon
    // light is looked up.
    lighting->SetLockedOrUnlocked(unlocked);
    if (!unlocked) {
      if (auto* moon = GameObject::FindObjectOfType<PaddockDinoMoonLight>()) moon->Set(dinoPos);
    }
  }
  // Cleared last, since the reveal count and the camera's intro both read it; a later Init without
  // a new scan then skips the intro.
  _fromScan = false;
}

// ---- legacy lines ----

void LegacyPaddocksInit::Init(DinosaurPrefab* prefab) {
  BeginInit(prefab);
  ShadowDistanceSwitcher::SwitchToStandardShadowDistance();
  PlayAmbient(true);
  // A special card only supplies camera data, while a legacy dinosaur is initialised before its
  // camera data is read.
  if (auto* card = dynamic_cast<LegacySpecialCardPrefab*>(prefab)) {
    SetupCamera(card->GetCameraData());
  } else if (auto* legacy = dynamic_cast<DinosaurPrefabLegacy*>(prefab)) {
    legacy->Init(true);
    SetupCamera(legacy->GetCameraData());
  } else {
    Debug::LogError("The legacy paddock's model is not a legacy model");
  }
  ui::UI::Close(ui::WindowLayers::Foreground);
}

void LegacyPaddocksInit::SetupCamera(const DinosaurPrefabLegacy::CameraData& cameraData) {
  // A camera is created only when none is set, and _camera keeps it for later calls.
  if (!_camera) {
    auto* object = GameObject::Create(MAIN_CAMERA);
    object->SetTag(MAIN_CAMERA);
    _camera = object->AddComponent<engine::Camera>();
    object->AddComponent<MainCamera>();
  }
  engine::Camera* camera = _camera.get();
  // Without an end point the camera keeps its present place and rotation; the lens values below
  // are set either way.
  if (auto* end = cameraData._camEndPos.get()) {
    camera->transform()->SetPosition(end->position());
    camera->transform()->SetRotation(end->rotation());
  }
  camera->SetFieldOfView(cameraData._fieldOfView);
  camera->SetNearClipPlane(cameraData._clippingPlanes.x);
  camera->SetFarClipPlane(cameraData._clippingPlanes.y);
}

}  // namespace ca::zepho
