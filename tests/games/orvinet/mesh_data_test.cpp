// The terrain mesh builder: its layout, spacing, interpolated edge connections, normals and
// seams between neighbouring chunks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "games/orvinet/mesh_data.h"

namespace ca::zepho::orvinet {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kN = 29;

FloatGrid Heights(const std::function<float(int, int)>& f) {
  FloatGrid g(kN, kN);
  for (int x = 0; x < kN; ++x)
    for (int y = 0; y < kN; ++y) g(x, y) = f(x, y);
  return g;
}

// The mesh vertex at grid position (x, y), found by its texture coordinate.
int VertexAt(const MeshData& data, int x, int y) {
  Vector2 uv(static_cast<float>(x - 1) / 26.f, static_cast<float>(y - 1) / 26.f);
  for (size_t i = 0; i < data._uvs().size(); ++i)
    if (data._uvs()[i] == uv) return static_cast<int>(i);
  return -1;
}

TEST(MeshDataTest, TheLayoutHasTheExpectedCountsAndNoDegenerateTriangle) {
  MeshSettings settings;
  ASSERT_EQ(settings._numVertsPerLine, kN);
  MeshData data = MeshData::GenerateTerrainMesh(Heights([](int, int) { return 0.f; }), settings, {});
  EXPECT_EQ(data._vertices().size(), 321u);
  EXPECT_EQ(data._triangles().size(), 488u * 3);
  EXPECT_EQ(data._triangleIndex(), 488 * 3);
  EXPECT_EQ(data._outOfMeshVertices().size(), 112u);
  EXPECT_EQ(data._outOfMeshTriangles().size(), 216u * 3);
  EXPECT_EQ(data._outOfMeshTriangleIndex(), 216 * 3);
  // Every triangle has three distinct corners that span an area: none points at a skipped
  // position.
  const auto& t = data._triangles();
  for (size_t i = 0; i < t.size(); i += 3) {
    std::set<int> corners{t[i], t[i + 1], t[i + 2]};
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_GT(Vector3::Cross(data._vertices()[t[i + 1]] - data._vertices()[t[i]],
                             data._vertices()[t[i + 2]] - data._vertices()[t[i]])
                  .magnitude(),
              1e-6f);
  }
  for (int i : data._outOfMeshTriangles()) EXPECT_GE(i, -112);
}

TEST(MeshDataTest, AFlatMapIsLitStraightUpAndSpacedByRing) {
  MeshSettings settings;
  const float w = settings._meshWorldSize;
  MeshData data = MeshData::GenerateTerrainMesh(Heights([](int, int) { return 0.4f; }), settings, {});
  for (const Vector3& n : data._bakedNormals()) EXPECT_EQ(n, Vector3::up());
  for (int i = 0; i < 3 * 216; i += 3) {
    const auto& bt = data._outOfMeshTriangles();
    EXPECT_EQ(data.SurfaceNormalFromIndices(bt[i], bt[i + 1], bt[i + 2]), Vector3::up());
  }
  // The mesh spans -W/2..W/2; a row inside runs W/26 at its ends and W/13 between mains.
  std::vector<float> row;
  for (int x = 1; x <= 27; ++x)
    if (int v = VertexAt(data, x, 4); v >= 0) row.push_back(data._vertices()[v].x);
  ASSERT_EQ(row.size(), 15u);
  EXPECT_NEAR(row.front(), -w / 2, 1e-5f);
  EXPECT_NEAR(row.back(), w / 2, 1e-5f);
  for (size_t i = 1; i < row.size(); ++i) {
    bool atEnd = i == 1 || i == row.size() - 1;
    EXPECT_NEAR(row[i] - row[i - 1], atEnd ? w / 26 : w / 13, 1e-5f);
  }
  // The row next to the edge is at full resolution.
  std::vector<float> edge;
  for (int x = 1; x <= 27; ++x) edge.push_back(data._vertices()[VertexAt(data, x, 1)].x);
  for (size_t i = 1; i < edge.size(); ++i) EXPECT_NEAR(edge[i] - edge[i - 1], w / 26, 1e-5f);
  EXPECT_NEAR(data._vertices()[VertexAt(data, 1, 1)].z, w / 2, 1e-5f);
  EXPECT_NEAR(data._vertices()[VertexAt(data, 1, 27)].z, -w / 2, 1e-5f);
}

TEST(MeshDataTest, EdgeConnectionsTakeTheHeightBetweenTheirMainVertices) {
  MeshSettings settings;
  // Main vertices (2, 4) and (6, 2) are raised; the edge connections next to them are not
  // read from the map but interpolated.
  auto map = Heights([](int x, int y) {
    if ((x == 2 && y == 4) || (x == 6 && y == 2)) return 1.f;
    if ((x == 2 && (y == 3 || y == 5)) || (y == 2 && (x == 5 || x == 7))) return 7.f;
    return 0.f;
  });
  MeshData data = MeshData::GenerateTerrainMesh(map, settings, {});
  struct Case {
    int x, y;
    float height;
  };
  const Case cases[] = {{2, 3, 0.5f}, {2, 5, 0.5f}, {5, 2, 0.5f}, {7, 2, 0.5f}, {2, 4, 1.f}, {2, 7, 0.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int v = VertexAt(data, c.x, c.y);
    ASSERT_GE(v, 0);
    EXPECT_FLOAT_EQ(data._vertices()[v].y, c.height);
  }
}

TEST(MeshDataTest, NeighboursMeetAlongTheirSharedEdge) {
  MeshSettings settings;
  // One landscape sampled by two chunks 26 cells apart: the left chunk's column 27 is the
  // right chunk's column 1.
  auto land = [](int gx, int gy) { return std::sin(static_cast<float>(gx) * 0.37f) + 0.05f * static_cast<float>(gy); };
  MeshData left = MeshData::GenerateTerrainMesh(Heights(land), settings, {});
  MeshData right = MeshData::GenerateTerrainMesh(Heights([&](int x, int y) { return land(x + 26, y); }), settings, {});
  for (int y = 1; y <= 27; ++y) {
    SCOPED_TRACE(y);
    int a = VertexAt(left, 27, y), b = VertexAt(right, 1, y);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(left._vertices()[a].y, right._vertices()[b].y);
    EXPECT_NEAR(left._vertices()[a].x - right._vertices()[b].x, settings._meshWorldSize, 1e-5f);
    Vector3 na = left._bakedNormals()[a], nb = right._bakedNormals()[b];
    EXPECT_NEAR(na.x, nb.x, 1e-5f);
    EXPECT_NEAR(na.y, nb.y, 1e-5f);
    EXPECT_NEAR(na.z, nb.z, 1e-5f);
  }
}

TEST(MeshDataTest, TheMeshCarriesTheArraysAndBadInputIsRefused) {
  MeshSettings settings;
  MeshData data = MeshData::GenerateTerrainMesh(Heights([](int x, int) { return 0.01f * static_cast<float>(x); }),
                                                settings, {});
  auto mesh = data.CreateMesh();
  EXPECT_EQ(mesh->vertices(), data._vertices());
  EXPECT_EQ(mesh->triangles(), data._triangles());
  EXPECT_EQ(mesh->uv(), data._uvs());
  EXPECT_EQ(mesh->normals(), data._bakedNormals());
  EXPECT_THROW(MeshData::GenerateTerrainMesh(FloatGrid(28, 29), settings, {}), std::invalid_argument);
  EXPECT_THROW(MeshData(5, 2), std::invalid_argument);
  MeshData small(kN, 2);
  EXPECT_THROW(small.AddVertex({}, {}, 321), std::out_of_range);
  EXPECT_THROW(small.AddVertex({}, {}, -113), std::out_of_range);
}

}  // namespace
}  // namespace ca::zepho::orvinet
