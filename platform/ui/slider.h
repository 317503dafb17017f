#pragma once
// A slider: a value between a minimum and a maximum (whole numbers only, if asked), moved
// by code or by a press along its rectangle in its direction.
#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue() const { return _minValue; }
  void SetMinValue(float v);
  float maxValue() const { return _maxValue; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool v);
  Direction direction() const { return _direction; }
  void SetDirection(Direction d) { _direction = d; }

  float value() const { return _value; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  Event<float>& onValueChanged() { return _onValueChanged; }

  void OnPointerDown(PointerEventData& eventData) override;

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  float _value = 0;
  Direction _direction = Direction::LeftToRight;
  Event<float> _onValueChanged;
};

}  // namespace engine::ui
