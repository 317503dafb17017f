/*
 * Builds a smooth 2D trail from joined cubic Bezier segments and turns it into points on the
 * terrain. Anchors sit at indices divisible by 3 with two control points between neighbours, and
 * every edit has to keep that layout. The results come in stages: evenly spaced points from the
 * curve, world points from those, then heights from the ground. Each stage reads the stored output
 * of the one before, so after an edit they must be run again in that order.
 */
#include "games/orvinet/vehicle_path.h"

#include "platform/engine/log.h"
#include "platform/physics/physics.h"

namespace ca::zepho::orvinet {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// The cubic Bezier point at t by repeated interpolation (t clamped to [0, 1]).
Vector2 EvaluateCubic(const std::array<Vector2, 4>& p, float t) {
  Vector2 a = Vector2::Lerp(p[0], p[1], t), b = Vector2::Lerp(p[1], p[2], t), c = Vector2::Lerp(p[2], p[3], t);
  Vector2 d = Vector2::Lerp(a, b, t), e = Vector2::Lerp(b, c, t);
  return Vector2::Lerp(d, e, t);
}

// Rays for the height drop start this high and reach this far down.
constexpr float kDropRayHeight = 20.f;
constexpr float kDropRayLength = 100.f;
constexpr float kHeightAboveGround = 0.5f;

}  // namespace

VehiclePath::VehiclePath(Vector2 centre, Vector2 offset, float spacing, float resolution, float estimatedChunkSize)
    : _spacingValue(spacing), _resolutionValue(resolution), _chunkSize(estimatedChunkSize) {
  // Starts as one straight segment: centre (0, 0) and offset (4, 0) give (0, 0), (2, 0), (2, 0),
  // (4, 0).
  Vector2 end = centre + offset;
  Vector2 mid = (centre + end) * 0.5f;
  _points = {centre, mid, mid, end};
}

// Neighbouring segments share an anchor: segment 0 uses points 0 to 3 and segment 1 uses 3 to 6.
// The index is not checked.
std::array<Vector2, 4> VehiclePath::GetPointsInSegment(int i) const {
  return {_points[i * 3], _points[i * 3 + 1], _points[i * 3 + 2], _points[i * 3 + 3]};
}

void VehiclePath::AddSegment(Vector2 anchorPos) {
  Vector2 last = _points.back();
  Vector2 beforeLast = _points[_points.size() - 2];
  // Both new control points are provisional; the automatic placement at the end of this method
  // overwrites them from the anchors.
  Vector2 mirrored = last + (last - beforeLast);
  _points.push_back(mirrored);
  _points.push_back((anchorPos + mirrored) * 0.5f);
  _points.push_back(anchorPos);
  AutoSetAllAffectedControlPoints(static_cast<int>(_points.size()) - 1);
}

void VehiclePath::DeleteSegment(int anchorIndex) {
  int count = static_cast<int>(_points.size());
  // The last remaining segment cannot be deleted, and indices of control points are ignored.
  if (NumSegments() <= 1 || anchorIndex < 0 || anchorIndex >= count || anchorIndex % 3 != 0) return;
  int first;
  if (anchorIndex == 0) {
    first = 0;
  } else if (anchorIndex == count - 1) {
    first = anchorIndex - 2;
  } else {
    // An inner anchor goes with the control on each side of it: of seven points, deleting anchor 3
    // removes 2, 3 and 4. At either end the anchor goes with the two controls of its only segment,
    // so anchors stay at multiples of 3.
    first = anchorIndex - 1;
  }
  _points.erase(_points.begin() + first, _points.begin() + first + 3);
}

void VehiclePath::AutoSetAllAffectedControlPoints(int updatedAnchorIndex) {
  int count = static_cast<int>(_points.size());
  for (int i = updatedAnchorIndex - 3; i <= updatedAnchorIndex + 3; i += 3) {
    if (i >= 0 && i < count) AutoSetAnchorControlPoints(i);
  }
  // Comes after the loop because it reads point 2, which the loop may just have moved.
  AutoSetStartAndEndControls();
}

