/*
 * Turns a height map into vertex, uv, triangle and normal arrays in two passes: the first numbers
 * the kept vertices, the second stores them and joins them into quads. The constructor fixes the
 * array sizes from counts that the second pass has to match, because AddVertex and AddTriangle
 * throw rather than grow them. Normals come last, since they read the finished positions and both
 * triangle lists.
 */
#include "games/orvinet/mesh_data.h"

#include <stdexcept>
#include <string>

namespace ca::zepho::orvinet {

using engine::Vector2;
using engine::Vector3;

namespace {

// The interior is built at every second vertex.
constexpr int kSkipIncrement = 2;

}  // namespace

MeshData::MeshData(int n, int k) {
  if (n < 6 || k <= 0) throw std::invalid_argument("MeshData needs at least 6 vertices per line and a positive step");
  // The outer mesh ring, the connections and the main vertices are counted apart. For n = 29 and k
  // = 2 that is 27 * 4 - 4 = 104, 24 / 2 * 4 = 48 and 13 * 13 = 169, so 321 in all.
  const int meshEdgeVertices = (n - 2) * 4 - 4;
  const int edgeConnectionVertices = (k - 1) * (n - 5) / k * 4;
  const int mainPerLine = (n - 5) / k + 1;
  const int mainVertices = mainPerLine * mainPerLine;
  const size_t vertexCount = static_cast<size_t>(meshEdgeVertices + edgeConnectionVertices + mainVertices);
  _meshVertices.resize(vertexCount);
  _meshUvs.resize(vertexCount);
  const int mainPerSide = (n - 5) / k;
  // One-step quads fill the strip between the two outer mesh rings, k-step quads the rest. For n =
  // 29, k = 2: 200 + 12 * 12 * 2 = 488 triangles, 1464 indices.
  _meshTriangles.resize(static_cast<size_t>((8 * (n - 4) + mainPerSide * mainPerSide * 2) * 3));
  _borderVertices.resize(static_cast<size_t>(4 * n - 4));
  _borderTriangles.resize(static_cast<size_t>(24 * (n - 2)));
}

void MeshData::AddVertex(Vector3 vertexPosition, Vector2 uv, int vertexIndex) {
  if (vertexIndex < 0) {
    _borderVertices.at(static_cast<size_t>(-vertexIndex - 1)) = vertexPosition;
  } else {
    _meshVertices.at(static_cast<size_t>(vertexIndex)) = vertexPosition;
    _meshUvs.at(static_cast<size_t>(vertexIndex)) = uv;
  }
}

void MeshData::AddTriangle(int a, int b, int c) {
  if (a < 0 || b < 0 || c < 0) {
    // Room for all three indices is checked before the first write, so a refused triangle leaves
    // no partial entry.
    if (_nextBorderTriangle + 3 > static_cast<int>(_borderTriangles.size()))
      throw std::out_of_range("MeshData: too many border triangles");
    _borderTriangles[_nextBorderTriangle++] = a;
    _borderTriangles[_nextBorderTriangle++] = b;
    _borderTriangles[_nextBorderTriangle++] = c;
  } else {
    if (_nextTriangle + 3 > static_cast<int>(_meshTriangles.size()))
      throw std::out_of_range("MeshData: too many triangles");
    _meshTriangles[_nextTriangle++] = a;
    _meshTriangles[_nextTriangle++] = b;
    _meshTriangles[_nextTriangle++] = c;
  }
}

const Vector3& MeshData::Point(int index) const {
  return index < 0 ? _borderVertices.at(static_cast<size_t>(-index - 1)) : _meshVertices.at(static_cast<size_t>(index));
}

Vector3 MeshData::SurfaceNormalFromIndices(int indexA, int indexB, int indexC) const {
  const Vector3& a = Point(indexA);
  const Vector3& b = Point(indexB);
  const Vector3& c = Point(indexC);
  // The order of the corners decides which side the normal points to.
  return Vector3::Cross(b - a, c - a).normalized();
}

std::vector<Vector3> MeshData::CalculateNormals() const {
  std::vector<Vector3> normals(_meshVertices.size(), Vector3::zero());
  for (size_t i = 0; i + 2 < _meshTriangles.size(); i += 3) {
    int a = _meshTriangles[i], b = _meshTriangles[i + 1], c = _meshTriangles[i + 2];
    Vector3 n = SurfaceNormalFromIndices(a, b, c);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (size_t i = 0; i + 2 < _borderTriangles.size(); i += 3) {
    int a = _borderTriangles[i], b = _borderTriangles[i + 1], c = _borderTriangles[i + 2];
    Vector3 n = SurfaceNormalFromIndices(a, b, c);
    // Border corners have no slot in the normals, and their negative index must not reach the
    // array; they only lend their triangle's slope to the mesh vertices beside them.
    if (a >= 0) normals[a] += n;
    if (b >= 0) normals[b] += n;
    if (c >= 0) normals[c] += n;
  }
  for (auto& n : normals) n.Normalize();
  return normals;
}

std::shared_ptr<engine::Mesh> MeshData::CreateMesh() const {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(_meshVertices);
  mesh->SetTriangles(_meshTriangles);
  mesh->SetUVs(_meshUvs);
  mesh->SetNormals(_normals);
  return mesh;
}

MeshData MeshData::GenerateTerrainMesh(const FloatGrid& heightMap, const MeshSettings& meshSettings, Vector3) {
  const int n = meshSettings._numVertsPerLine;
  const float w = meshSettings._meshWorldSize;
  const int k = kSkipIncrement;
  if (heightMap.width() != n || heightMap.height() != n) {
    throw std::invalid_argument("GenerateTerrainMesh: the height map is " + std::to_string(heightMap.width()) + " x " +
                                std::to_string(heightMap.height()) + ", not " + std::to_string(n) + " x " +
                                std::to_string(n));
  }
  MeshData data(n, k);

  auto isBorder = [n](int x, int y) { return y == 0 || y == n - 1 || x == 0 || x == n - 1; };
  // Only vertices inside the second mesh ring can be skipped. With n = 29 and k = 2, (4, 4) is
  // kept and (5, 4) is not, as (5 - 2) % 2 is 1.
  auto isSkipped = [n, k](int x, int y) {
    return x > 2 && x < n - 3 && y > 2 && y < n - 3 && ((x - 2) % k != 0 || (y - 2) % k != 0);
  };

  // Skipped cells keep 0, which is also the index of the first mesh vertex, so no quad may use a
  // skipped cell as a corner.
  std::vector<int> indexMap(static_cast<size_t>(n) * n, 0);
  auto index = [&indexMap, n](int x, int y) -> int& { return indexMap[static_cast<size_t>(y) * n + x]; };
  int meshIndex = 0, borderIndex = -1;
  // All indices must exist before any triangle is made: a quad refers to vertices to its right and
  // in later rows, which the second pass has not reached yet.
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (isBorder(x, y)) {
        index(x, y) = borderIndex--;
      } else if (!isSkipped(x, y)) {
        index(x, y) = meshIndex++;
      }
    }
  }

  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (isSkipped(x, y)) continue;
      const bool border = isBorder(x, y);
      const bool meshEdge = (y == 1 || y == n - 2 || x == 1 || x == n - 2) && !border;
      const bool main = (x - 2) % k == 0 && (y - 2) % k == 0 && !border && !meshEdge;
      const bool edgeConnection = (y == 2 || y == n - 3 || x == 2 || x == n - 3) && !border && !meshEdge && !main;

