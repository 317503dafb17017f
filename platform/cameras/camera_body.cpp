/*
 * Places a camera object at its follow target plus an offset along the world axes, directly the
 * first time and damped afterwards.
 */
#include "platform/cameras/camera_body.h"

#include "platform/engine/engine.h"

namespace engine::cameras {

void Transposer::OnTargetObjectWarped(Vector3 delta) { transform()->SetPosition(transform()->position() + delta); }

void Transposer::LateUpdate() {
  auto* target = _follow.get();
  if (!target) return;
  Vector3 goal = target->position() + followOffset;
  if (!_placed || damping <= 0.f) {
    transform()->SetPosition(goal);
    _placed = true;
    return;
  }
  // With damping 0.5, a 0.1 s frame closes a fifth of the gap.
  float t = Mathf::Clamp01(Time::deltaTime() / damping);
  transform()->SetPosition(Vector3::Lerp(transform()->position(), goal, t));
}

}  // namespace engine::cameras
