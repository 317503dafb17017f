/*
 * Chooses points on the dinosaur's skin where missions can be placed. Init bakes the skinned mesh,
 * builds a collider from it, sorts vertices by their painted colour and keeps the body vertices
 * that face sideways. RequestNewVertexForMission then draws from that list, balancing the two
 * flanks and spacing the points, and records each pick as used until CompleteVertex releases it.
 * The rotation, model offset and renderer must be set before any vertex data is created, which is
 * why Init computes them first.
 */
#include "games/nurturing/vertices_selector.h"

#include <cmath>

#include "games/nurturing/game_manager.h"
#include "games/nurturing/scene_dressing.h"
#include "platform/engine/log.h"
#include "platform/render/renderer.h"
#include "scan/paddock/dinosaur_prefab_lab.h"

namespace ca::zepho::nurturing {

using engine::Vector3;

namespace {

// The vertex-colour convention of the dinosaur meshes.
enum class Paint { Ignored, Body, Head, Habitat, None };

// The order of the tests matters: white also has full red and would otherwise count as body. Red
// beats green and blue, so (1, 0.2, 0.9) is body. Red and green must be exactly 1, while blue
// needs only half.
Paint PaintOf(const engine::Color& c) {
  if (c.r > 0.5f && c.g > 0.5f && c.b > 0.5f) return Paint::Ignored;
  if (c.r == 1.f) return Paint::Body;
  if (c.g == 1.f) return Paint::Head;
  if (c.b >= 0.5f) return Paint::Habitat;
  return Paint::None;
}

// The list must not be empty, and the index is valid only because the upper bound of the integer
// range is excluded.
template <typename T>
const T& PickUniform(const std::vector<T>& list) {
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

bool VerticesSelector::Init() {
  auto* game = GameManager::Instance();
  _dinoPrefab = game ? game->_dinoPrefab.get() : nullptr;
  _baked = std::make_shared<engine::Mesh>();
  auto* model = _dinoPrefab.get();
  engine::Transform* root = model ? model->transform() : nullptr;
  engine::Transform* n = root && root->childCount() > 0 ? root->GetChild(0) : nullptr;
  engine::Transform* r = n && n->childCount() > 0 ? n->GetChild(0) : nullptr;
  auto* renderer = model ? model->GetComponentInChildren<engine::render::SkinnedMeshRenderer>(true) : nullptr;
  _meshRenderer = renderer ? renderer->GetComponent<engine::render::Skin>() : nullptr;
  if (!n || !r || !_meshRenderer || !_meshRenderer->skinMesh) {
    engine::Debug::LogError("The dinosaur's model has no skinned body to place missions on");
    return false;
  }
  // The frame of the baked mesh: the body's own turn and the model's, added angle by angle.
  _rotationWithoutModelRotation = engine::Quaternion::Euler(r->localEulerAngles());
  _savedDinoRotationEuler = r->localEulerAngles() + n->localEulerAngles();
  _savedDinoModelPosition = n->localPosition() + root->position();
  _meshRenderer->BakeMesh(*_baked);

  auto* colliderObject = engine::GameObject::Create("BodyCollider", n);
  // The collider takes the body's own local rotation under the same parent, so that it lines up
  // with the baked vertices.
  colliderObject->SetLayer(BODY_LAYER);
  colliderObject->transform()->SetLocalRotation(_rotationWithoutModelRotation);
  colliderObject->transform()->SetLocalPosition(Vector3::zero());
  _meshColliderFilter = colliderObject->AddComponent<engine::MeshFilter>();
  _meshColliderFilter->SetMesh(_baked);
  _collider = colliderObject->AddComponent<engine::MeshCollider>();
  _collider->SetSharedMesh(_baked);

  // Needs the baked mesh, whose bounds give the size.
  if (auto* sampler = GetComponent<DinoSizeSampler>()) sampler->Init(*_baked);
  _rotation = engine::Quaternion::Euler(_savedDinoRotationEuler);

  const auto& colors = _baked->colors();
  if (colors.size() != static_cast<size_t>(_baked->vertexCount())) {
    engine::Debug::LogError("The dinosaur's body carries no vertex colours");
    return false;
  }
  _bodyVertexIndexes.clear();
  // Index 0 stands in when no vertex carries the head or habitat colour; when several do, the last
  // one wins.
  _headVertexIndex = _habitatVertexIndex = 0;
  for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
    switch (PaintOf(colors[i])) {
      case Paint::Body:
        _bodyVertexIndexes.push_back(i);
        break;
      case Paint::Head:
        _headVertexIndex = i;
        break;
      case Paint::Habitat:
        _habitatVertexIndex = i;
        break;
      default:
        break;
    }
  }
  FilterVerticesFromCurrentPosition();
  if (_filtered.empty()) {
    engine::Debug::LogError("The dinosaur's body has no sideways body vertex for missions");
    return false;
  }
  return true;
}

VertexPtr VerticesSelector::CreateVertexData(int vertexIndex) const {
  // Vertices are turned by the summed angles and then shifted by the saved offset, both captured
  // in Init. Moving the model afterwards does not change these positions.
  Vector3 position = _rotation * _baked->vertices()[vertexIndex] + _savedDinoModelPosition;
  Vector3 normal = vertexIndex < static_cast<int>(_baked->normals().size()) ? _rotation * _baked->normals()[vertexIndex]
                                                                            : Vector3::zero();
  normal = normal.magnitude() <= 0.00001f ? Vector3::zero() : normal.normalized();
  engine::Transform* bone = nullptr;
  const auto& weights = _meshRenderer->skinMesh->boneWeights();
  if (vertexIndex < static_cast<int>(weights.size())) {
    int b = weights[vertexIndex].boneIndex0;
    if (b >= 0 && b < static_cast<int>(_meshRenderer->bones.size())) bone = _meshRenderer->bones[b].get();
  }
  // Missing weights, an index out of range or an empty bone entry all fall back to the renderer's
  // own transform, so the vertex still has something to follow.
  if (!bone) bone = _meshRenderer->transform();
  return std::make_shared<VertexData>(position, normal, vertexIndex, bone);
}

void VerticesSelector::FilterVerticesFromCurrentPosition() {
  _filtered.clear();
  if (!_baked || _baked->vertexCount() == 0) return;
  for (int index : _bodyVertexIndexes) {
    VertexPtr v = CreateVertexData(index);
    const Vector3& n = v->_normalNormalized;
    // Small y and z parts mean that the normal points mostly along x, out of a flank. If both
    // limits were 0.3, (0.98, 0.1, -0.15) would stay and (0.2, 0.95, 0.1) on the back would go.
    if (n.y >= -_normValueY && n.y <= _normValueY && n.z >= -_normValueZ && n.z <= _normValueZ) _filtered.push_back(v);
  }
  _head = CreateVertexData(_headVertexIndex);
  _habitat = CreateVertexData(_habitatVertexIndex);
}

// Overwrites the shared mesh in place and hands it to the collider again. The filtered and used
// vertices keep their old positions, as they are not rebuilt here.
void VerticesSelector::RefreshMeshAndCollider() {
  auto* renderer = _meshRenderer.get();
  if (!renderer || !_baked) return;
  renderer->BakeMesh(*_baked);
  if (auto* collider = _collider.get()) collider->SetSharedMesh(_baked);
}

bool VerticesSelector::CheckIfVertexMustBeOnRightSide() const {
  int sum = 0;
  // Positive x counts as right. Two used vertices at 0.9 and 0.8 sum to 2, so the next one goes
  // left; a tie is settled by chance.
  for (const auto& used : _used) sum += used->_normalNormalized.x > 0 ? 1 : -1;
  if (sum > 0) return false;
  if (sum < 0) return true;
  return engine::Random::Range(0, 2) == 1;
}

bool VerticesSelector::HasMinimumDistanceFromMissions(const VertexData& vertexData, bool rightSideVertex,
                                                      float minimumDistance) const {
  // Distance is measured in the side view, without x, and only against the same flank. Offsets of
  // 3 and 4 give 5, which passes a minimum of 5 but not one of 6.
  for (const auto& used : _used) {
    if (used->_rightSideVertex != rightSideVertex) continue;
    float dy = vertexData._position.y - used->_position.y;
    float dz = vertexData._position.z - used->_position.z;
    if (std::sqrt(dy * dy + dz * dz) < minimumDistance) return false;
  }
  return true;
}

VertexPtr VerticesSelector::RequestNewVertexForMission() {
  if (_filtered.empty()) return nullptr;
  VertexPtr chosen;
  if (_used.empty()) {
    chosen = PickUniform(_filtered);
  } else {
    bool right = CheckIfVertexMustBeOnRightSide();
    std::vector<VertexPtr> flank;
    for (const auto& v : _filtered)
      if (v->_rightSideVertex == right) flank.push_back(v);
    // A flank without candidates: the other flank's vertices rather than no mission.
    if (flank.empty()) flank = _filtered;
    // Relaxes the spacing until something fits: a start of 1 with a step of 0.25 tries 1, 0.75,
    // 0.5 and 0.25. The step must be positive for the loop to end when nothing fits.
    for (float d = _minDistanceBetweenMissions; d > 0 && !chosen; d -= _distanceReductionIfNoVertexFound) {
      std::vector<VertexPtr> spaced;
      for (const auto& v : flank)
        if (HasMinimumDistanceFromMissions(*v, v->_rightSideVertex, d)) spaced.push_back(v);
      if (!spaced.empty()) chosen = PickUniform(spaced);
    }
    // Last resort without any spacing, so a vertex already in use may be picked again.
    if (!chosen) chosen = PickUniform(flank);
  }
  _used.push_back(chosen);
  return chosen;
}

void VerticesSelector::CompleteVertex(const VertexPtr& vertexData) {
  for (auto it = _used.begin(); it != _used.end(); ++it) {
    // Compares pointers, not contents, so callers must hand back the object they were given. One
    // entry is removed per call, and an unknown vertex changes nothing.
    if (*it == vertexData) {
      _used.erase(it);
      return;
    }
  }
}

}  // namespace ca::zepho::nurturing
