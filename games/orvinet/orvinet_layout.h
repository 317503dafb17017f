#pragma once
// Layout helpers of the vehicle game: an interface rectangle narrowed on tablets, and a quad
// stretched over its camera's far plane as the backdrop.
#include "platform/engine/object.h"
#include "platform/ui/camera.h"

namespace ca::zepho::vehicle {

class PaddingRemover : public engine::Behaviour {
 public:
  // On a tablet only: the rectangle is inset by `_offset` from its anchors at the left and
  // the right, its top and bottom offsets 0.
  void Awake() override;
  float _offset = 20;
};

class CameraFarPlane : public engine::Behaviour {
 public:
  // Places the quad just inside the far plane, covering the whole view with a 10 % margin
  // (its width follows the screen's aspect ratio when `_fitScale`).
  void Start() override;
  engine::Ref<engine::Camera> _camera;
  bool _fitScale = true;
};

}  // namespace ca::zepho::vehicle
