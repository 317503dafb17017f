/*
 * Turns its object by speed times frame time, so the rate does not depend on the frame rate.
 */
#include "core/services/object_rotator.h"

#include "platform/engine/engine.h"

namespace ca::zepho {

void ObjectRotator::OnEnable() { transform()->SetLocalRotation(engine::Quaternion::identity()); }

// At a speed of 90, a frame of 0.02 s turns it 1.8 degrees.
void ObjectRotator::Update() { transform()->Rotate(engine::Vector3(0, _speed * engine::Time::deltaTime(), 0)); }

}  // namespace ca::zepho
