/*
 * Adjusts the scene to the dinosaur shown in it, mostly through one-off Init calls.
 * DinoSizeSampler reduces the mesh's bounds to one fraction, which then drives light, targets,
 * habitat camera and shadow distance together. UnderwaterHandler switches a volume and two object
 * lists either way, but moves cameras and recolours lights only for the under-water case.
 * TimeParameterFeeder works per frame, pushing its own clock into a global shader value. Scene
 * references that are empty are skipped.
 */
#include "games/nurturing/scene_dressing.h"

#include "games/nurturing/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/render/shader_globals.h"
#include "platform/ui/animator.h"
#include "scan/paddock/shadow_distance_switcher.h"

namespace ca::zepho {

using engine::Vector3;

float DinoSizeSampler::Remap(float In, std::pair<float, float> in, std::pair<float, float> out) {
  if (in.second == in.first) return out.first;
  return out.first + (In - in.first) * (out.second - out.first) / (in.second - in.first);
}

void DinoSizeSampler::Init(const engine::Mesh& dinoMesh) {
  // The size is the diagonal of the bounds. With the default ranges and curve, a diagonal of 3.5
  // gives 0.5, hence spotlight height 6, intensity 175, target scale 0.4, habitat target scale 0.8
  // and camera distance 8.
  float size = dinoMesh.bounds().size().magnitude();
  float a = _curve.Evaluate(Remap(size, {_minMaxDinoSize.Min, _minMaxDinoSize.Max}, {0.f, 1.f}));
  // A NaN from a broken curve or mesh counts as the smallest size.
  _a = a == a ? engine::Mathf::Clamp01(a) : 0.f;
  auto lerp = [this](const MinMax& r) { return r.Min + _a * (r.Max - r.Min); };
  if (auto* spot = _spotLightTransform.get()) {
    Vector3 p = spot->position();
    spot->SetPosition({p.x, lerp(_minMaxSpotlightHeight), p.z});
    if (auto* light = spot->GetComponent<engine::render::Light>()) light->intensity = lerp(_minMaxSpotlightIntensity);
  }
  float s = lerp(_minMaxMissionTargetScale);
  for (auto& t : _missionTargetTransforms)
    if (auto* target = t.get()) target->SetLocalScale({s, s, s});
  if (auto* habitat = _habitatMissionTargetTransform.get()) {
    float h = s * _habitatTargetRatio;
    habitat->SetLocalScale({h, h, h});
  }
  float cameraZ = 0;
  if (auto* camera = _cinemachineHabitatCam.get()) {
    Vector3 p = camera->localPosition();
    camera->SetLocalPosition({p.x, p.y, lerp(_minMaxHabitatCameraDistance)});
    // Read back as a world position, after the local one is set, so the shadow distance follows
    // the new placement. Without a camera only the mesh's half diagonal counts.
    cameraZ = camera->position().z;
  }
  ShadowDistanceSwitcher::SwitchToDistance(
      cameraZ * CAMERA_SHADOW_DISTANCE_MULTIPLIER + dinoMesh.bounds().extents.magnitude(), 1);
}

void UnderwaterHandler::Init(bool isUnderwater) {
  _underwaterVolume = GetComponent<engine::render::Volume>();
  auto* volume = _underwaterVolume.get();
  if (isUnderwater) {
    // Heights are added to the current values, so each call with true raises the orbits and both
    // cameras once more.
    if (auto* orbit = _cinemachineFreeLook.get())
      for (auto& o : orbit->orbits) o.height += _underwaterDinosaurHeight;
    for (auto& l : _floodLights)
      if (auto* light = l.get()) light->color = _floodLightsColor, light->intensity = _floodLightsIntensity;
    for (auto& d : _floodLightDisks)
      if (auto* disk = d.get())
        if (auto* material = disk->material()) material->SetColor(EmissionColor, _floodLightsDiskColor);
    for (auto* camera : {_habitatCamTransform.get(), _foodCamTransform.get()}) {
      if (!camera) continue;
      Vector3 p = camera->position();
      camera->SetPosition({p.x, p.y + _underwaterDinosaurHeight, p.z * _habitatCameraDistanceRatio});
    }
  }
  if (volume) volume->SetEnabled(isUnderwater);
  for (auto& o : _hiddenUnderwater)
    if (auto* go = o.get()) go->SetActive(!isUnderwater);
  for (auto& o : _shownUnderwater)
    if (auto* go = o.get()) go->SetActive(isUnderwater);
}

void TimeParameterFeeder::Feed() {
  _customTime += engine::Time::deltaTime();
  engine::render::ShaderGlobals::SetFloat(engine::render::Shader::PropertyToID(CustomTime), _customTime);
  // The wrap comes after the value is published: shaders see the value that reached 3600 once, and
  // the next frame restarts from zero plus its own delta.
  if (_customTime >= WRAP) _customTime = 0;
}

void NurturingGameHead::Init() {
  auto* game = nurturing::GameManager::Instance();
  auto* model = game ? game->_dinoPrefab.get() : nullptr;
  _dinoAnimator = model ? model->GetComponentInChildren<engine::ui::Animator>(true) : nullptr;
}

void NurturingGameHead::CloseWindow() {
  if (auto* animator = _dinoAnimator.get()) animator->SetBool(UNLOCKED, false);
}

}  // namespace ca::zepho
