#pragma once
// Where missions stand on the dinosaur's body. The posed skinned mesh is baked into a mesh
// that is also the body's collider (layer BODY_LAYER); the author's vertex colours tell body,
// head and habitat vertices apart (all of red, green and blue above 0.5: ignored; else red
// exactly 1: body; else green exactly 1: the head; else blue at least 0.5: the habitat point;
// of several head or habitat vertices the highest index wins). Body vertices whose normals
// face sideways are the candidates of tool missions, which alternate between the flanks and
// keep a distance from each other on a flank (measured in y and z only).
#include <memory>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/render/skin.h"
#include "platform/world/mesh.h"
#include "platform/physics/collider.h"
#include "platform/world/mesh_filter.h"

namespace ca::zepho {
class DinosaurPrefabOrvinet;
}

namespace ca::zepho::nurturing {

// One candidate mission point, in the scene's frame.
class VertexData {
 public:
  VertexData(engine::Vector3 vertexPosition, engine::Vector3 vertexNormalNormalized, int index, engine::Transform* bone)
      : _index(index),
        _rightSideVertex(vertexNormalNormalized.x > 0),
        _position(vertexPosition),
        _normalNormalized(vertexNormalNormalized),
        _bone(bone) {}

  int _index = 0;
  bool _rightSideVertex = false;
  engine::Vector3 _position;
  engine::Vector3 _normalNormalized;
  engine::Ref<engine::Transform> _bone;
};

using VertexPtr = std::shared_ptr<VertexData>;

class VerticesSelector : public engine::Behaviour {
 public:
  static constexpr int BODY_LAYER = 19;

  // Bakes the pose, builds the collider, sizes the scene and classifies the vertices. False
  // (logged) when the body has no skinned mesh, no vertex colours, or no usable body vertex.
  bool Init();
  // The vertex of a new tool mission, recorded as used; none when the body offers no vertex.
  VertexPtr RequestNewVertexForMission();
  void CompleteVertex(const VertexPtr& vertexData);
  void RefreshMeshAndCollider();
  void FilterVerticesFromCurrentPosition();
  void BakeMeshAndRefreshVertices() {
    RefreshMeshAndCollider();
    FilterVerticesFromCurrentPosition();
  }
  // Whether a candidate keeps `minimumDistance` (in y and z) from the used vertices of its
  // flank.
  bool HasMinimumDistanceFromMissions(const VertexData& vertexData, bool rightSideVertex, float minimumDistance) const;
  // The flank of the next tool mission: the one with fewer used vertices, a coin toss on a tie.
  bool CheckIfVertexMustBeOnRightSide() const;

  const VertexPtr& _headVertex() const { return _head; }
  const VertexPtr& _habitatVertex() const { return _habitat; }
  const std::vector<VertexPtr>& _filteredBodyVertices() const { return _filtered; }
  const std::vector<VertexPtr>& _vertexesWithMissions() const { return _used; }
  const std::shared_ptr<engine::Mesh>& _bakedMesh() const { return _baked; }
  engine::MeshCollider* _meshCollider() const { return _collider.get(); }

  float _normValueZ = 0.3f;
  float _normValueY = 0.3f;
  float _minDistanceBetweenMissions = 0.4f;
  float _distanceReductionIfNoVertexFound = 0.05f;

 private:
  VertexPtr CreateVertexData(int vertexIndex) const;

  // The skin beside the model's skinned mesh renderer.
  engine::Ref<engine::render::Skin> _meshRenderer;
  engine::Ref<DinosaurPrefabOrvinet> _dinoPrefab;
  std::vector<VertexPtr> _used;
  std::vector<VertexPtr> _filtered;
  std::shared_ptr<engine::Mesh> _baked;
  engine::Vector3 _savedDinoRotationEuler;
  engine::Vector3 _savedDinoModelPosition;
  engine::Quaternion _rotation = engine::Quaternion::identity();
  engine::Quaternion _rotationWithoutModelRotation = engine::Quaternion::identity();
  engine::Ref<engine::MeshFilter> _meshColliderFilter;
  engine::Ref<engine::MeshCollider> _collider;
  std::vector<int> _bodyVertexIndexes;
  int _headVertexIndex = 0;
  int _habitatVertexIndex = 0;
  VertexPtr _head;
  VertexPtr _habitat;
};

}  // namespace ca::zepho::nurturing
