/*
 * Keeps a shared list of live tweens and advances them once per input step. Each tween carries two
 * closures: one captures the start value when the delay is over, the other applies a change
 * fraction. Step turns frame time into a running clock, FractionAt maps that clock to a loop leg
 * and an eased fraction, and the closures write the result. Ending a tween only clears its active
 * flag; StepAll removes it from the list later.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/event.h"

namespace engine {
namespace {

struct Tweens {
  std::vector<TweenPtr> live;
  bool hooked = false;
};

Tweens& T() {
  static Tweens t;
  if (!t.hooked) {
    // Set before the hooks are added, so a nested call to T() would not add them twice.
    t.hooked = true;
    Engine::onInputStep().Add([] { Tween::StepAll(Time::deltaTime()); });
    Engine::onReset().Add([] { Tween::ResetForTests(); });
  }
  return t;
}

}  // namespace

Tween::Tween(float duration, std::function<void()> start, std::function<void(float)> apply)
    : _duration(duration < 0 ? 0 : duration), _start(std::move(start)), _apply(std::move(apply)) {}

TweenPtr Tween::Make(float duration, std::function<void()> start, std::function<void(float)> apply) {
  auto t = std::make_shared<Tween>(duration, std::move(start), std::move(apply));
  T().live.push_back(t);
  return t;
}

TweenPtr Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return Make(duration, {}, [from, to, onValue = std::move(onValue)](float f) {
    if (onValue) onValue(from + (to - from) * f);
  });
}

TweenPtr Tween::Scale(Transform* transform, Vector3 to, float duration) {
  Ref<Transform> target(transform);
  // Shared by both closures: the start closure writes it and the apply closure reads it on later
  // steps. The Ref lets both skip a transform that has been destroyed.
  auto from = std::make_shared<Vector3>();
  auto t = Make(
      duration,
      [target, from] {
        if (auto* tr = target.get()) *from = tr->localScale();
      },
      [target, from, to](float f) {
        if (auto* tr = target.get()) tr->SetLocalScale(Vector3::LerpUnclamped(*from, to, f));
      });
  t->For(transform);
  return t;
}

// One coordinate of a transform's position, read when the tween starts.
TweenPtr Tween::Coordinate(Transform* transform, float to, float duration, float (*get)(const Transform&),
                           void (*set)(Transform&, float)) {
  // Same scheme as Scale, with plain function pointers choosing the coordinate. The setters used
  // below read the position afresh each time, so tweens on other axes of the same transform can
  // run together.
  Ref<Transform> target(transform);
  auto from = std::make_shared<float>(0.f);
  auto t = Make(
      duration,
      [target, from, get] {
        if (auto* tr = target.get()) *from = get(*tr);
      },
      [target, from, to, set](float f) {
        if (auto* tr = target.get()) set(*tr, *from + (to - *from) * f);
      });
  t->For(transform);
  return t;
}

TweenPtr Tween::LocalMoveX(Transform* transform, float to, float duration) {
  return Coordinate(
      transform, to, duration, [](const Transform& t) { return t.localPosition().x; },
      [](Transform& t, float x) {
        Vector3 p = t.localPosition();
        p.x = x;
        t.SetLocalPosition(p);
      });
}

TweenPtr Tween::LocalMoveZ(Transform* transform, float to, float duration) {
  return Coordinate(
      transform, to, duration, [](const Transform& t) { return t.localPosition().z; },
      [](Transform& t, float z) {
        Vector3 p = t.localPosition();
        p.z = z;
        t.SetLocalPosition(p);
      });
}

TweenPtr Tween::MoveY(Transform* transform, float to, float duration) {
  return Coordinate(
      transform, to, duration, [](const Transform& t) { return t.position().y; },
      [](Transform& t, float y) {
        Vector3 p = t.position();
        p.y = y;
        t.SetPosition(p);
      });
}

Tween& Tween::For(const Object* target) {
  _bound = target != nullptr;
  // The raw address is only compared, never followed; the weak pointer tells whether the object
  // still lives.
  _targetKey = target;
  _target = target ? WeakOf(target) : std::weak_ptr<Object>{};
  return *this;
}

Tween& Tween::Eased(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::Delayed(float seconds) {
  _delay = seconds < 0 ? 0 : seconds;
  return *this;
}

Tween& Tween::Looped(int count, LoopType type) {
  // A negative count means endless and is stored as -1; 0 is raised to one leg.
  _loops = count < 0 ? -1 : std::max(count, 1);
  _loopType = type;
  return *this;
}

Tween& Tween::EachUpdate(std::function<void()> callback) {
  _onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::WhenDone(std::function<void()> callback) {
  _onComplete = std::move(callback);
  return *this;
}

bool Tween::TargetGone() const { return _bound && !IsAliveObject(_target); }

float Tween::FractionAt(float clock, bool& finished) const {
  finished = false;
  if (_duration <= 0) {
    // Without a length there are no legs to divide by. A finite tween ends at once, at the start
    // value if Yoyo has an even number of legs, else at the end value.
    finished = _loops != -1;
    bool back = _loopType == LoopType::Yoyo && _loops > 0 && (_loops % 2 == 0);
    return back ? 0.f : 1.f;
  }
  float legs = clock / _duration;
  int leg = static_cast<int>(std::floor(legs));
  // With a duration of 2 and a clock of 3, legs is 1.5: leg 1, halfway through. Under Yoyo leg 1
  // is odd, so it runs backwards.
  float within = legs - static_cast<float>(leg);
  if (_loops != -1 && leg >= _loops) {
    finished = true;
    // Pins the clock to the end of the last leg, so an overshooting frame still gives the exact
    // final value.
    leg = _loops - 1;
    within = 1.f;
  }
  bool backwards = _loopType == LoopType::Yoyo && (leg % 2 == 1);
  return backwards ? Evaluate(_ease, 1.f - within) : Evaluate(_ease, within);
}

void Tween::Step(float dt) {
  if (!_active) return;
  // Checked before the delay and the callbacks, so a destroyed target ends the tween without
  // completion.
  if (TargetGone()) {
    _active = false;
    return;
  }
  if (_delayRun < _delay) {
    _delayRun += dt;
    if (_delayRun < _delay) return;
    // Only the time past the delay counts: with a 0.5 second delay, 0.4 already run and a step of
    // 0.25, the clock gets 0.15.
    dt = _delayRun - _delay;
  }
  if (!_started) {
    _started = true;
    if (_start) _start();
  }
  _clock += dt;
  bool finished = false;
  float f = FractionAt(_clock, finished);
  if (_apply) _apply(f);
  if (_onUpdate) _onUpdate();
  if (finished) {
    // Cleared before the completion callback, so a Kill made inside it does nothing.
    _active = false;
    if (_onComplete) _onComplete();
  }
}

void Tween::Finish() {
  if (!_active) return;
  if (!_started) {
    _started = true;
    if (_start) _start();
  }
  bool finished = false;
  float endClock = _loops == -1 ? _duration : _duration * static_cast<float>(_loops);
  float f = FractionAt(endClock, finished);
  // Cleared before the callbacks, so one that kills this tween again cannot run Finish twice.
  _active = false;
  if (_apply) _apply(f);
  if (_onUpdate) _onUpdate();
  if (_onComplete) _onComplete();
}

void Tween::Kill(bool complete) {
  if (!_active) return;
  if (complete) Finish();
  _active = false;
}

int Tween::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  // Completion callbacks may make new tweens and grow the list, which would invalidate a loop over
  // it.
  auto snapshot = T().live;
  int n = 0;
  for (auto& t : snapshot) {
    // A new object can reuse a destroyed one's address, so a matching key counts only while the
    // old target lives.
    if (!t->_active || !t->_bound || t->_targetKey != target || t->TargetGone()) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

size_t Tween::ActiveCount(const Object* target) {
  size_t n = 0;
  for (auto& t : T().live) {
    if (!t->_active || t->TargetGone()) continue;
    if (target && (!t->_bound || t->_targetKey != target)) continue;
    ++n;
  }
  return n;
}

void Tween::StepAll(float dt) {
  auto& live = T().live;
  // Tweens made by a callback during this step start with the next one.
  auto snapshot = live;
  for (auto& t : snapshot) t->Step(dt);
  // Erased only after the loop, from the list itself, so tweens made meanwhile are kept. One
  // killed by an earlier callback in this step is still in the snapshot, but its Step returns at
  // once.
  std::erase_if(live, [](const TweenPtr& t) { return !t->_active; });
}

void Tween::ResetForTests() { T().live.clear(); }

}  // namespace engine
