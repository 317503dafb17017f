/*
 * Turns raw touches into swipes. One shared Fingers list is refreshed at the engine's input step
 * and raises finger-up and finger-down events, which disarm and arm each enabled CustomSwipe.
 * While armed, a component's Update measures the first eligible finger's whole travel since it
 * touched down and fires once it is long enough and in its direction.
 */
#include "games/runner/custom_swipe.h"

#include <cmath>
#include <vector>

#include "platform/device/screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"

namespace ca::zepho::runner {

namespace {

// The fingers on the screen, followed from the engine's touches once a frame at the input
// step: each with where it began and whether it began over the user interface, and the
// global finger-down and finger-up notifications.
struct Finger {
  int id = 0;
  engine::Vector2 start;
  engine::Vector2 screen;
  bool startedOverGui = false;
};

struct Fingers {
  std::vector<Finger> down;
  engine::Event<> onDown;
  engine::Event<> onUp;
  bool hooked = false;

  static Fingers& Get() {
    static Fingers f;
    if (!f.hooked) {
      // Set before the hooks are added, so that a nested Get cannot hook the engine twice.
      f.hooked = true;
      engine::Engine::onInputStep().Add([] { Get().Refresh(); });
      engine::Engine::onReset().Add([] { Get().down.clear(); });
    }
    return f;
  }

  static bool OverGui(engine::Vector2 p) {
    auto* es = engine::ui::EventSystem::current();
    return es && es->RaycastTop(p).isValid();
  }

  void Refresh() {
    const auto& touches = engine::Input::touches();
    int ups = 0;
    // Fingers that left without an end are lifted too.
    std::erase_if(down, [&](const Finger& f) {
      // A touch in its Began phase does not keep an old finger with the same id: that one counts
      // as lifted and the new touch is added below with a fresh start.
      for (const auto& t : touches)
        if (t.fingerId == f.id && t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled &&
            t.phase != engine::TouchPhase::Began)
          return false;
      ++ups;
      return true;
    });
    int downs = 0;
    for (const auto& t : touches) {
      if (t.phase == engine::TouchPhase::Began) {
        down.push_back(Finger{t.fingerId, t.position, t.position, OverGui(t.position)});
        ++downs;
      }
    }
    for (auto& f : down)
      for (const auto& t : touches)
        if (t.fingerId == f.id) f.screen = t.position;
    // Both events wait until the list is up to date. Ups go first, so a lift and a new touch in
    // the same frame leave the swipe armed.
    for (int i = 0; i < ups; ++i) onUp.Invoke();
    for (int i = 0; i < downs; ++i) onDown.Invoke();
  }
};

}  // namespace

void CustomSwipe::Awake() {
  float min = _screenRationForSwipe * static_cast<float>(engine::device::Screen::width());
  // Kept squared to spare a square root per frame: 0.05 of a 1000 pixel wide screen is 50, stored
  // as 2500.
  _minSqr = min * min;
}

void CustomSwipe::OnEnable() {
  auto& f = Fingers::Get();
  engine::Ref<CustomSwipe> self(this);
  _downListener = f.onDown.AddScoped(this, [self] { self->_armed = true; });
  _upListener = f.onUp.AddScoped(this, [self] { self->_armed = false; });
  _listening = true;
}

void CustomSwipe::OnDisable() {
  if (!_listening) return;
  auto& f = Fingers::Get();
  f.onDown.Remove(_downListener);
  f.onUp.Remove(_upListener);
  _listening = false;
}

bool CustomSwipe::ValidDirection(engine::Vector2 v) const {
  if (_requiredArc < 0) return true;
  // Passing x before y makes the angle run clockwise from screen-up. For a required 0 and a swipe
  // at 30 degrees, a is -30, wraps to 330, and comes back as -30 below, inside the default arc's
  // -40 to 40.
  float a = _requiredAngle - std::atan2(v.x, v.y) * 57.29578f;
  a = a - 360.f * std::floor(a / 360.f);
  a = engine::Mathf::Clamp(a, 0.f, 360.f);
  if (a > 180.f) a -= 360.f;
  // The upper edge is excluded, so two sectors that meet at an edge do not both accept it.
  return -_requiredArc / 2 <= a && a < _requiredArc / 2;
}

void CustomSwipe::Update() {
  if (_minSqr == 0) return;
  if (!_armed) return;
  const Finger* first = nullptr;
  for (const auto& f : Fingers::Get().down) {
    if (Use.ignoreStartedOverGui && f.startedOverGui) continue;
    first = &f;
    break;
  }
  if (!first) return;
  engine::Vector2 delta = first->screen - first->start;
  if (ValidDirection(delta) && delta.sqrMagnitude() > _minSqr) {
    // Disarmed before the event, so a listener already sees the swipe as used.
    _armed = false;
    _validated.Invoke();
  }
}

}  // namespace ca::zepho::runner
