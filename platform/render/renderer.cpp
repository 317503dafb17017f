#include "platform/render/renderer.h"

namespace engine::render {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _materials = std::move(materials);
  _instanced.assign(_materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (_materials.empty()) {
    _materials.push_back(std::move(material));
    _instanced.push_back(false);
  } else {
    _materials.front() = std::move(material);
    _instanced.front() = false;
  }
}

Material* Renderer::material() {
  auto all = materials();
  return all.empty() ? nullptr : all.front();
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (size_t i = 0; i < _materials.size(); ++i) {
    if (!_materials[i]) {
      out.push_back(nullptr);
      continue;
    }
    if (!_instanced[i]) {
      auto copy = std::make_shared<Material>(*_materials[i]);
      copy->name = _materials[i]->name + " (Instance)";
      _materials[i] = std::move(copy);
      _instanced[i] = true;
    }
    out.push_back(_materials[i].get());
  }
  return out;
}

Bounds Renderer::bounds() const { return _localBounds.Transformed(transform()->localToWorldMatrix()); }

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  _weights.assign(_mesh ? static_cast<size_t>(_mesh->blendShapeCount()) : 0u, 0.f);
  if (_mesh) SetLocalBounds(_mesh->bounds);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _weights.size()) return 0.f;
  return _weights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || static_cast<size_t>(index) >= _weights.size()) return;
  _weights[static_cast<size_t>(index)] = weight;
}

bool SkinnedMeshRenderer::BakeMesh(engine::Mesh& mesh) const {
  if (!_skin) return false;
  const engine::Mesh& skin = *_skin;
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  const Matrix4x4 own = transform()->localToWorldMatrix();
  // The skinning matrix of each bone, in the renderer's space.
  std::vector<Matrix4x4> skinning(bones.size(), Matrix4x4::identity());
  for (size_t b = 0; b < bones.size(); ++b) {
    Transform* bone = bones[b].get();
    Matrix4x4 bind = b < skin.bindposes().size() ? skin.bindposes()[b] : Matrix4x4::identity();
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
      p += m.MultiplyPoint3x4(v) * weight;
      d += m.MultiplyVector(n) * weight;
    }
    vertices[i] = p;
    if (i < normals.size()) normals[i] = d.normalized();
  }
  mesh.name = skin.name;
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
