#pragma once
// The dissolve look of a dinosaur in the AR scenes: the model is drawn with the normal
// view's dissolve material, which the cut plane of the reveal acts on. The lab's vision
// effects grow this into their material swap; here it keeps the model's renderer.
#include "platform/engine/object.h"
#include "platform/render/renderer.h"

namespace ca::zepho {

class Disolve : public engine::Behaviour {
 public:
  // The model now drawn with the dissolve material.
  void Set(engine::render::SkinnedMeshRenderer* renderer) { _renderer = renderer; }
  engine::render::SkinnedMeshRenderer* _Renderer() const { return _renderer.get(); }

 private:
  engine::Ref<engine::render::SkinnedMeshRenderer> _renderer;
};

}  // namespace ca::zepho
