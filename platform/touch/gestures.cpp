/*
 * Follows contacts from one frame to the next and turns them into finger events. Tick first ages
 * the finger list, then matches this frame's contacts to it by index, and only then raises events,
 * so handlers see every finger already updated. The list, the hit test and the events live in one
 * static state, whose first use also hooks Tick into the engine. The set helpers at the end
 * compare each finger's current position with its last one, which Tick saved.
 */
#include "platform/touch/gestures.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/render/camera_projection.h"
#include "platform/ui/event_system.h"

namespace engine::touch {
namespace {

struct GestureState {
  std::vector<std::shared_ptr<Finger>> fingers;
  std::function<bool(Vector2)> guiHitTest;
  Event<Finger*> down, update, up, tap, swipe;
};

// The hooks are added once, while the static bool is initialised; the comma expression ends in
// true just to give it a value. The reset handler can call S() because it runs later, when both
// statics exist. Reset also drops all listeners and restores the default thresholds.
GestureState& S() {
  static GestureState state;
  static const bool hooked = (Engine::onInputStep().Add([] { Gestures::Tick(); }), Engine::onReset().Add([] {
    auto& s = S();
    s.fingers.clear();
    s.guiHitTest = nullptr;
    for (auto* e : {&s.down, &s.update, &s.up, &s.tap, &s.swipe}) e->Clear();
    Gestures::tapThreshold = 0.2f;
    Gestures::swipeThreshold = 100.f;
    Gestures::simulateMouse = true;
  }),
                              true);
  (void)hooked;
  return state;
}

struct Contact {
  int index;
  Vector2 position;
  bool set;
};

std::vector<Contact> CurrentContacts() {
  std::vector<Contact> out;
  for (const auto& t : Input::touches())
    out.push_back({t.fingerId, t.position, t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled});
  // The mouse counts only without touches. Its release frame is included with set false, so the
  // finger gets its final position before it goes up.
  if (out.empty() && Gestures::simulateMouse && (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)))
    out.push_back({-1, Input::mousePosition(), Input::GetMouseButton(0)});
  return out;
}

// Mean distance of the fingers from their centre, in the last or the current positions; 0 for an
// empty set.
float Spread(const std::vector<Finger*>& fingers, bool last) {
  Vector2 centre = last ? Gestures::GetLastScreenCenter(fingers) : Gestures::GetScreenCenter(fingers);
  float total = 0.f;
  for (auto* f : fingers) total += Vector2::Distance(last ? f->lastScreenPosition : f->screenPosition, centre);
  return fingers.empty() ? 0.f : total / static_cast<float>(fingers.size());
}

}  // namespace

Vector3 Finger::GetWorldPosition(float distance, const Camera& camera) const {
  return render::ScreenToWorldPoint(camera, {screenPosition.x, screenPosition.y, distance});
}

void Gestures::SetGuiHitTest(std::function<bool(Vector2)> test) { S().guiHitTest = std::move(test); }

bool Gestures::PointOverGui(Vector2 p) {
  auto& s = S();
  // A custom test replaces the event system check entirely.
  if (s.guiHitTest) return s.guiHitTest(p);
  auto* events = ui::EventSystem::current();
  return events && events->RaycastTop(p).isValid();
}

