#pragma once
// Ambient effects of the run: the horizon bend, which drives the world-bending effect toward
// a new random bend every few seconds and holds still for a moment after each crash, and the
// speed lines, a looping flip-book of images drawn over the screen.
#include <string>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/worldbend/curved_world_controller.h"

namespace ca::zepho::runner {

class LifeController;

class HorizonController : public engine::Behaviour {
 public:
  float _minY = -0.2f;
  float _minCurve = 2.f;
  float _maxCurve = 6.f;
  float _minDelay = 2.f;
  float _maxDelay = 5.f;
  float _transitionDuration = 3.f;
  float _crashPauseDuration = 2.f;
  engine::Ref<engine::worldbend::CurvedWorldController> _curvedWorldController;
  engine::Ref<LifeController> _lifeController;

  void Start() override;
  void Update() override;
  void StartNewCurve();
  void OnCrash(int life, bool isDino);

  engine::Vector2 _current() const { return _now; }
  engine::Vector2 _target() const { return _goal; }
  bool _curving() const { return _isCurving; }

 private:
  engine::Vector2 _now{0, 0}, _goal{0, 0}, _start{0, 0};
  float _delay = 0, _startTime = 0, _t = 0, _crashTime = 0;
  bool _isCurving = false;
};

}  // namespace ca::zepho::runner

namespace ca::zepho {

class SpeedlinesPlayer : public engine::Behaviour {
 public:
  std::vector<std::string> _speedlinesSprites;
  float _speed = 0.1f;
  float _maxAlpha = 1.f;

  void Start() override;
  void Update() override;
  void ChangeSpeed(float speed) { _speed = speed; }
  void FadeIn(float duration);

  int _index() const { return _next; }

 private:
  engine::Routine Fade(float duration);
  void Show(int index);
  void SetAlpha(float a);

  engine::Ref<engine::ui::Image> _image;
  float _time = 0;
  int _next = 0;
};

}  // namespace ca::zepho
