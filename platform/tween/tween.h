#pragma once
// Tweens: a value moved from a start to an end over a time, eased, with an optional delay
// and loops, and callbacks on every step and at the end.
//
// Timing, one rule for all: a tween is stepped once a frame at the engine's input step, by
// the frame's scaled time, starting with the frame after the one that made it (so no value
// is applied in the frame that made it). While its delay runs nothing happens; the step in
// which the delay ends applies the value for the time left over in that step (the start
// value when none is). Every step applies the eased value for the time reached and then
// runs the update callback; the step that reaches the end of the last loop applies the
// exact end value, runs the update callback and then the completion callback. A zero
// duration ends at its first step.
//
// Loops: `count` legs of `duration` each (-1: endless). With Yoyo every second leg runs
// back from the end to the start (the ease played backwards in time). Time left over at
// the end of a leg carries into the next.
//
// A tween bound to an engine object (For) ends, without completing, when that object is
// destroyed, and is among those Kill(object) ends. Transform tweens are bound to their
// transform. Tweens are stepped in the order they were made. Main thread only.
#include <functional>
#include <memory>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/tween/ease.h"

namespace engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  enum class LoopType { Restart = 0, Yoyo = 1 };

  // A float from `from` to `to`; `onValue` receives each value.
  static TweenPtr Value(float from, float to, float duration, std::function<void(float)> onValue);
  // A transform's local scale, from what it is when the tween starts.
  static TweenPtr Scale(Transform* transform, Vector3 to, float duration);
  // A transform's local x, from what it is when the tween starts.
  static TweenPtr LocalMoveX(Transform* transform, float to, float duration);
  // A transform's local z, from what it is when the tween starts.
  static TweenPtr LocalMoveZ(Transform* transform, float to, float duration);
  // A transform's world y, from what it is when the tween starts.
  static TweenPtr MoveY(Transform* transform, float to, float duration);

  // Ends every live tween bound to `target`; with `complete` each first jumps to its end
  // (end value, update and completion callbacks). Gives how many ended.
  static int Kill(const Object* target, bool complete = false);
  // Live tweens (bound to `target`, or all).
  static size_t ActiveCount(const Object* target = nullptr);

  Tween& For(const Object* target);
  Tween& Eased(Ease ease);
  Tween& Delayed(float seconds);
  Tween& Looped(int count, LoopType type = LoopType::Restart);
  Tween& EachUpdate(std::function<void()> callback);
  Tween& WhenDone(std::function<void()> callback);

  // Ends this tween (see the static Kill for `complete`).
  void Kill(bool complete = false);
  bool active() const { return _active; }
  float duration() const { return _duration; }
  // Seconds run since the delay ended.
  float elapsed() const { return _clock; }

  // One step of every live tween (the engine's input step does it; tests may too).
  static void StepAll(float dt);
  static void ResetForTests();

  Tween(float duration, std::function<void()> start, std::function<void(float)> apply);

 private:
  static TweenPtr Make(float duration, std::function<void()> start, std::function<void(float)> apply);
  static TweenPtr Coordinate(Transform* transform, float to, float duration, float (*get)(const Transform&),
                             void (*set)(Transform&, float));
  void Step(float dt);
  // The change fraction at a total time run, and whether the last loop has ended.
  float FractionAt(float clock, bool& finished) const;
  void Finish();
  bool TargetGone() const;

  float _duration;
  std::function<void()> _start;
  std::function<void(float)> _apply;
  std::function<void()> _onUpdate;
  std::function<void()> _onComplete;
  std::weak_ptr<Object> _target;
  const Object* _targetKey = nullptr;
  bool _bound = false;
  Ease _ease = Ease::Linear;
  float _delay = 0;
  float _delayRun = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  float _clock = 0;
  bool _started = false;
  bool _active = true;
};

}  // namespace engine
