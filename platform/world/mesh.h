#pragma once
// A mesh as data: vertices, triangles (three indices each), texture coordinates and normals.
// Meshes are engine objects, made and changed on the main thread only; work on other threads
// prepares plain arrays and hands them over.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/world/bounds.h"

namespace engine {

class Mesh {
 public:
  std::string name;

  const std::vector<Vector3>& vertices() const { return _vertices; }
  // Replacing the vertices recomputes the bounds.
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<int>& triangles() const { return _triangles; }
  // Throws std::invalid_argument when the count is not a multiple of three or an index is
  // outside the vertices.
  void SetTriangles(std::vector<int> triangles);
  const std::vector<Vector2>& uv() const { return _uv; }
  void SetUVs(std::vector<Vector2> uv) { _uv = std::move(uv); }
  const std::vector<Vector3>& normals() const { return _normals; }
  void SetNormals(std::vector<Vector3> normals) { _normals = std::move(normals); }

  int vertexCount() const { return static_cast<int>(_vertices.size()); }
  const Bounds& bounds() const { return _bounds; }
  void RecalculateBounds();

 private:
  std::vector<Vector3> _vertices;
  std::vector<int> _triangles;
  std::vector<Vector2> _uv;
  std::vector<Vector3> _normals;
  Bounds _bounds;
};

}  // namespace engine
