/*
 * Polls the screen each frame and, when something has changed, converts the safe area from pixels
 * to anchor fractions.
 */
#include "framework/ui/safe_area.h"

namespace ca::zepho::ui {

using engine::device::Screen;

void SafeArea::Awake() {
  _rect = GetComponent<engine::ui::RectTransform>();
  if (!_rect) {
    engine::Object::Destroy(this);
    return;
  }
  Refresh();
}

void SafeArea::Update() { Refresh(); }

void SafeArea::Refresh() {
  engine::Rect area = Screen::safeArea();
  int w = Screen::width(), h = Screen::height();
  auto o = Screen::orientation();
  if (area == _lastSafeArea && w == _lastScreenSize.x && h == _lastScreenSize.y && o == _lastOrientation) return;
  _lastScreenSize = engine::Vector2Int(w, h);
  _lastOrientation = o;
  ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
  // The area is recorded before the axes below are overwritten; otherwise Refresh would compare
  // the screen's area with an altered one and reapply it every frame.
  _lastSafeArea = r;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (!_conformX) {
    r.x = 0;
    r.width = w;
  }
  if (!_conformY) {
    r.y = 0;
    r.height = h;
  }
  // A screen dimension below 1 is refused before it is used as a divisor.
  if (w < 1 || h < 1 || !_rect) return;
  engine::Vector2 anchorMin(r.x / w, r.y / h);
  // On a screen 2000 high, an area from y 0 with height 1900 gives a top anchor of 0.95.
  engine::Vector2 anchorMax((r.x + r.width) / w, (r.y + r.height) / h);
  if (anchorMin.x < 0 || anchorMin.y < 0 || anchorMax.x < 0 || anchorMax.y < 0) return;
  _rect->SetAnchorMin(anchorMin);
  _rect->SetAnchorMax(anchorMax);
}

}  // namespace ca::zepho::ui
