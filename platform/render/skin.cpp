/*
 * Bakes the current bone pose into a plain mesh by blending each vertex and normal over up to four
 * bones. The result is in this object's local space, and the skin mesh is only read.
 */
#include "platform/render/skin.h"

#include <utility>

namespace engine::render {

bool Skin::BakeMesh(engine::Mesh& mesh) const {
  if (!skinMesh) return false;
  const engine::Mesh& skin = *skinMesh;
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  const Matrix4x4 own = transform()->localToWorldMatrix();
  // The skinning matrix of each bone, in the renderer's space.
  std::vector<Matrix4x4> skinning(bones.size(), Matrix4x4::identity());
  for (size_t b = 0; b < bones.size(); ++b) {
    Transform* bone = bones[b].get();
    Matrix4x4 bind = b < skin.bindposes().size() ? skin.bindposes()[b] : Matrix4x4::identity();
    // Read right to left: the bind pose takes a vertex into bone space, the bone into world space,
    // toLocal back to this object. For a missing bone, own and toLocal cancel out, leaving the
    // vertex unmoved.
    skinning[b] = toLocal * (bone ? bone->localToWorldMatrix() * bind : own);
  }
  auto matrixOf = [&](int bone) {
    return bone >= 0 && bone < static_cast<int>(skinning.size()) ? skinning[bone] : Matrix4x4::identity();
  };
  const auto& weights = skin.boneWeights();
  std::vector<Vector3> vertices(skin.vertices().size());
  std::vector<Vector3> normals(skin.normals().size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vector3 v = skin.vertices()[i];
    Vector3 n = i < normals.size() ? skin.normals()[i] : Vector3::zero();
    // Without a weight entry or any bones, the vertex is copied as it is.
    if (i >= weights.size() || skinning.empty()) {
      vertices[i] = v;
      if (i < normals.size()) normals[i] = n;
      continue;
    }
    const BoneWeight& w = weights[i];
    Vector3 p = Vector3::zero(), d = Vector3::zero();
    const std::pair<int, float> parts[] = {
        {w.boneIndex0, w.weight0}, {w.boneIndex1, w.weight1}, {w.boneIndex2, w.weight2}, {w.boneIndex3, w.weight3}};
    for (const auto& [bone, weight] : parts) {
      if (weight == 0.f) continue;
      Matrix4x4 m = matrixOf(bone);
      // Weights are used as given, without normalising. If one bone shifts x by 4 at weight 0.75
      // and another leaves it at 0.25, x moves by 3.
      p += m.MultiplyPoint3x4(v) * weight;
      d += m.MultiplyVector(n) * weight;
    }
    vertices[i] = p;
    if (i < normals.size()) normals[i] = d.normalized();
  }
  mesh.name = skin.name;
  // Old triangles are dropped first, so none can index past a shorter new vertex list.
  mesh.SetTriangles({});
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::move(normals));
  mesh.SetUVs(skin.uv());
  mesh.SetColors(skin.colors());
  mesh.SetBoneWeights(skin.boneWeights());
  mesh.SetBindposes(skin.bindposes());
  mesh.SetTriangles(skin.triangles());
  return true;
}

}  // namespace engine::render
