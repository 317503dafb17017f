/*
 * Turns the globe each frame by a signed speed in degrees per second and tells taps from drags.
 * Update derives press and release from the change in the held state, then either takes the speed
 * from the drag or eases it back to the automatic one. _speedOnMouseUp and _tBackToAutoRotate
 * carry a drag into that easing; a timer at its full duration means no return is under way.
 */
#include "screens/home/rotate_earth.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/device/screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/render/camera_projection.h"
#include "platform/ui/camera.h"
#include "platform/physics/collider.h"
#include "screens/home/marker.h"
#include "screens/home/popup_shown.h"
#include "screens/utilities/primary_pointer.h"

namespace ca::zepho {
namespace {

constexpr float kTapRayLength = 100.f;
constexpr float kDragRayLength = 1000.f;

bool CastFromCamera(engine::Vector2 screenPoint, float length, int mask, engine::RaycastHit& hit) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  engine::render::Ray ray = engine::render::ScreenPointToRay(*camera, screenPoint);
  return engine::Physics::Raycast(ray.origin, ray.direction, hit, length, mask);
}

}  // namespace

float RotateEarth::RATIO() {
  // A 1920 by 1080 screen has 2073600 pixels and gives 2, so 12 pixels of travel count as 24 and
  // exceed the default tolerance of 20.
  return static_cast<float>((engine::device::Screen::width() * engine::device::Screen::height()) / REFERENCE_PIXELS);
}

bool RotateEarth::Approximately(float a, float b) {
  return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.f);
}

// True with a null marker means the ray hit something outside any marker. Such a press still
// starts a tap, but its release clicks nothing.
bool RotateEarth::MarkerUnderPointer(engine::Vector2 screenPoint, Marker*& marker) {
  marker = nullptr;
  engine::RaycastHit hit;
  if (!CastFromCamera(screenPoint, kTapRayLength, engine::Physics::AllLayers, hit) || !hit.collider) return false;
  marker = hit.collider->GetComponentInParent<Marker>();
  return true;
}

bool RotateEarth::PointerOverEarth(engine::Vector2 screenPoint, int mask) {
  engine::RaycastHit hit;
  return CastFromCamera(screenPoint, kDragRayLength, mask, hit);
}

void RotateEarth::OnPress(engine::Vector2 position) {
  Marker* marker = nullptr;
  // A press that meets nothing forgets the last one, so its release cannot match a marker
  // remembered from an earlier press.
  _tapStarted = MarkerUnderPointer(position, marker);
  _lastMarkerClicked = marker;
  if (!_tapStarted) return;
  _tapPosition = position;
  _tapTime = static_cast<float>(engine::Time::time());
}

void RotateEarth::OnRelease(engine::Vector2 position) {
  if (!_tapStarted) return;
  _tapStarted = false;
  const float held = static_cast<float>(engine::Time::time()) - _tapTime;
  const float travel = (position - _tapPosition).magnitude() * RATIO();
  // A hold of exactly the tolerated delay still counts as a tap, while travel of exactly the
  // tolerated distance does not.
  if (held > _toleranceDelay || travel >= _toleranceDistance) return;
  Marker* marker = nullptr;
  if (!MarkerUnderPointer(position, marker) || !marker || marker != _lastMarkerClicked.get()) return;
  marker->OnClick();
  _speed = 0;
  // The globe stays still after a tap until the next drag: holding still for the tap must
  // not count as a drag to return from.
  _tBackToAutoRotate = _backToAutoRotateDuration;
}

void RotateEarth::ReturnToAutoRotate() {
  // Compares magnitudes, so reaching the automatic speed in either direction ends the return.
  if (Approximately(std::fabs(_speed), _autoRotateSpeed)) return;
  if (_tBackToAutoRotate >= _backToAutoRotateDuration) return;
  const float target = _clockwise ? _autoRotateSpeed : -_autoRotateSpeed;
  // Evaluated before the timer advances, so the first step after a drag keeps the drag's speed.
  // With the defaults, a drag speed of 3 and a clockwise target of 1.7, halfway through gives 3 +
  // (1.7 - 3) * 0.5 = 2.35.
  const float k = std::clamp(_backToAutoRotateCurve.Evaluate(_tBackToAutoRotate / _backToAutoRotateDuration), 0.f, 1.f);
  _speed = _speedOnMouseUp + (target - _speedOnMouseUp) * k;
  _tBackToAutoRotate += engine::Time::deltaTime();
}

void RotateEarth::Update() {
  const bool held = PrimaryPointer::IsHeld();
  const bool pressed = held && !_wasHeld;
  const bool released = !held && _wasHeld;
  // Updated before the early return, so a pointer already held when a popup closes is not taken
  // for a new press.
  _wasHeld = held;
  if (!_init || PopupShown()) {
    _speed = 0;
    _tapStarted = false;
    return;
  }
  const engine::Vector2 position = PrimaryPointer::Position();
  if (pressed) OnPress(position);
  // Runs before the speed is chosen: a tap sets the timer to its end, and ReturnToAutoRotate then
  // leaves the globe still in this same frame.
  if (released) OnRelease(position);
  if (held && PointerOverEarth(position, _earthMask)) {
    const float a = engine::Input::GetAxis(MOUSE_X) * _manualRotateSpeed;
    // The sign is turned round, so a negative axis value gives a positive speed and a clockwise
    // return. A pointer held still gives 0 and returns the other way.
    _speed = _speedOnMouseUp = -a;
    _tBackToAutoRotate = 0;
    _clockwise = a < 0;
  } else {
    ReturnToAutoRotate();
  }
  // The limit applies only to the step taken, so the stored speeds may exceed _maxSpeed.
  const float degrees = engine::Time::deltaTime() * std::clamp(_speed, -_maxSpeed, _maxSpeed);
  transform()->SetRotation(engine::Quaternion::AngleAxis(degrees, engine::Vector3::up()) * transform()->rotation());
}

void RotateEarth::OnDisable() { _speed = 0; }

}  // namespace ca::zepho
