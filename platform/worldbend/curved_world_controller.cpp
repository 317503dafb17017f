/*
 * Computes where a bent world shows a point and how an object there is turned, both from the same
 * clamped distance, so that offset and tilt agree.
 */
#include "platform/worldbend/curved_world_controller.h"

#include <algorithm>

namespace engine::worldbend {

float CurvedWorldController::Distance(const Vector3& position) const {
  // Without a transform the pivot is the offset alone.
  float pivot = bendPivotOffset + (transform() ? transform()->position().z : 0.f);
  return std::max(0.f, position.z - pivot);
}

Vector3 CurvedWorldController::TransformPosition(const Vector3& position) const {
  float d = Distance(position);
  float k = d * d * kBendScale;
  return position + Vector3{bendHorizontalSize * k, bendVerticalSize * k, 0};
}

Quaternion CurvedWorldController::TransformRotation(const Vector3& position, const Vector3& forward,
                                                    const Vector3& right) const {
  // In this order z cross x gives +y; swapped, up would point down.
  Vector3 up = Vector3::Cross(forward, right);
  Quaternion own = Quaternion::LookRotation(forward, up);
  // The derivative of the squared-distance offset: at distance 10 it is 0.02 per unit of bend.
  float slope = 2.f * Distance(position) * kBendScale;
  Vector3 tangent{bendHorizontalSize * slope, bendVerticalSize * slope, 1.f};
  return Quaternion::FromToRotation(Vector3::forward(), tangent) * own;
}

}  // namespace engine::worldbend
