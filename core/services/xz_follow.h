#pragma once
// Follows a target on the ground plane: the target's x, its z clamped to a range, both with
// the offset measured at start; the height stays the vertical offset measured at start.
#include <array>

#include "platform/engine/object.h"

namespace ca::zepho {

class XZ_Follow : public engine::Behaviour {
 public:
  engine::Transform* _gameObjectToFollow = nullptr;
  std::array<float, 2> _clampMinMax_Z_Axis{0.f, 0.f};  // minimum and maximum z

  void Start() override;
  void LateUpdate() override;

  const engine::Vector3& offset() const { return _offset; }

 private:
  engine::Vector3 _offset{0, 0, 0};
  engine::Vector3 _pos{0, 0, 0};
  engine::Transform* _transform = nullptr;
  bool _started = false;
};

}  // namespace ca::zepho
