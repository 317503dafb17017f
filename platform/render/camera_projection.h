#pragma once
// Where a camera's view rays go: the projection of a camera (perspective with a vertical
// field of view, or orthographic with a half height) that covers the whole screen of the
// simulated device. Screen points are pixels from the bottom-left corner; viewport points
// run from (0, 0) bottom-left to (1, 1) top-right; depth is the distance along the camera's
// forward axis.
#include "platform/engine/maths.h"
#include "platform/render/geometry.h"

namespace engine {
class Camera;
}

namespace engine::render {

// Width over height of the screen (1 while the screen has no size).
float ScreenAspect();

Ray ViewportPointToRay(const Camera& camera, Vector2 viewportPoint);
Ray ScreenPointToRay(const Camera& camera, Vector2 screenPoint);
// x, y in pixels and z the depth; a point behind the camera has a negative z.
Vector3 WorldToScreenPoint(const Camera& camera, Vector3 worldPoint);
// The world point at the screen point's pixel position and at depth z.
Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 screenPoint);

}  // namespace engine::render
