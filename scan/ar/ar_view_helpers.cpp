/*
 * Drives four small per-frame behaviours of the AR scenes and windows. Each looks up the object it
 * needs, keeps it in a Ref, and skips its work while that Ref is empty. MovingHand works through a
 * coroutine started in OnEnable, which runs ArcStep once a frame.
 */
#include "scan/ar/ar_view_helpers.h"

#include <cmath>

#include "platform/device/screen.h"
#include "platform/engine/engine.h"

namespace ca::zepho {

void ForceFOV::Awake() { _camera = GetComponent<engine::Camera>(); }

void ForceFOV::Update() {
  if (auto* camera = _camera.get()) camera->SetFieldOfView(FIELD_OF_VIEW);
}

void LookAtCamera::OnEnable() {
  // The camera is looked up only here. If there is no main camera when the object is first
  // enabled, it does not turn until it is enabled again.
  if (engine::Camera* camera = engine::Camera::main()) _cameraTransform = camera->transform();
}

void LookAtCamera::Update() {
  if (auto* target = _cameraTransform.get()) transform()->LookAt(target->position());
}

void CameraFollow::Update() {
  if (!_VideoBackground) {
    _VideoBackground = engine::GameObject::Find(VIDEO_BACKGROUND);
    if (!_VideoBackground) return;
  }
  engine::Transform* picture = _VideoBackground->transform();
  transform()->SetPosition(picture->position());
  transform()->SetLocalRotation(picture->localRotation());
  transform()->SetLocalScale(picture->localScale());
}

void MovingHand::Awake() { _rectTransform = GetComponent<engine::ui::RectTransform>(); }

void MovingHand::OnEnable() {
  engine::ui::RectTransform* rect = _rectTransform.get();
  if (!rect) return;
  int screenWidth = engine::device::Screen::width();
  int screenHeight = engine::device::Screen::height();
  RESOLUTION_START_WIDTH = screenWidth;
  RESOLUTION_START_HEIGHT = screenHeight;
  if (_centre != engine::Vector2::zero()) {
    engine::Vector3 p = transform()->position();
    _centre = {p.x, p.y};
  }
  float widthScale = RESOLUTION_START_WIDTH > 0 ? static_cast<float>(screenWidth) / RESOLUTION_START_WIDTH : 1.f;
  float heightScale = RESOLUTION_START_HEIGHT > 0 ? static_cast<float>(screenHeight) / RESOLUTION_START_HEIGHT : 1.f;
  engine::Rect r = rect->rect();
  _radius = r.width * widthScale;
  rect->SetSizeDelta({r.width * widthScale, r.height * heightScale});
  StartCoroutine(Arc());
}

engine::Routine MovingHand::Arc() {
  while (true) {
    ArcStep(engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
}

void MovingHand::ArcStep(float deltaTime) {
  engine::ui::RectTransform* rect = _rectTransform.get();
  if (!rect) return;
  engine::Vector2 p = rect->anchoredPosition();
  // Turns the swing round at the two lower ends of the arc; elsewhere the direction is kept. With
  // a radius of 120, y must be below 3 and x below -57 or above 57. At the left end the angle has
  // to grow again, at the right end to shrink.
  if (p.y < OFFSET && p.x < -_radius / 2 + OFFSET)
    _isClockwise = false;
  else if (p.y < OFFSET && p.x > _radius / 2 - OFFSET)
    _isClockwise = true;
  float step = _rotateSpeed * deltaTime * (_isClockwise ? -1.f : 1.f);
  // The angle moves twice a frame: once for the sine, once for the cosine.
  _angle += step;
  float a = std::sin(_angle);
  _angle += step;
  float b = std::cos(_angle);
  rect->SetAnchoredPosition({a * _radius + _centre.x, b * _radius + _centre.y});
}

}  // namespace ca::zepho
