#pragma once
// The component that holds an object's mesh for its renderer.
#include <memory>

#include "platform/engine/object.h"
#include "platform/world/mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
