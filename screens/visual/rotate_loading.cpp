/*
 * Settles a spin speed once at start and turns the object by it every frame; a second behaviour
 * supplies an event system where none is current.
 */
#include "screens/visual/rotate_loading.h"

#include "platform/engine/engine.h"
#include "platform/engine/maths.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_module.h"

namespace ca::zepho {

void RotateLoading::Start() {
  if (_randomizeSpeed) {
    _speed = engine::Random::Range(_randomSpeed.x, _randomSpeed.y);
    return;
  }
  // Drawn even when the direction is fixed, so both settings use up one random value.
  float draw = engine::Random::value();
  if (_randomizeDirection && draw > 0.5f) _speed = -_speed;
}

void RotateLoading::Update() {
  // At 120 degrees a second, a 0.1 second frame takes 12 degrees off z; x and y of `_rotation`
  // come off unscaled.
  _rotation.z = _speed * engine::Time::deltaTime();
  auto* t = transform();
  t->SetLocalEulerAngles(t->localEulerAngles() - _rotation);
}

void AddEventSystemIfNull::Start() {
  if (engine::ui::EventSystem::current()) return;
  gameObject()->AddComponent<engine::ui::EventSystem>();
  gameObject()->AddComponent<engine::ui::StandaloneInputModule>();
}

}  // namespace ca::zepho
