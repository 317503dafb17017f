#pragma once
// The runner HUD's life bar: hidden until it animates in, once per scene. From the game
// manager at the end of the tutorial it waits for the rampage that ended the tutorial to be
// over; otherwise it shows at once: it fades in and grows at its starting place, then moves
// to its place and shrinks to its size.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"

namespace ca::zepho {

namespace runner {
class DinoPowerUp;
}

class RunnerLifeBar : public engine::Behaviour {
 public:
  engine::Vector2 targetPosition{0, 0};
  float _startScale = 2.f;
  engine::Ref<engine::Transform> _startingPositionTransform;
  float _fadeInDuration = 1.f;
  float _animationDuration = 1.5f;
  engine::Ref<runner::DinoPowerUp> _dinoPowerUp;

  void Awake() override;
  void AnimateIn(bool fromGameManager);

  bool _isAnimated() const { return _animated; }
  float _alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 0.f; }

 private:
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  bool _animated = false;
  bool _waiting = false;
};

}  // namespace ca::zepho
