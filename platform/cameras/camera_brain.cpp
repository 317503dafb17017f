/*
 * Picks the live camera each late update and copies its pose to the brain's own transform, mixed
 * with a stored start pose while a blend runs. A positive blend duration is what marks a blend as
 * running, so cuts and finished blends set it to 0.
 */
#include "platform/cameras/camera_brain.h"

#include "platform/engine/engine.h"

namespace engine::cameras {

VirtualCameraBase* CameraBrain::FindLiveCamera() {
  VirtualCameraBase* best = nullptr;
  // The enabled cameras keep their own list, so no frame searches the scenes for them.
  for (auto* camera : VirtualCameraBase::Enabled()) {
    // The higher priority wins; between equals, the later activation does.
    if (!best || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->activationOrder() > best->activationOrder()))
      best = camera;
  }
  return best;
}

void CameraBrain::LateUpdate() {
  VirtualCameraBase* live = FindLiveCamera();
  VirtualCameraBase* previous = _live.get();
  if (live != previous) {
    float blend = defaultBlend.BlendTime();
    if (!previous || !live || blend <= 0.f) {
      _blendDuration = 0.f;
      ++_cuts;
    } else {
      _from = previous;
      _fromPosition = transform()->position();
      _fromRotation = transform()->rotation();
      _blendDuration = blend;
      _blendElapsed = 0.f;
      ++_blends;
    }
    // Stored before the event, so handlers that ask for the active camera get the new one.
    _live = live;
    _activated.Invoke(live, previous);
  }
  if (!live) return;

  Vector3 position = live->PosePosition();
  Quaternion rotation = live->PoseRotation();
  if (IsBlending()) {
    _blendElapsed += Time::deltaTime();
    float t = Mathf::Clamp01(_blendElapsed / _blendDuration);
    // The eased curve starts and ends slowly: a quarter of the time gives about 0.16 of the way.
    float eased = defaultBlend.style == CameraBlend::Style::Linear ? t : t * t * (3.f - 2.f * t);
    position = Vector3::Lerp(_fromPosition, position, eased);
    rotation = Quaternion::Slerp(_fromRotation, rotation, eased);
    if (t >= 1.f) {
      _blendDuration = 0.f;
      _from.reset();
    }
  }
  transform()->SetPosition(position);
  transform()->SetRotation(rotation);
}

}  // namespace engine::cameras
