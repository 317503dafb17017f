/*
 * Converts between pixels, viewport points, world points and rays, using the camera's position and
 * rotation but not its scale. Each conversion goes through the camera's local frame, where the
 * half extents of the view link the -1 to 1 range to distances. The screen size is read afresh on
 * each call.
 */
#include "platform/render/camera_projection.h"

#include <cmath>

#include "platform/device/screen.h"
#include "platform/ui/camera.h"

namespace engine::render {
namespace {

using device::Screen;

Vector2 ScreenSize() {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // A missing dimension becomes 1, so later divisions never meet zero.
  return {w > 0 ? w : 1.f, h > 0 ? h : 1.f};
}

// Half the view's height and width at depth 1 (perspective) or in units (orthographic).
Vector2 HalfExtents(const Camera& camera) {
  // The angle is halved because it spans the full height: 60 degrees gives tan 30, about 0.577,
  // and at aspect 2 a half width of about 1.155.
  float halfHeight =
      camera.orthographic() ? camera.orthographicSize() : std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * ScreenAspect(), halfHeight};
}

}  // namespace

float ScreenAspect() {
  Vector2 s = ScreenSize();
  return s.x / s.y;
}

Ray ViewportPointToRay(const Camera& camera, Vector2 v) {
  const Transform* t = camera.transform();
  Vector2 half = HalfExtents(camera);
  float x = (v.x * 2.f - 1.f) * half.x, y = (v.y * 2.f - 1.f) * half.y;
  if (camera.orthographic()) {
    // Orthographic rays are parallel: the viewport point shifts the origin, not the direction.
    Vector3 origin = t->position() + t->rotation() * Vector3(x, y, camera.nearClipPlane());
    return Ray(origin, t->forward());
  }
  Vector3 direction = t->rotation() * Vector3(x, y, 1.f);
  // The near distance is measured along the ray itself, hence the normalizing.
  return Ray(t->position() + direction.normalized() * camera.nearClipPlane(), direction);
}

Ray ScreenPointToRay(const Camera& camera, Vector2 p) {
  Vector2 s = ScreenSize();
  return ViewportPointToRay(camera, {p.x / s.x, p.y / s.y});
}

Vector3 WorldToScreenPoint(const Camera& camera, Vector3 world) {
  const Transform* t = camera.transform();
  Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
  Vector2 half = HalfExtents(camera);
  // A depth near zero is replaced to avoid dividing by it, but the z returned is the real one.
  // Behind the camera the negative depth mirrors x and y: local (1, 0, -2) with half width 1 gives
  // vx 0.25, left of centre.
  float depthScale = camera.orthographic() ? 1.f : (std::fabs(local.z) > 1e-6f ? local.z : 1e-6f);
  float vx = (local.x / depthScale / half.x + 1.f) * 0.5f, vy = (local.y / depthScale / half.y + 1.f) * 0.5f;
  Vector2 s = ScreenSize();
  return {vx * s.x, vy * s.y, local.z};
}

Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 p) {
  const Transform* t = camera.transform();
  Vector2 s = ScreenSize();
  Vector2 half = HalfExtents(camera);
  float x = (p.x / s.x * 2.f - 1.f) * half.x, y = (p.y / s.y * 2.f - 1.f) * half.y;
  // Perspective offsets grow with depth, so at depth 0 every pixel gives the camera's own
  // position.
  float scale = camera.orthographic() ? 1.f : p.z;
  return t->position() + t->rotation() * Vector3(x * scale, y * scale, p.z);
}

}  // namespace engine::render