      // The border is left out of the 0 to 1 range: x = 1 gives 0 and x = n - 2 gives 1, while
      // border vertices fall just outside.
      const Vector2 uv(static_cast<float>(x - 1) / static_cast<float>(n - 3),
                       static_cast<float>(y - 1) / static_cast<float>(n - 3));
      float height = heightMap(x, y);
      if (edgeConnection) {
        // The line runs along y on the vertical sides, along x on the others.
        const bool vertical = x == 2 || x == n - 3;
        // The vertex is put on the straight line between the main vertices on either side, because
        // the k-step quad there has only that straight edge; its own height would open a crack. At
        // x = 2, y = 5 with k = 2, toA and toB are 1, so the height is half that of y = 4 plus
        // half that of y = 6.
        const int toA = ((vertical ? y : x) - 2) % k;
        const int toB = k - toA;
        const float t = static_cast<float>(toA) / static_cast<float>(k);
        const float heightA = heightMap(vertical ? x : x - toA, vertical ? y - toA : y);
        const float heightB = heightMap(vertical ? x : x + toB, vertical ? y + toB : y);
        height = heightA * (1 - t) + heightB * t;
      }
      data.AddVertex(Vector3(uv.x * w - w / 2.f, height, w / 2.f - uv.y * w), uv, index(x, y));

      const bool makesTriangles = x < n - 1 && y < n - 1 && (!edgeConnection || (x != 2 && y != 2));
      // Connections at x = 2 or y = 2 start no quad, since the k-step quads of the main vertices
      // cover that area. Those on the far sides do, as the one-step strip begins there.
      if (makesTriangles) {
        const int step = main && x != n - 3 && y != n - 3 ? k : 1;
        const int a = index(x, y), b = index(x + step, y), c = index(x, y + step), d = index(x + step, y + step);
        // Rows run towards negative z, so this corner order makes the normals of flat ground point
        // up.
        data.AddTriangle(a, d, c);
        data.AddTriangle(d, a, b);
      }
    }
  }
  data._normals = data.CalculateNormals();
  return data;
}

}  // namespace ca::zepho::orvinet
