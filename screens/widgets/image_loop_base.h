#pragma once
// A picture loop: while enabled it shows one picture after another on its object's image.
// Each picture stays until the countdown from `_timeBeforeSwitch` has passed below zero, so
// a little longer than that time.
#include "platform/engine/object.h"
#include "platform/ui/image.h"

namespace ca::zepho {

class ImageLoopBase : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Moves to the next picture and restarts the countdown.
  virtual void LoopImage() = 0;

  int _startIndex = 0;
  float _timeBeforeSwitch = 1.f;

 protected:
  engine::Ref<engine::ui::Image> _image;
  float _time = 0;
  bool _activateLooping = false;
};

}  // namespace ca::zepho
