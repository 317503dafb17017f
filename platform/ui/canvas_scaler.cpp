/*
 * Works out a scale factor from the settings and the screen, and hands it to the canvas on the
 * same object. Enabling, each setter and each screen resize run Handle, which recomputes
 * everything from scratch. When the factor comes out unchanged, the canvas ignores it and its own
 * resize listener does the fitting.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/device/screen.h"
#include "platform/ui/canvas.h"

namespace engine::ui {

void CanvasScaler::Awake() {
  _resizeListener = device::Screen::onResized().AddScoped(this, [this] { Handle(); });
}

void CanvasScaler::OnEnable() { Handle(); }

void CanvasScaler::OnDisable() {
  // Without a scaler in force the canvas goes back to one pixel per unit.
  if (auto* c = GetComponent<Canvas>()) c->SetScaleFactor(1);
}

void CanvasScaler::OnDestroy() { device::Screen::onResized().Remove(_resizeListener); }

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
  _uiScaleMode = m;
  Handle();
}
void CanvasScaler::SetReferenceResolution(Vector2 r) {
  _referenceResolution = r;
  Handle();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode m) {
  _screenMatchMode = m;
  Handle();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
  _matchWidthOrHeight = std::clamp(m, 0.f, 1.f);
  Handle();
}
void CanvasScaler::SetScaleFactor(float f) {
  // The lower bound keeps the factor above zero.
  _scaleFactor = std::max(0.01f, f);
  Handle();
}
void CanvasScaler::SetReferencePixelsPerUnit(float v) {
  _referencePixelsPerUnit = v;
  Handle();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  switch (_uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return _scaleFactor;
    case ScaleMode::ConstantPhysicalSize: {
      float dpi = device::Screen::dpi();
      return dpi > 0 ? dpi / 96.f : 1.f;
    }
    case ScaleMode::ScaleWithScreenSize: break;
  }
  Vector2 ref = _referenceResolution;
  // Guards the divisions and the logarithms below, which need positive ratios.
  if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
  float rx = screen.x / ref.x, ry = screen.y / ref.y;
  switch (_screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      float lx = std::log2(rx), ly = std::log2(ry);
      // Blending in log space treats doubling and halving alike. An 800x600 reference on a
      // 1600x600 screen has ratios 2 and 1; a match of 0.5 gives 2^0.5, about 1.41, while 0 gives
      // the width's 2.
      return std::pow(2.f, lx + (ly - lx) * _matchWidthOrHeight);
    }
    case ScreenMatchMode::Expand: return std::min(rx, ry);
    case ScreenMatchMode::Shrink: return std::max(rx, ry);
  }
  return 1.f;
}

void CanvasScaler::Handle() {
  // A setting changed while disabled is kept and takes effect through OnEnable.
  if (!isActiveAndEnabled()) return;
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return;
  Vector2 screen(static_cast<float>(device::Screen::width()), static_cast<float>(device::Screen::height()));
  canvas->SetReferencePixelsPerUnit(_referencePixelsPerUnit);
  canvas->SetScaleFactor(ComputeScaleFactor(screen));
}

}  // namespace engine::ui
