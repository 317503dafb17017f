#pragma once
// An image drawn by a shape (rounded corners and the like) rather than a sprite, with an
// optional gradient effect over it.
#include "platform/ui/image.h"

namespace ca::zepho::ui {

class ProceduralImage : public engine::ui::Image {
 public:
  bool gradientEffect() const { return _gradientEffect; }
  void SetGradientEffect(bool on) { _gradientEffect = on; }

 private:
  bool _gradientEffect = false;
};

}  // namespace ca::zepho::ui
