#pragma once
// Hears the engine report that its object's rectangle changed size and runs one action.
// The orientation service puts it beside a full-screen overlay canvas, whose rectangle
// changes whenever the screen resizes or turns, and runs its routines on it.
#include <functional>

#include "platform/engine/object.h"

namespace ca::zepho::mobile {

class RectTransformListener : public engine::Behaviour {
 public:
  void Init(std::function<void()> rectTransformChanged);
  void OnRectTransformDimensionsChange() override;

 private:
  std::function<void()> _rectTransformChanged;
};

}  // namespace ca::zepho::mobile
