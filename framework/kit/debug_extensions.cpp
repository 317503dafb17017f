/*
 * Builds debug planes out of line segments and appends them to one shared log, which grows until
 * ClearDrawnLines empties it. The camera variant only works out a position and passes it to
 * DrawPlane.
 */
#include "framework/kit/debug_extensions.h"

#include "framework/kit/service_state.h"
#include "platform/ui/camera.h"

namespace ca::zepho {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

std::vector<DebugLine>& Lines() { return ServiceState<std::vector<DebugLine>>(&DebugExtensions::ClearDrawnLines); }

void DrawLine(Vector3 start, Vector3 end, Color color) { Lines().push_back(DebugLine{start, end, color}); }

}  // namespace

void DebugExtensions::DrawPlane(Vector3 normal, Vector3 position, float size) {
  Vector3 n = normal.normalized();
  // The cross product gives a direction lying in the plane. Forward crossed with itself is zero,
  // so a forward normal uses up instead.
  Vector3 v =
      n == Vector3::forward() ? Vector3::Cross(normal, Vector3::up()) : Vector3::Cross(normal, Vector3::forward());
  // The cross product's length varies with the normal, so it is normalised before size sets the
  // half diagonal.
  v = v.normalized() * size;
  Vector3 w = Quaternion::AngleAxis(90, normal) * v;
  const Vector3& p = position;
  const Color green(0, 1, 0, 1);
  // The first two lines are the diagonals; the next four join their ends into the outline.
  DrawLine(p + v, p - v, green);
  DrawLine(p + w, p - w, green);
  DrawLine(p + v, p + w, green);
  DrawLine(p + w, p - v, green);
  DrawLine(p - v, p - w, green);
  DrawLine(p - w, p + v, green);
  // The normal is used as given, so the ray is as long as the normal itself.
  DrawLine(p, p + normal, Color(1, 0, 0, 1));
}

void DebugExtensions::DrawPlaneInFrontOfCamera(Vector3 normal, float distance, float size) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  DrawPlane(normal, camera->transform()->forward() * distance, size);
}

const std::vector<DebugLine>& DebugExtensions::drawnLines() { return Lines(); }

void DebugExtensions::ClearDrawnLines() { Lines().clear(); }

}  // namespace ca::zepho
