/*
 * Fits two things to the screen once, when they wake or start: a rectangle is inset at its sides
 * on tablets, and a quad is sized from its camera's field of view.
 */
#include "games/orvinet/orvinet_layout.h"

#include <cmath>

#include "framework/mobile/screen_info.h"
#include "platform/device/screen.h"
#include "platform/engine/maths.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::vehicle {

void PaddingRemover::Awake() {
  if (!mobile::ScreenInfo::_isTablet()) return;
  auto* padding = GetComponent<engine::ui::RectTransform>();
  if (!padding) return;
  padding->SetOffsetMax({-_offset, 0});
  padding->SetOffsetMin({_offset, 0});
}

void CameraFarPlane::Start() {
  auto* camera = _camera.get();
  if (!camera) return;
  float d = camera->farClipPlane() - 0.01f;
  // The view is 2 * d * tan(fov / 2) high at distance d: for a far plane of 12 and 60 degrees,
  // about 13.85, or 15.2 with the margin.
  float h = 2 * d * std::tan(camera->fieldOfView() * engine::Mathf::Deg2Rad / 2) * 1.1f;
  int width = engine::device::Screen::width(), height = engine::device::Screen::height();
  float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f;
  transform()->SetLocalScale({_fitScale ? h * aspect : h, h, 1});
  // A local position, so the quad must be a child of its camera.
  transform()->SetLocalPosition({0, 0, d});
}

}  // namespace ca::zepho::vehicle
