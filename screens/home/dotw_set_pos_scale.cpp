/*
 * Shows the picture, records the starting scale and camera distance, and fades the canvas group in
 * over about a second.
 */
#include "screens/home/dotw_set_pos_scale.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace ca::zepho {

void DOTWSetPosScale::Init(engine::Vector3 /*pos*/, float /*x*/, float /*z*/) {
  _canvasGroup = GetComponentInChildren<engine::ui::CanvasGroup>(true);
  // A camera that is already set is kept; the main camera only fills the gap.
  if (!_camera) _camera = engine::Camera::main();
  if (auto* image = _image.get()) image->SetActive(true);
  _initialScale = transform()->localScale();
  if (auto* camera = _camera.get()) _intitiaDist = (camera->transform()->position() - transform()->position()).magnitude();
  StartCoroutine(FadeIn());
}

engine::Routine DOTWSetPosScale::FadeIn() {
  for (float t = 0; t < 1.f; t += engine::Time::deltaTime()) {
    if (auto* group = _canvasGroup.get()) group->SetAlpha(std::min(t, 1.f));
    co_await engine::NextFrame();
  }
  // The loop ends once t reaches 1, so its last alpha is usually a little lower; this makes the
  // group fully opaque.
  if (auto* group = _canvasGroup.get()) group->SetAlpha(1);
}

}  // namespace ca::zepho
