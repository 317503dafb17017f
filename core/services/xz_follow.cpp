#include "core/services/xz_follow.h"

namespace ca::zepho {

void XZ_Follow::Start() {
  _transform = transform();
  // Without a target there is nothing to follow; the follower stays where it is.
  if (!_gameObjectToFollow) return;
  _offset = _transform->position() - _gameObjectToFollow->position();
  _started = true;
}

void XZ_Follow::LateUpdate() {
  if (!_started || !_gameObjectToFollow) return;
  const engine::Vector3 target = _gameObjectToFollow->position();
  float z = target.z;
  if (z < _clampMinMax_Z_Axis[0])
    z = _clampMinMax_Z_Axis[0];
  else if (z > _clampMinMax_Z_Axis[1])
    z = _clampMinMax_Z_Axis[1];
  _pos.x = target.x;
  _pos.z = z;
  _transform->SetPosition(engine::Vector3(_pos.x + _offset.x, _offset.y, _pos.z + _offset.z));
}

}  // namespace ca::zepho
