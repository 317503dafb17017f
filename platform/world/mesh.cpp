/*
 * Stores mesh geometry, testing triangle indices against the vertices held at that moment, so the
 * vertices must be set first.
 */
#include "platform/world/mesh.h"

#include <stdexcept>

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  _vertices = std::move(vertices);
  RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) throw std::invalid_argument("Mesh triangles must come in threes");
  for (int i : triangles)
    if (i < 0 || i >= vertexCount()) throw std::invalid_argument("Mesh triangle index outside the vertices");
  // Reached only once every index has passed, so a throw leaves the old triangles in place.
  _triangles = std::move(triangles);
}

void Mesh::RecalculateBounds() {
  if (_vertices.empty()) {
    _bounds = Bounds();
    return;
  }
  Vector3 lo = _vertices.front(), hi = _vertices.front();
  for (const auto& v : _vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  _bounds = Bounds::MinMax(lo, hi);
}

}  // namespace engine
