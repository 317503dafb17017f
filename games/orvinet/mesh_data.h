#pragma once
// The arrays of one terrain chunk's mesh, built from its height map on any thread: the
// interior at half resolution, the ring next to the edge at full resolution with
// edge-connection vertices interpolated so neighbouring chunks meet without cracks, and one
// ring of border vertices outside the mesh that serves the normals only, so lighting runs on
// across chunk borders.
//
// Vertex indices: a mesh vertex has an index >= 0; a border vertex a negative one (-1 for
// the first), stored at -index - 1 of the border list.
#include <memory>
#include <vector>

#include "games/orvinet/float_grid.h"
#include "games/orvinet/mesh_settings.h"
#include "platform/engine/maths.h"
#include "platform/world/mesh.h"

namespace ca::zepho::orvinet {

class MeshData {
 public:
  // Arrays sized for n vertices per line and a skip step; throws std::invalid_argument when
  // n leaves no interior (below 6) or the step is not positive.
  MeshData(int numVertsPerLine, int skipIncrement);

  // A negative index stores the position in the border list, any other the position and uv.
  // Throws std::out_of_range for an index beyond the arrays.
  void AddVertex(engine::Vector3 vertexPosition, engine::Vector2 uv, int vertexIndex);
  // Goes to the border triangles when any index is negative. Throws std::out_of_range when
  // the arrays are full.
  void AddTriangle(int a, int b, int c);
  // Per mesh vertex, the sum of the unit normals of the triangles around it, the border
  // triangles included, normalised.
  std::vector<engine::Vector3> CalculateNormals() const;
  engine::Vector3 SurfaceNormalFromIndices(int indexA, int indexB, int indexC) const;
  // The mesh object (main thread only).
  std::shared_ptr<engine::Mesh> CreateMesh() const;

  // The whole build from an n x n height map; `pos` is not used (the chunk's object carries
  // the position). Throws std::invalid_argument when the map is not n x n.
  static MeshData GenerateTerrainMesh(const FloatGrid& heightMap, const MeshSettings& meshSettings,
                                      engine::Vector3 pos);

  const std::vector<engine::Vector3>& _vertices() const { return _meshVertices; }
  const std::vector<engine::Vector2>& _uvs() const { return _meshUvs; }
  const std::vector<int>& _triangles() const { return _meshTriangles; }
  const std::vector<engine::Vector3>& _outOfMeshVertices() const { return _borderVertices; }
  const std::vector<int>& _outOfMeshTriangles() const { return _borderTriangles; }
  const std::vector<engine::Vector3>& _bakedNormals() const { return _normals; }
  int _triangleIndex() const { return _nextTriangle; }
  int _outOfMeshTriangleIndex() const { return _nextBorderTriangle; }

 private:
  const engine::Vector3& Point(int index) const;

  std::vector<engine::Vector3> _meshVertices;
  std::vector<engine::Vector2> _meshUvs;
  std::vector<int> _meshTriangles;
  std::vector<engine::Vector3> _borderVertices;
  std::vector<int> _borderTriangles;
  std::vector<engine::Vector3> _normals;
  int _nextTriangle = 0;
  int _nextBorderTriangle = 0;
};

}  // namespace ca::zepho::orvinet
