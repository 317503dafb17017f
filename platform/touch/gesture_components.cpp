/*
 * Turns finger movement into events and transform changes. On each Update a transforming component
 * reads its filtered fingers, adds their gesture to _remaining, then takes a damped share out and
 * applies it. That share is taken even with no fingers down, so a damped movement carries on after
 * release.
 */
#include "platform/touch/gesture_components.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/render/camera_projection.h"
#include "platform/ui/camera.h"

namespace engine::touch {

float DampenFactor(float damping, float deltaTime) {
  if (damping < 0.f) return 1.f;
  // Damping 10 over a 0.1 second frame gives 1 - e^-1, about 0.63; damping 0 gives 0, so nothing
  // is applied.
  return 1.f - std::exp(-damping * deltaTime);
}

void FingerSwipeEvents::OnEnable() {
  _listener = Gestures::onFingerSwipe().Add([this](Finger* f) {
    if (ignoreStartedOverGui && f->startedOverGui) return;
    onDelta.Invoke(f->swipeScreenDelta());
  });
}

void FingerSwipeEvents::OnDisable() { Gestures::onFingerSwipe().Remove(_listener); }

// ---- drag ----

Camera* DragTranslate::ResolveCamera() const { return camera ? camera.get() : Camera::main(); }

void DragTranslate::Update() {
  auto fingers = use.UpdateAndGetFingers();
  Vector2 delta = Gestures::GetScreenDelta(fingers);
  if (!fingers.empty() && delta.sqrMagnitude() > 0.f) Translate(delta);
  Vector3 step = _remaining * DampenFactor(damping, Time::deltaTime());
  _remaining -= step;
  if (step.sqrMagnitude() > 0.f) MoveBy(step);
}

void DragTranslate::Translate(Vector2 screenDelta) {
  Camera* cam = ResolveCamera();
  if (!cam) return;
  Vector3 world = transform()->position();
  // The screen point keeps its depth while x and y shift, so pixels convert to world units at the
  // object's own distance.
  Vector3 screen = render::WorldToScreenPoint(*cam, world);
  screen.x += screenDelta.x;
  screen.y += screenDelta.y;
  _remaining += render::ScreenToWorldPoint(*cam, screen) - world;
}

void DragTranslate::MoveBy(Vector3 step) { transform()->SetPosition(transform()->position() + step); }

// ---- pinch ----

void PinchScale::Update() {
  auto fingers = use.UpdateAndGetFingers();
  float pinch = Gestures::GetPinchScale(fingers);
  if (pinch != 1.f) Scale(pinch);
  // Scales multiply, so the share is a power: with 4 remaining and a factor of 0.5, this frame
  // scales by 2 and leaves 2.
  float factor = std::pow(_remaining, DampenFactor(damping, Time::deltaTime()));
  _remaining /= factor;
  if (factor != 1.f) ScaleBy(factor);
}

void PinchScale::Scale(float pinch) {
  // Zero or a negative would break the power and the division in Update.
  if (pinch > 0.f) _remaining *= pinch;
}

void PinchScale::ScaleBy(float factor) { transform()->SetLocalScale(transform()->localScale() * factor); }

// ---- twist ----

void TwistRotate::Update() {
  auto fingers = use.UpdateAndGetFingers();
  float twist = Gestures::GetTwistDegrees(fingers);
  if (twist != 0.f) Rotate(twist);
  float step = _remaining * DampenFactor(damping, Time::deltaTime());
  _remaining -= step;
  if (step != 0.f) RotateBy(step);
}

void TwistRotate::Rotate(float degrees) { _remaining += degrees; }

void TwistRotate::RotateBy(float degrees) {
  Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  Transform* t = transform();
  if (space == Space::Self)
    t->SetLocalRotation(t->localRotation() * turn);
  else
    t->SetRotation(turn * t->rotation());
}

}  // namespace engine::touch
