/*
 * Keeps a root canvas in a screen-space mode fitted to the screen and records which canvas is
 * enabled on which object. Awake, enabling, a change of render mode or scale factor and each
 * screen resize all end in FollowScreen, which does the fitting. World-space and nested canvases
 * pass through it untouched. The lookup behind EnabledOn is one map shared by all canvases, filled
 * on enable and emptied on disable, destroy or engine reset.
 */
#include "platform/ui/canvas.h"

#include <unordered_map>

#include "platform/device/screen.h"
#include "platform/engine/engine.h"

namespace engine::ui {
namespace {
std::unordered_map<const GameObject*, Canvas*>& Enabled() {
  static std::unordered_map<const GameObject*, Canvas*> m;
  // The static initialiser registers the reset hook once, on first use, so no entry outlives an
  // engine reset.
  static const bool hooked = (Engine::onReset().Add([] { Enabled().clear(); }), true);
  (void)hooked;
  return m;
}
}  // namespace

Canvas* Canvas::EnabledOn(const GameObject* o) {
  auto& m = Enabled();
  auto it = m.find(o);
  return it == m.end() ? nullptr : it->second;
}

void Canvas::OnDisable() {
  auto& m = Enabled();
  // If a second canvas on the same object has replaced this entry, it stays.
  if (auto it = m.find(gameObject()); it != m.end() && it->second == this) m.erase(it);
}

void Canvas::Awake() {
  gameObject()->AddComponent<RectTransform>();
  _lastOrientation = static_cast<int>(device::Screen::orientation());
  _resizeListener = device::Screen::onResized().AddScoped(this, [this] {
    auto* rt = rectTransform();
    // Read before FollowScreen, which may change the size; the comparison below needs the old one.
    Vector2 before = rt ? rt->rect().size() : Vector2(0, 0);
    FollowScreen();
    int now = static_cast<int>(device::Screen::orientation());
    bool turned = now != _lastOrientation;
    _lastOrientation = now;
    // A half turn keeps the size, but the surface is laid out anew all the same.
    if (turned && rt && rt->rect().size() == before && _renderMode != RenderMode::WorldSpace && isRootCanvas())
      rt->NotifyDimensionsChanged();
  });
  FollowScreen();
}

void Canvas::OnEnable() {
  Enabled()[gameObject()] = this;
  FollowScreen();
}

void Canvas::OnDestroy() {
  device::Screen::onResized().Remove(_resizeListener);
  // Repeated here so that the map can't keep a pointer to a destroyed canvas; a second run finds
  // nothing to erase.
  OnDisable();
}

void Canvas::SetRenderMode(RenderMode m) {
  _renderMode = m;
  FollowScreen();
}

bool Canvas::isRootCanvas() const {
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (p->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (auto* c = p->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

int Canvas::effectiveSortingOrder() const {
  if (_overrideSorting || isRootCanvas()) return _sortingOrder;
  return rootCanvas()->_sortingOrder;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::SetScaleFactor(float f) {
  // The negated test also catches NaN, and FollowScreen divides by this factor.
  if (!(f > 0)) f = 1.f;
  if (f == _scaleFactor) return;
  _scaleFactor = f;
  FollowScreen();
}

void Canvas::FollowScreen() {
  if (_renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  auto* rt = rectTransform();
  if (!rt) return;
  float w = static_cast<float>(device::Screen::width());
  float h = static_cast<float>(device::Screen::height());
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
  // Dividing by the parent's scale makes the world scale equal the factor. With factor 2 under a
  // parent scaled 0.5, the local scale is 4; a 1920x1080 screen then gives a 960x540 rectangle
  // centred on (960, 540). A zero parent scale leaves the factor undivided.
  rt->SetLocalScale(Vector3(div(_scaleFactor, parentScale.x), div(_scaleFactor, parentScale.y), div(_scaleFactor, parentScale.z)));
  rt->SetPosition(Vector3(w / 2.f, h / 2.f, 0));
  rt->SetRootSize(Vector2(w / _scaleFactor, h / _scaleFactor));
}

}  // namespace engine::ui
