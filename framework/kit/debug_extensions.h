#pragma once
// Debug drawing of planes. Lines are only seen in the engine's debug view, never in the
// app; here they are kept in a log that tests and diagnostics read back.
#include <concepts>
#include <vector>

#include "platform/engine/maths.h"

namespace ca::zepho {

struct DebugLine {
  engine::Vector3 start;
  engine::Vector3 end;
  engine::Color color;
};

// Anything with a normal, as the engine's planes and detected surfaces have.
template <typename P>
concept PlaneLike = requires(const P& p) {
  { p.normal } -> std::convertible_to<engine::Vector3>;
};

class DebugExtensions {
 public:
  // A green diamond of six lines around `position` in the plane with that normal, and a red
  // ray from `position` along the normal.
  static void DrawPlane(engine::Vector3 normal, engine::Vector3 position, float size);
  template <PlaneLike P>
  static void DrawPlane(const P& plane, engine::Vector3 position, float size) {
    DrawPlane(engine::Vector3(plane.normal), position, size);
  }
  // The same at the main camera's forward direction times `distance`, from the world
  // origin. Without a main camera nothing is drawn.
  template <PlaneLike P>
  static void DrawPlaneInFrontOfCamera(const P& plane, float distance, float size) {
    DrawPlaneInFrontOfCamera(engine::Vector3(plane.normal), distance, size);
  }
  static void DrawPlaneInFrontOfCamera(engine::Vector3 normal, float distance, float size);

  // The lines drawn since the last clear (a ray is kept as the line it draws).
  static const std::vector<DebugLine>& drawnLines();
  static void ClearDrawnLines();
};

}  // namespace ca::zepho
