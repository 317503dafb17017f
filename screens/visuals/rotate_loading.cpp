#include "screens/visuals/rotate_loading.h"

#include "platform/engine/engine.h"

namespace ca::zepho {

void RotateLoading::Start() {
  if (_randomizeSpeed) {
    _speed = engine::Random::Range(_randomSpeed.x, _randomSpeed.y);
    return;
  }
  // Drawn whether or not the direction is randomised, so that the random sequence is the
  // same either way.
  float draw = engine::Random::value();
  if (_randomizeDirection && draw > 0.5f) _speed = -_speed;
}

void RotateLoading::Update() {
  _rotation.z = _speed * engine::Time::deltaTime();
  engine::Transform* t = transform();
  t->SetLocalEulerAngles(t->localEulerAngles() - _rotation);
}

}  // namespace ca::zepho
