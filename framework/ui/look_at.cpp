/*
 * Aims the object along the line to its target, using the transform that Awake caches.
 */
#include "framework/ui/look_at.h"

namespace ca::zepho {

void LookAt::Awake() { _transform = transform(); }

void LookAt::OnEnable() {
  Refresh();
  // Disabling itself keeps Update from running; enabling it again aims once more.
  if (!_update) SetEnabled(false);
}

void LookAt::Update() { Refresh(); }

void LookAt::Refresh() {
  engine::Transform* self = _transform.get();
  engine::Transform* target = _target.get();
  if (!self || !target) return;
  engine::Vector3 from = self->position();
  engine::Vector3 to = target->position();
  engine::Vector3 forward = reverse ? from - to : to - from;
  // Points closer than about 1e-6 units give no usable direction, so the rotation stays.
  if (forward.sqrMagnitude() < 1e-12f) return;
  self->SetRotation(engine::Quaternion::LookRotation(forward, engine::Vector3::up()));
}

}  // namespace ca::zepho
