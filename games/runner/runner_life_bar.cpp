/*
 * Brings the bar in once, in two chained tweens: it fades in and grows, then moves to its target
 * while its scale settles at 1. A call from the game manager does not animate; it waits for the
 * rampage to end, and that event makes the call that does.
 */
#include "games/runner/runner_life_bar.h"

#include "games/runner/dino_power_up.h"
#include "platform/tween/tween.h"

namespace ca::zepho {

void RunnerLifeBar::Awake() {
  _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<engine::ui::CanvasGroup>();
  _canvasGroup->SetAlpha(0.f);
  if (!_dinoPowerUp) _dinoPowerUp = engine::GameObject::FindObjectOfType<runner::DinoPowerUp>(true);
}

void RunnerLifeBar::AnimateIn(bool fromGameManager) {
  engine::Ref<RunnerLifeBar> self(this);
  if (fromGameManager) {
    // Repeated calls must not add a second handler.
    if (_waiting) return;
    _waiting = true;
    if (auto* d = _dinoPowerUp.get())
      d->_onDinoPowerUpOver.AddScoped(this, [self] { self->AnimateIn(false); });
    return;
  }
  if (_animated) return;
  _animated = true;
  engine::Transform* t = transform();
  if (auto* start = _startingPositionTransform.get()) t->SetPosition(start->position());
  t->SetLocalScale({0, 0, 0});
  // The local z is read after the move to the starting position, so the slide keeps that depth.
  engine::Vector3 target{targetPosition.x, targetPosition.y, t->localPosition().z};
  float grow = _startScale;
  float move = _animationDuration;
  engine::Tween::Value(0.f, 1.f, _fadeInDuration, [self, grow](float v) {
    if (auto* bar = self.get()) {
      bar->_canvasGroup->SetAlpha(v);
      bar->transform()->SetLocalScale(engine::Vector3{1, 1, 1} * (grow * v));
    }
  })
      ->For(this)
      .Eased(engine::Ease::OutQuad)
      .WhenDone([self, target, grow, move] {
        auto* bar = self.get();
        if (!bar) return;
        engine::Vector3 from = bar->transform()->localPosition();
        engine::Tween::Value(0.f, 1.f, move, [self, from, target, grow](float v) {
          if (auto* b = self.get()) {
            b->transform()->SetLocalPosition(engine::Vector3::Lerp(from, target, v));
            // With a start scale of 2, this gives 2 at the start, 1.5 halfway and 1 at the end.
            b->transform()->SetLocalScale(engine::Vector3{1, 1, 1} * (grow + (1.f - grow) * v));
          }
        })
            ->For(bar)
            .Eased(engine::Ease::OutQuad);
      });
}

}  // namespace ca::zepho
