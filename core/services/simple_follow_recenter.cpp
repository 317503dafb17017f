/*
 * While Recenter is set, each body stage turns the camera's position about the target's up axis by
 * a damped share of the angle left, and clears the flag once that angle is under the threshold.
 */
#include "core/services/simple_follow_recenter.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace ca::zepho {

using engine::Quaternion;
using engine::Vector3;

// For 90 degrees, a dampTime of 2 and a step of 1 s, 0.01 ^ 0.5 = 0.1 remains, so 81 is returned.
float CameraDamping::Damp(float initial, float dampTime, float deltaTime) {
  constexpr float kEpsilon = 1e-4f;
  if (dampTime < kEpsilon || std::fabs(initial) < kEpsilon) return initial;
  if (deltaTime < kEpsilon) return 0.f;
  // After dampTime, 1 % of the distance is left: residual = 0.01 ^ (t / dampTime).
  return initial * (1.f - std::pow(0.01f, deltaTime / dampTime));
}

void SimpleFollowRecenter::PostPipelineStageCallback(const engine::Transform* followTarget, CameraStage stage,
                                                     CameraState& state, float deltaTime) {
  if (stage != CameraStage::Body) return;
  if (!followTarget || !Recenter) return;
  const Vector3 up = state.ReferenceUp;
  const Vector3 target = followTarget->position();
  // Flattening both vectors takes height and pitch out of the angle.
  const Vector3 v = Vector3::ProjectOnPlane(state.RawPosition - target, up);
  const Vector3 f = Vector3::ProjectOnPlane(followTarget->forward(), up);
  float angle = Vector3::SignedAngle(v, f * -1.f, up);
  if (std::fabs(angle) < ANGLE_THRESHOLD) {
    Recenter = false;
    return;
  }
  angle = CameraDamping::Damp(angle, RecenterTime, deltaTime);
  const Vector3 goal = target + Quaternion::AngleAxis(angle, up) * (state.RawPosition - target);
  // Frames of 0.01 s or longer reach the goal in full; one of 0.005 s goes halfway.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * 100.f);
  state.RawPosition = Vector3::Lerp(state.RawPosition, goal, t);
}

}  // namespace ca::zepho
