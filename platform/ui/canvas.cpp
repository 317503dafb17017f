#include "platform/ui/canvas.h"

#include "platform/device/screen.h"

namespace engine::ui {

void Canvas::Awake() {
  gameObject()->AddComponent<RectTransform>();
  _resizeListener = device::Screen::onResized().AddScoped(this, [this] { FollowScreen(); });
  FollowScreen();
}

void Canvas::OnEnable() { FollowScreen(); }

void Canvas::OnDestroy() { device::Screen::onResized().Remove(_resizeListener); }

void Canvas::SetRenderMode(RenderMode m) {
  _renderMode = m;
  FollowScreen();
}

bool Canvas::isRootCanvas() const {
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (p->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::FollowScreen() {
  if (_renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  if (auto* rt = rectTransform())
    rt->SetRootSize(Vector2(static_cast<float>(device::Screen::width()), static_cast<float>(device::Screen::height())));
}

}  // namespace engine::ui
