#pragma once
// The geometry a skinned mesh renderer's bones deform, on the renderer's object: vertices,
// normals, colours, bone weights and bind poses, and the bones themselves. BakeMesh writes
// the current pose into a mesh in the object's own space: each vertex is the weighted sum of
// (bone's local-to-world x bind pose) applied to it, brought into the object's space; normals
// the same as directions, normalised. A weight naming a bone that is missing or gone uses the
// object's own placement. Colours, weights, bind poses, texture coordinates and triangles are
// copied; the bounds follow the baked vertices.
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/world/mesh.h"

namespace engine::render {

class Skin : public Behaviour {
 public:
  std::shared_ptr<engine::Mesh> skinMesh;
  // The bones, in the order the bone weights and bind poses index them.
  std::vector<Ref<Transform>> bones;

  // Fails (false, `mesh` untouched) without a skin mesh.
  bool BakeMesh(engine::Mesh& mesh) const;
};

}  // namespace engine::render
