/*
 * Bakes a mesh into local-space arrays plus an x-z grid of triangle indices, then answers ray and
 * sphere queries from that copy. Both queries first test the baked box, then let ForCandidates
 * walk the grid cells under their footprint and run the exact triangle test on what it yields. The
 * visit marks are shared by all queries on a collider, so one must finish before the next starts.
 */
#include "platform/world/mesh_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Moller-Trumbore, both faces.
bool RayTriangle(Vector3 o, Vector3 d, Vector3 a, Vector3 b, Vector3 c, float& t) {
  // Solves for the hit as a + u*e1 + v*e2 and leaves as soon as u or v falls outside the triangle.
  // t is in units of d's length and may be negative, so the caller filters it.
  Vector3 e1 = b - a, e2 = c - a;
  Vector3 p = Vector3::Cross(d, e2);
  float det = Vector3::Dot(e1, p);
  // A determinant near zero means the ray runs parallel to the plane or the triangle has no area.
  // Testing the absolute value lets both faces be hit.
  if (std::fabs(det) < 1e-12f) return false;
  float inv = 1.f / det;
  Vector3 s = o - a;
  float u = Vector3::Dot(s, p) * inv;
  if (u < 0 || u > 1) return false;
  Vector3 q = Vector3::Cross(s, e1);
  float v = Vector3::Dot(d, q) * inv;
  if (v < 0 || u + v > 1) return false;
  t = Vector3::Dot(e2, q) * inv;
  return true;
}

// The point of triangle abc nearest to p (by Voronoi regions of the triangle).
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
  Vector3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  Vector3 bp = p - b;
  float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  // Nearest to edge ab: with a=(0,0,0), b=(4,0,0), c=(0,0,4) and p=(1,0,-2), d1 is 4 and d3 is
  // -12, so the point lies 4/16 of the way along, at (1,0,0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  Vector3 cp = p - c;
  float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = 1.f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  Bake();
  InvalidateShape();
}

void MeshCollider::Bake() {
  _points.clear();
  _triangles.clear();
  _grid = Grid();
  // Without vertices the grid stays empty, which makes every later candidate search return at
  // once.
  if (!_mesh || _mesh->vertices().empty()) return;
  _points = _mesh->vertices();
  _triangles = _mesh->triangles();
  Vector3 lo = _points.front(), hi = _points.front();
  for (const auto& p : _points) lo = Vector3::Min(lo, p), hi = Vector3::Max(hi, p);
  _localBounds = Bounds::MinMax(lo, hi);

  int count = static_cast<int>(_triangles.size() / 3);
  // Aims at about two triangles per cell: 800 triangles give sqrt(400) = 20, so a 20 by 20 grid.
  // The side stops at 256.
  int side = std::clamp(static_cast<int>(std::sqrt(static_cast<float>(count) / 2.f)), 1, 256);
  _grid.columns = _grid.rows = side;
  _grid.minX = lo.x;
  _grid.minZ = lo.z;
  // The lower limit keeps a mesh that is flat along x or z from causing a division by zero below.
  _grid.cellX = std::max((hi.x - lo.x) / side, 1e-6f);
  _grid.cellZ = std::max((hi.z - lo.z) / side, 1e-6f);
  _grid.cells.assign(static_cast<size_t>(side) * side, {});
  for (int tri = 0; tri < count; ++tri) {
    const Vector3& a = _points[_triangles[tri * 3]];
    const Vector3& b = _points[_triangles[tri * 3 + 1]];
    const Vector3& c = _points[_triangles[tri * 3 + 2]];
    float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    float z0 = std::min({a.z, b.z, c.z}), z1 = std::max({a.z, b.z, c.z});
    // A vertex on the far edge can divide out to side itself, one past the last cell, so the clamp
    // pulls it back in.
    int c0 = std::clamp(static_cast<int>((x0 - _grid.minX) / _grid.cellX), 0, side - 1);
    int c1 = std::clamp(static_cast<int>((x1 - _grid.minX) / _grid.cellX), 0, side - 1);
    int r0 = std::clamp(static_cast<int>((z0 - _grid.minZ) / _grid.cellZ), 0, side - 1);
    int r1 = std::clamp(static_cast<int>((z1 - _grid.minZ) / _grid.cellZ), 0, side - 1);
    for (int r = r0; r <= r1; ++r)
      for (int col = c0; col <= c1; ++col) _grid.cells[static_cast<size_t>(r) * side + col].push_back(tri);
  }
  _visited.assign(static_cast<size_t>(count), 0);
  _visitStamp = 0;
}