Vector2 Gestures::PointerPosition() {
  return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

const std::vector<std::shared_ptr<Finger>>& Gestures::fingers() { return S().fingers; }
Event<Finger*>& Gestures::onFingerDown() { return S().down; }
Event<Finger*>& Gestures::onFingerUpdate() { return S().update; }
Event<Finger*>& Gestures::onFingerUp() { return S().up; }
Event<Finger*>& Gestures::onFingerTap() { return S().tap; }
Event<Finger*>& Gestures::onFingerSwipe() { return S().swipe; }

void Gestures::Tick() {
  auto& s = S();
  // Must come before the loop below, which clears set on all fingers and would make the held ones
  // look released.
  std::erase_if(s.fingers, [](const auto& f) { return !f->set; });  // released last frame
  for (auto& f : s.fingers) {
    f->lastSet = f->set;
    f->lastScreenPosition = f->screenPosition;
    f->tap = f->swipe = false;
    // Cleared until a contact claims the finger again, so one whose contact vanished without an
    // end phase still goes up this frame.
    f->set = false;
  }
  float dt = Time::unscaledDeltaTime();
  for (const Contact& c : CurrentContacts()) {
    auto it = std::find_if(s.fingers.begin(), s.fingers.end(), [&](const auto& f) { return f->index == c.index; });
    std::shared_ptr<Finger> finger;
    if (it == s.fingers.end()) {
      if (!c.set) continue;  // came and went between two frames: nothing to follow
      finger = std::make_shared<Finger>();
      finger->index = c.index;
      // All three positions start equal, so a new finger has no delta in its first frame. Its age
      // also stays 0 until the next one.
      finger->startScreenPosition = finger->lastScreenPosition = finger->screenPosition = c.position;
      finger->startedOverGui = PointOverGui(c.position);
      s.fingers.push_back(finger);
    } else {
      finger = *it;
      finger->age += dt;
    }
    finger->set = c.set;
    finger->screenPosition = c.position;
  }

  // Handlers may reset the state and clear the list; the copied shared pointers keep the loop and
  // its fingers valid.
  auto snapshot = s.fingers;
  for (auto& f : snapshot) {
    if (f->down()) s.down.Invoke(f.get());
    if (f->set) s.update.Invoke(f.get());
    if (!f->up()) continue;
    // With the default thresholds, a finger up after 0.15 seconds is a swipe at 120 pixels from
    // its start and a tap at 40; after 0.3 seconds it is neither. Tap or swipe is raised before
    // up.
    if (f->age <= tapThreshold) {
      if (f->swipeScreenDelta().magnitude() >= swipeThreshold) {
        f->swipe = true;
        s.swipe.Invoke(f.get());
      } else {
        f->tap = true;
        f->tapCount = 1;
        s.tap.Invoke(f.get());
      }
    }
    s.up.Invoke(f.get());
  }
}

Vector2 Gestures::GetScreenCenter(const std::vector<Finger*>& fingers) {
  Vector2 sum;
  for (auto* f : fingers) sum += f->screenPosition;
  return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

Vector2 Gestures::GetLastScreenCenter(const std::vector<Finger*>& fingers) {
  Vector2 sum;
  for (auto* f : fingers) sum += f->lastScreenPosition;
  return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

Vector2 Gestures::GetScreenDelta(const std::vector<Finger*>& fingers) {
  return GetScreenCenter(fingers) - GetLastScreenCenter(fingers);
}

float Gestures::GetPinchScale(const std::vector<Finger*>& fingers) {
  if (fingers.size() < 2) return 1.f;
  float last = Spread(fingers, true), now = Spread(fingers, false);
  // A mean distance growing from 100 to 150 pixels gives 1.5. Fingers all on one point would give
  // a zero ratio or a division by zero, so they count as no pinch.
  return last > 0.f && now > 0.f ? now / last : 1.f;
}

float Gestures::GetTwistDegrees(const std::vector<Finger*>& fingers) {
  if (fingers.size() < 2) return 0.f;
  Vector2 centre = GetScreenCenter(fingers), lastCentre = GetLastScreenCenter(fingers);
  float total = 0.f;
  for (auto* f : fingers) {
    Vector2 a = f->lastScreenPosition - lastCentre, b = f->screenPosition - centre;
    // A finger practically on the centre has no usable direction to measure an angle from.
    if (a.sqrMagnitude() < 1e-6f || b.sqrMagnitude() < 1e-6f) continue;
    total += Vector2::SignedAngle(a, b);
  }
  return total / static_cast<float>(fingers.size());
}

}  // namespace engine::touch
