#pragma once
// A mesh as data: vertices, triangles (three indices each), texture coordinates, normals,
// vertex colours, and for skinned meshes the bone weights of each vertex and the bind pose
// of each bone (the bone's world-to-local matrix at the pose the mesh was authored in).
// Meshes are engine objects, made and changed on the main thread only; work on other threads
// prepares plain arrays and hands them over.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/world/bounds.h"

namespace engine {

// Up to four bones a vertex follows, with weights that add up to 1.
struct BoneWeight {
  int boneIndex0 = 0;
  int boneIndex1 = 0;
  int boneIndex2 = 0;
  int boneIndex3 = 0;
  float weight0 = 1.f;
  float weight1 = 0.f;
  float weight2 = 0.f;
  float weight3 = 0.f;
};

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
  const std::vector<Color>& colors() const { return _colors; }
  void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
  const std::vector<BoneWeight>& boneWeights() const { return _boneWeights; }
  void SetBoneWeights(std::vector<BoneWeight> weights) { _boneWeights = std::move(weights); }
  const std::vector<Matrix4x4>& bindposes() const { return _bindposes; }
  void SetBindposes(std::vector<Matrix4x4> poses) { _bindposes = std::move(poses); }

  int vertexCount() const { return static_cast<int>(_vertices.size()); }
  const Bounds& bounds() const { return _bounds; }
  void RecalculateBounds();

 private:
  std::vector<Vector3> _vertices;
  std::vector<int> _triangles;
  std::vector<Vector2> _uv;
  std::vector<Vector3> _normals;
  std::vector<Color> _colors;
  std::vector<BoneWeight> _boneWeights;
  std::vector<Matrix4x4> _bindposes;
  Bounds _bounds;
};

}  // namespace engine