template <typename F>
void MeshCollider::ForCandidates(float x0, float z0, float x1, float z1, F&& visit) const {
  if (_grid.cells.empty()) return;
  Vector3 lo = _localBounds.min(), hi = _localBounds.max();
  if (x1 < lo.x || x0 > hi.x || z1 < lo.z || z0 > hi.z) return;
  // A new stamp makes every old mark stale without clearing the array. Only when the counter wraps
  // to 0, the value of unvisited entries, must the marks be wiped.
  if (++_visitStamp == 0) {
    std::fill(_visited.begin(), _visited.end(), 0);
    _visitStamp = 1;
  }
  int last = _grid.columns - 1;
  int c0 = std::clamp(static_cast<int>(std::floor((x0 - _grid.minX) / _grid.cellX)), 0, last);
  int c1 = std::clamp(static_cast<int>(std::floor((x1 - _grid.minX) / _grid.cellX)), 0, last);
  int r0 = std::clamp(static_cast<int>(std::floor((z0 - _grid.minZ) / _grid.cellZ)), 0, _grid.rows - 1);
  int r1 = std::clamp(static_cast<int>(std::floor((z1 - _grid.minZ) / _grid.cellZ)), 0, _grid.rows - 1);
  for (int r = r0; r <= r1; ++r) {
    for (int col = c0; col <= c1; ++col) {
      for (int tri : _grid.cells[static_cast<size_t>(r) * _grid.columns + col]) {
        if (_visited[tri] == _visitStamp) continue;
        _visited[tri] = _visitStamp;
        visit(tri);
      }
    }
  }
}

bool MeshCollider::LocalBounds(Bounds& local) const {
  if (_points.empty()) return false;
  local = _localBounds;
  return true;
}

bool MeshCollider::RaycastLocal(Vector3 origin, Vector3 direction, float maxT, float& t, Vector3& normal) const {
  // The candidates are those under the part of the ray inside the mesh's box.
  float enter, exit;
  if (!_localBounds.IntersectRay(origin, direction, maxT, enter, &exit)) return false;
  Vector3 p0 = origin + direction * enter, p1 = origin + direction * exit;
  bool found = false;
  float best = maxT;
  int bestTri = -1;
  ForCandidates(std::min(p0.x, p1.x), std::min(p0.z, p1.z), std::max(p0.x, p1.x), std::max(p0.z, p1.z),
                [&](int tri) {
                  float hitT;
                  const Vector3& a = _points[_triangles[tri * 3]];
                  const Vector3& b = _points[_triangles[tri * 3 + 1]];
                  const Vector3& c = _points[_triangles[tri * 3 + 2]];
                  // best starts at maxT, so a hit exactly at the limit still counts, while a later
                  // tie keeps the first triangle found.
                  if (RayTriangle(origin, direction, a, b, c, hitT) && hitT >= 0 && hitT <= best) {
                    if (!found || hitT < best) best = hitT, bestTri = tri;
                    found = true;
                  }
                });
  if (!found) return false;
  const Vector3& a = _points[_triangles[bestTri * 3]];
  const Vector3& b = _points[_triangles[bestTri * 3 + 1]];
  const Vector3& c = _points[_triangles[bestTri * 3 + 2]];
  Vector3 n = Vector3::Cross(b - a, c - a).normalized();
  // Turned to face against the ray, whichever way the triangle is wound.
  normal = Vector3::Dot(n, direction) > 0 ? -n : n;
  t = best;
  return true;
}

bool MeshCollider::OverlapsSphere(Vector3 centre, float radius) const {
  // Distances are measured in world space because a scaled transform can turn the sphere into an
  // ellipsoid locally; the local box just gathers candidates. Only the surface counts, so a sphere
  // wholly inside a closed mesh gives false.
  const Matrix4x4& toLocal = worldToLocal();
  const Matrix4x4& toWorld = localToWorld();
  // The sphere's box, taken into local space corner by corner.
  Vector3 lo, hi;
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 w = centre + Vector3((corner & 1) ? radius : -radius, (corner & 2) ? radius : -radius,
                                 (corner & 4) ? radius : -radius);
    Vector3 l = toLocal.MultiplyPoint3x4(w);
    if (corner == 0) {
      lo = hi = l;
    } else {
      lo = Vector3::Min(lo, l), hi = Vector3::Max(hi, l);
    }
  }
  if (!Bounds::MinMax(lo, hi).Intersects(_localBounds)) return false;
  bool hit = false;
  float r2 = radius * radius;
  ForCandidates(lo.x, lo.z, hi.x, hi.z, [&](int tri) {
    // The walk cannot be stopped from here, so the remaining candidates are skipped cheaply.
    if (hit) return;
    Vector3 a = toWorld.MultiplyPoint3x4(_points[_triangles[tri * 3]]);
    Vector3 b = toWorld.MultiplyPoint3x4(_points[_triangles[tri * 3 + 1]]);
    Vector3 c = toWorld.MultiplyPoint3x4(_points[_triangles[tri * 3 + 2]]);
    if ((ClosestOnTriangle(centre, a, b, c) - centre).sqrMagnitude() <= r2) hit = true;
  });
  return hit;
}

}  // namespace engine
