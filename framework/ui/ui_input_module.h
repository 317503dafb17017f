#pragma once
// The UI's input module: the standard one, with a debounce on touch clicks. After a touch
// click, no other touch click is delivered for _touchClickTimeout seconds of real time (the
// press and release still are); mouse clicks are not debounced.
#include "platform/ui/input_module.h"

namespace ca::zepho {

class UIInputModule : public engine::ui::StandaloneInputModule {
 public:
  static constexpr float DEFAULT_TOUCH_CLICK_TIMEOUT = 0.3f;

  float _TouchClickTimeout() const { return _touchClickTimeout; }
  void SetTouchClickTimeout(float seconds) { _touchClickTimeout = seconds; }
  float _LastTouchClick() const { return _lastTouchClick; }

 protected:
  bool ShouldDeliverClick(engine::ui::PointerEventData& data) override;

 private:
  float _touchClickTimeout = DEFAULT_TOUCH_CLICK_TIMEOUT;
  float _lastTouchClick = 0;
};

}  // namespace ca::zepho
