/*
 * While the game is unpaused, HorizonController either picks a new bend or moves the world-bend
 * controller toward the current one: StartNewCurve draws a delay and a goal, then Update waits out
 * the delay and interpolates. OnCrash only records a time that Update checks. SpeedlinesPlayer
 * works apart from this, stepping through its sprites on a timer and raising their opacity in a
 * coroutine.
 */
#include "games/runner/horizon_controller.h"

#include "games/runner/game_manager.h"
#include "games/runner/life_controller.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

using engine::Time;

void HorizonController::Start() {
  if (!_lifeController) _lifeController = engine::GameObject::FindObjectOfType<LifeController>(true);
  engine::Ref<HorizonController> self(this);
  if (auto* l = _lifeController.get())
    l->_onCrash.AddScoped(this, [self](int life, bool isDino) { self->OnCrash(life, isDino); });
}

void HorizonController::Update() {
  if (GameManager::IsPaused()) return;
  float now = Time::time();
  if (now - _crashTime <= _crashPauseDuration) return;
  if (!_isCurving) {
    StartNewCurve();
    return;
  }
  // The delay runs on the engine clock, so it also passes during a pause or a crash hold. _t grows
  // only on frames that get past these checks, so an interrupted transition goes on from the same
  // bend.
  if (now - _startTime < _delay) return;
  auto* bend = _curvedWorldController.get();
  if (_t > _transitionDuration) {
    if (bend) {
      bend->bendHorizontalSize = _goal.x;
      bend->bendVerticalSize = _goal.y;
    }
    _isCurving = false;
    return;
  }
  _t += Time::deltaTime();
  float f = _transitionDuration > 0 ? engine::Mathf::Clamp01(_t / _transitionDuration) : 1.f;
  _now = _start + (_goal - _start) * f;
  if (bend) {
    bend->bendHorizontalSize = _now.x;
    bend->bendVerticalSize = _now.y;
  }
}

void HorizonController::StartNewCurve() {
  _delay = engine::Random::Range(_minDelay, _maxDelay);
  _startTime = Time::time();
  engine::Vector2 d = engine::Random::insideUnitCircle();
  d = d.magnitude() > 0.00001f ? d.normalized() : engine::Vector2{0, 0};
  // Caps the vertical part at _minY: with the default -0.2, direction (0.6, 0.8) becomes (0.6,
  // -0.2), and strength 4 gives the goal (2.4, -0.8).
  float y = std::min(d.y, _minY);
  if (y > 0) y = -y;
  float s = engine::Random::Range(_minCurve, _maxCurve);
  _goal = {d.x * s, y * s};
  _t = 0;
  _isCurving = true;
  auto* bend = _curvedWorldController.get();
  // Reading the bend actually applied keeps the new transition from starting with a jump.
  _start = bend ? engine::Vector2{bend->bendHorizontalSize, bend->bendVerticalSize} : _now;
}

void HorizonController::OnCrash(int life, bool /*isDino*/) {
  if (life > 0) _crashTime = Time::time();
}

}  // namespace ca::zepho::runner

namespace ca::zepho {

void SpeedlinesPlayer::Start() {
  _image = GetComponent<engine::ui::Image>();
  Show(_next);
  _next = _speedlinesSprites.empty() ? 0 : (_next + 1) % static_cast<int>(_speedlinesSprites.size());
  SetAlpha(_maxAlpha);
}

void SpeedlinesPlayer::Show(int index) {
  if (auto* i = _image.get(); i && index >= 0 && index < static_cast<int>(_speedlinesSprites.size()))
    i->SetSprite(_speedlinesSprites[static_cast<size_t>(index)]);
}

void SpeedlinesPlayer::SetAlpha(float a) {
  if (auto* i = _image.get()) {
    engine::Color c = i->color();
    c.a = a;
    i->SetColor(c);
  }
}

void SpeedlinesPlayer::Update() {
  float now = engine::Time::time();
  if (now < _time + _speed || _speedlinesSprites.empty()) return;
  _time = now;
  Show(_next);
  _next = _next + 1 >= static_cast<int>(_speedlinesSprites.size()) ? 0 : _next + 1;
}

void SpeedlinesPlayer::FadeIn(float duration) { StartCoroutine(Fade(duration)); }

engine::Routine SpeedlinesPlayer::Fade(float duration) {
  // A zero duration skips the loop, and with it the division, and goes straight to full opacity.
  for (float i = 0; i < duration; i += engine::Time::deltaTime()) {
    SetAlpha(_maxAlpha * engine::Mathf::Clamp01(i / duration));
    co_await engine::NextFrame();
  }
  SetAlpha(_maxAlpha);
}

}  // namespace ca::zepho
