#pragma once
// A collider shaped like a triangle mesh. Setting the shared mesh bakes its triangles at once
// (later changes to the mesh are not seen until it is set again), so a query right after the
// assignment already hits it. Triangles are hit from both sides.
#include <memory>
#include <vector>

#include "platform/world/collider.h"
#include "platform/world/mesh.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> sharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

 protected:
  bool LocalBounds(Bounds& local) const override;
  bool RaycastLocal(Vector3 origin, Vector3 direction, float maxT, float& t, Vector3& normal) const override;
  bool OverlapsSphere(Vector3 centre, float radius) const override;

 private:
  // The triangles binned by their footprint on the local x-z plane; terrain-like meshes
  // then give a handful of candidates per vertical ray.
  struct Grid {
    float minX = 0, minZ = 0, cellX = 1, cellZ = 1;
    int columns = 0, rows = 0;
    std::vector<std::vector<int>> cells;
  };
  void Bake();
  // Calls visit(triangle) once for each triangle whose cell touches the local x-z box.
  template <typename F>
  void ForCandidates(float x0, float z0, float x1, float z1, F&& visit) const;

  std::shared_ptr<Mesh> _mesh;
  std::vector<Vector3> _points;
  std::vector<int> _triangles;
  Bounds _localBounds;
  Grid _grid;
  mutable std::vector<std::uint32_t> _visited;
  mutable std::uint32_t _visitStamp = 0;
};

}  // namespace engine
