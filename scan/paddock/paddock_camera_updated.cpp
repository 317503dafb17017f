/*
 * Moves the view from a fixed start camera to a free-look camera the user can turn. Init resets
 * the view, installs the input provider, then places both cameras from the model and its
 * placement; a routine completes the change one frame later. The brain's blend time is 0 in
 * between, and _defaultBlendTime with _blendSuspended carry the real value across. Input is
 * pulled: the installed provider is asked for an axis by name and answers with a number.
 */
#include "scan/paddock/paddock_camera_updated.h"

#include "core/catalogue/placement.h"
#include "platform/cameras/camera_input.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "scan/paddock/dinosaur_camera_shake.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/paddock_init_visual_anim.h"

namespace ca::zepho {

using engine::cameras::CameraInput;

void PaddockCameraUpdated::Awake() {
  if (auto* freelook = _freelook.get()) freelook->SetEnabled(false);
  if (auto* start = _start.get()) start->SetEnabled(true);
}

void PaddockCameraUpdated::OnDestroy() { CameraInput::ClearAxisProvider(this); }

// A missing model ends the work after the reset and the input provider, so the view stays on the
// start camera. A missing placement is accepted: the orbits and heading bias keep their present
// values.
void PaddockCameraUpdated::Init(bool unlocked, DinosaurPrefabUpdated* dino, const DinosaurPosScene* dinoPos,
                                bool fromScan) {
  ResetToVirtual();
  // The rigs are fetched once and kept, since SetNoise has to reach them on later shakes.
  if (_rigs.empty() && _freelook) {
    for (int i = 0; i < 3; ++i) _rigs.emplace_back(_freelook->GetRig(i));
  }
  InstallAxisProvider(unlocked);
  if (!dino) {
    engine::Debug::LogError("The paddock camera has no model of the current lines to film");
    return;
  }
  LinkShake(dino);
  StartCameraBehaviour(dinoPos, dino->_lookAtBody.get(), dino->_lookAtHead.get(), dino->transform(),
                       dino->_camStartPos.get());
  if (auto* visuals = _paddockVisuals.get()) visuals->Init(dino, fromScan);
}

void PaddockCameraUpdated::ToggleCameraInput(bool active) { InstallAxisProvider(active); }

// The closure copies `active`, so a change of input state installs a new provider instead of
// altering a flag. It holds a Ref and not a bare `this`, and answers 0 once the component is gone.
void PaddockCameraUpdated::InstallAxisProvider(bool active) {
  engine::Ref<PaddockCameraUpdated> self(this);
  auto provider = [self, active, editor = engine::Application::isEditor()](const std::string& axis) {
    const PaddockCameraUpdated* camera = self.get();
    if (!camera) return 0.f;
    if (!active) return camera->NoInput(axis);
    return editor ? camera->HandleEditorInputs(axis) : camera->HandleTouchInputs(axis);
  };
  CameraInput::SetAxisProvider(provider, this);
}

void PaddockCameraUpdated::ResetToVirtual() {
  if (auto* brain = _brain.get()) {
    // With a blend time of 2, the first reset stores 2 and sets the brain to 0. A second reset
    // before SwitchToFreeLook would read that 0, so the flag keeps it from replacing the stored 2.
    if (!_blendSuspended) _defaultBlendTime = brain->defaultBlend.time;
    brain->defaultBlend.time = 0.f;
    _blendSuspended = true;
  }
  if (auto* freelook = _freelook.get()) freelook->SetEnabled(false);
  if (auto* start = _start.get()) start->SetEnabled(true);
}

void PaddockCameraUpdated::LinkShake(DinosaurPrefabUpdated* dino) {
  auto* shake = dino ? dino->GetComponentInChildren<DinosaurCameraShake>() : nullptr;
  if (!shake) return;
  engine::Ref<PaddockCameraUpdated> self(this);
  shake->Init([self](float time, float frequency, float amplitude) {
    if (auto* camera = self.get()) camera->Shake(time, frequency, amplitude);
  });
}

void PaddockCameraUpdated::Shake(float time, float frequency, float amplitude) {
  StartCoroutine(PlayShakeEffect(_wobbleNoise, time, frequency, amplitude));
}

engine::Routine PaddockCameraUpdated::PlayShakeEffect(std::shared_ptr<engine::cameras::NoiseProfile> settings,
                                                      float duration, float frequency, float amplitude) {
  SetNoise(settings, frequency, amplitude);
  co_await engine::WaitForSeconds(duration);
  SetNoise(_handheldNoise, 1.f, 1.f);
}

void PaddockCameraUpdated::SetNoise(const std::shared_ptr<engine::cameras::NoiseProfile>& settings, float frequency,
                                    float amplitude) {
  for (auto& rig : _rigs) {
    auto* noise = rig ? rig->noise() : nullptr;
    if (!noise) continue;
    noise->profile = settings;
    noise->amplitudeGain = amplitude;
    noise->frequencyGain = frequency;
  }
}

void PaddockCameraUpdated::StartCameraBehaviour(const DinosaurPosScene* positionData, engine::Transform* lookAt,
                                                engine::Transform* lookAtHead, engine::Transform* follow,
                                                engine::Transform* start) {
  SetVirtualCameraSettings(start, lookAt);
  SetFreeLookCameraSettings(lookAt, lookAtHead, follow, positionData);
  if (auto* freelook = _freelook.get(); freelook && positionData) freelook->headingBias = positionData->_freeLookBias;
  if (auto* group = _composer.get()) {
    // Grows the group to three slots where needed but never shrinks it; only the target of a slot
    // is written, so its other settings stay as they were.
    if (group->targets.size() < 3) group->targets.resize(3);
    group->targets[0].target = follow;
    group->targets[1].target = lookAt;
    group->targets[2].target = lookAtHead;
  }
  StartCoroutine(SwitchToFreeLook());
}

void PaddockCameraUpdated::SetVirtualCameraSettings(engine::Transform* start, engine::Transform* /*lookAt*/) {
  // The start camera's aim is authored in the scene; only its place follows the model.
  if (auto* camera = _start.get(); camera && start) camera->transform()->SetPosition(start->position());
}

void PaddockCameraUpdated::SetFreeLookCameraSettings(engine::Transform* /*lookAt*/, engine::Transform* /*lookAtHead*/,
                                                     engine::Transform* follow, const DinosaurPosScene* positionData) {
  auto* freelook = _freelook.get();
  if (!freelook) return;
  freelook->SetFollow(follow);
  if (!positionData) return;
  const auto& rigs = positionData->_cameraRigs;
  // A short list is reported, yet used as far as it goes: with two rigs, orbits 0 and 1 change and
  // the last keeps its present height and radius.
  if (rigs.size() < freelook->orbits.size())
    engine::Debug::LogError("The placement " + positionData->name() + " has " + std::to_string(rigs.size()) +
                            " camera rigs instead of 3");
  for (size_t i = 0; i < freelook->orbits.size() && i < rigs.size(); ++i)
    freelook->orbits[i] = {rigs[i]._height, rigs[i]._radius};
}

// The frame's wait lets the brain cut to the start camera while its blend time is 0. Afterwards
// the cameras are swapped and the time given back with no wait between, so the blend to free-look
// takes the stored time.
engine::Routine PaddockCameraUpdated::SwitchToFreeLook() {
  co_await engine::NextFrame();
  if (auto* start = _start.get()) start->SetEnabled(false);
  if (auto* freelook = _freelook.get()) {
    freelook->SetEnabled(true);
    freelook->xAxis.value = 180.f;
  }
  if (auto* brain = _brain.get()) brain->defaultBlend.time = _defaultBlendTime;
  _blendSuspended = false;
}

float PaddockCameraUpdated::NoInput(const std::string&) const { return 0.f; }

// Only the first finger counts. The divisor sets both speed and direction: with -50, a movement of
// 100 gives -2, so a larger magnitude turns more slowly and the negative sign reverses the drag.
float PaddockCameraUpdated::HandleTouchInputs(const std::string& axis) const {
  if (engine::Input::touchCount() == 0) return 0.f;
  engine::Vector2 delta = engine::Input::GetTouch(0).deltaPosition;
  // A sensitivity of 0 is no sensitivity, not a division by zero.
  if (axis == HORIZONTAL) return _touchSensitivity_x != 0.f ? delta.x / _touchSensitivity_x : 0.f;
  if (axis == VERTICAL) return _touchSensitivity_y != 0.f ? delta.y / _touchSensitivity_y : 0.f;
  return 0.f;
}

// Mouse movement counts only while left Ctrl is held, and other axis names give 0.
float PaddockCameraUpdated::HandleEditorInputs(const std::string& axis) const {
  if (!engine::Input::GetKey(engine::KeyCode::LeftControl)) return 0.f;
  if (axis != HORIZONTAL && axis != VERTICAL) return 0.f;
  return engine::Input::GetAxis(axis);
}

}  // namespace ca::zepho
