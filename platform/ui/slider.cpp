/*
 * Funnels value changes through Set, which clamps, ignores a result equal to the current value and
 * raises the event on request. A press becomes a fraction of the rectangle and ends up there too.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::ClampValue(float v) const {
  // The limits may be reversed, while std::clamp needs the lower one first.
  float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
  v = std::clamp(v, lo, hi);
  if (_wholeNumbers) v = Mathf::Round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  if (v == _value) return;
  _value = v;
  if (notify) _onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float v) {
  _minValue = v;
  // Fits the current value to the new range; listeners hear of it only if it moves.
  Set(_value, true);
}
void Slider::SetMaxValue(float v) {
  _maxValue = v;
  Set(_value, true);
}
void Slider::SetWholeNumbers(bool v) {
  _wholeNumbers = v;
  Set(_value, true);
}

float Slider::normalizedValue() const {
  if (_maxValue == _minValue) return 0;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) { SetValue(_minValue + (_maxValue - _minValue) * std::clamp(v, 0.f, 1.f)); }

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsActive() || !IsInteractable()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), eventData.position, local)) return;
  Rect r = rectTransform()->rect();
  bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
  float extent = vertical ? r.height : r.width;
  if (extent <= 0) return;
  float t = vertical ? (local.y - r.y) / extent : (local.x - r.x) / extent;
  // With r.x = -50, width 200 and local.x = 0, t is 0.25; right to left makes it 0.75.
  if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

}  // namespace engine::ui