void VehiclePath::AutoSetAnchorControlPoints(int anchorIndex) {
  int count = static_cast<int>(_points.size());
  Vector2 anchor = _points[anchorIndex];
  Vector2 dir = Vector2::zero();
  float distances[2] = {0, 0};
  if (anchorIndex - 3 >= 0) {
    Vector2 offset = _points[anchorIndex - 3] - anchor;
    dir += offset.normalized();
    distances[0] = offset.magnitude();
  }
  if (anchorIndex + 3 < count) {
    Vector2 offset = _points[anchorIndex + 3] - anchor;
    dir -= offset.normalized();
    // The negative sign lets one direction serve both controls, which end up on opposite sides of
    // the anchor. With neighbours (0, 0) and (4, 4) around anchor (4, 0), they land near (2.59,
    // -1.41) and (5.41, 1.41), each half its neighbour's distance away.
    distances[1] = -offset.magnitude();
  }
  dir.Normalize();
  for (int i = 0; i < 2; ++i) {
    int controlIndex = anchorIndex + i * 2 - 1;
    if (controlIndex >= 0 && controlIndex < count) _points[controlIndex] = anchor + dir * distances[i] * 0.5f;
  }
}

void VehiclePath::AutoSetStartAndEndControls() {
  size_t n = _points.size();
  _points[1] = (_points[0] + _points[2]) * 0.5f;
  _points[n - 2] = (_points[n - 1] + _points[n - 4]) * 0.5f;
}

void VehiclePath::GenerateEvenlySpacedPoints() {
  _evenlySpaced.clear();
  _evenlySpaced.push_back(_points[0]);
  Vector2 previous = _points[0];
  // The distance run since the last spaced point carries over from one segment to the next, so
  // joints do not disturb the spacing.
  float run = 0;
  for (int segment = 0; segment < NumSegments(); ++segment) {
    auto p = GetPointsInSegment(segment);
    float controlNetLength =
        Vector2::Distance(p[0], p[1]) + Vector2::Distance(p[1], p[2]) + Vector2::Distance(p[2], p[3]);
    float estimatedLength = Vector2::Distance(p[0], p[3]) + controlNetLength / 2.f;
    int divisions = Mathf::CeilToInt(estimatedLength * _resolutionValue * 10);
    float t = 0;
    while (t <= 1) {
      t += 1.f / static_cast<float>(divisions);
      Vector2 point = EvaluateCubic(p, t);
      run += Vector2::Distance(previous, point);
      // One sample may pass several spacings. With spacing 1 and a straight step from 0 to 2.3,
      // points are set at 1 and 2 and 0.3 is carried on. The spacing must be positive for this
      // loop to end, and a remainder shorter than it at the curve's end gets no point.
      while (run >= _spacingValue) {
        float over = run - _spacingValue;
        Vector2 spaced = point + (previous - point).normalized() * over;
        _evenlySpaced.push_back(spaced);
        run = over;
        previous = spaced;
      }
      previous = point;
    }
  }
}

void VehiclePath::GenerateWorldPoints(int size, float meshScale, float pixelSizeInWorld, float halfMeshWorldSize) {
  _world.clear();
  _world.reserve(_evenlySpaced.size());
  const float s = static_cast<float>(size);
  for (const Vector2& p : _evenlySpaced) {
    // The curve's y becomes the world's z. With a chunk size of 200, size 100 and mesh scale 1, a
    // coordinate of 50 scales to 25 before the offset. The height of 0.5 holds until the ground is
    // probed.
    _world.emplace_back(p.x / _chunkSize * s * meshScale + pixelSizeInWorld, 0.5f,
                        p.y / _chunkSize * s * meshScale - halfMeshWorldSize);
  }
}

void VehiclePath::RefreshPathsHeightValue(int groundLayerMask) {
  int missed = 0;
  for (Vector3& p : _world) {
    engine::RaycastHit hit;
    // The ray covers heights from 20 down to -80 and hits the ground mask only; ground at 3 puts
    // the point at 3.5.
    if (engine::Physics::Raycast(Vector3(p.x, kDropRayHeight, p.z), Vector3::down(), hit, kDropRayLength,
                                 groundLayerMask)) {
      p.y = hit.point.y + kHeightAboveGround;
    } else {
      ++missed;
    }
  }
  if (missed > 0) {
    engine::Debug::LogWarningFormat("Trail: {} of {} points found no ground below them and keep their height", missed,
                                    _world.size());
  }
}

}  // namespace ca::zepho::orvinet
