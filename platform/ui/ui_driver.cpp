/*
 * Turns requested taps and clicks into input over successive frames. Requests wait in one queue; a
 * small state machine, stepped by the engine's input event, feeds a press, then its release, then
 * the next press. Objects are found by walking the loaded scenes, and the centre of their
 * rectangle gives the point.
 */
#include "platform/ui/ui_driver.h"

#include <deque>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine::ui {
namespace {

constexpr int kDriverFinger = 7;

struct Press {
  Vector2 point;
  bool touch;
};

enum class Phase { Idle, DownQueued, UpQueued };

struct DriverState {
  std::deque<Press> queue;
  Phase phase = Phase::Idle;
  Press current{};
  bool hooked = false;
};

void Advance();

DriverState& D() {
  static DriverState d;
  // Handlers are added once, at first use; the flag is set beforehand, so a nested D() call cannot
  // add them again.
  if (!d.hooked) {
    d.hooked = true;
    Engine::onInputStep().Add([] { Advance(); });
    Engine::onReset().Add([] {
      // Drops the waiting presses and any half-done one; current is not read in Idle, so it can
      // keep its old value.
      D().queue.clear();
      D().phase = Phase::Idle;
    });
  }
  return d;
}

void Feed(const Press& p, bool down) {
  if (p.touch) {
    Touch t;
    t.fingerId = kDriverFinger;
    t.position = p.point;
    t.phase = down ? TouchPhase::Began : TouchPhase::Ended;
    Input::SetTouches({t});
  } else {
    Input::SetMouse(p.point, down);
  }
}

void StartNext() {
  auto& d = D();
  if (d.queue.empty()) {
    d.phase = Phase::Idle;
    return;
  }
  d.current = d.queue.front();
  d.queue.pop_front();
  Feed(d.current, true);
  d.phase = Phase::DownQueued;
}

// Runs at every frame's input step, once this frame's input is current.
void Advance() {
  // With taps A and B queued while idle, A's down is fed at once, the first step feeds A's up, the
  // second B's down, the third B's up, and the fourth returns to Idle.
  auto& d = D();
  switch (d.phase) {
    case Phase::Idle: return;
    case Phase::DownQueued:  // the press is current in this frame; release it in the next
      Feed(d.current, false);
      d.phase = Phase::UpQueued;
      return;
    case Phase::UpQueued:  // the release is current in this frame
      StartNext();
      return;
  }
}

void Enqueue(Vector2 point, bool touch) {
  EventSystem::EnsureExists();
  auto& d = D();
  d.queue.push_back(Press{point, touch});
  // Only an idle driver starts here; otherwise the new press would replace current before its
  // release was fed.
  if (d.phase == Phase::Idle) StartNext();
}

GameObject* FindIn(GameObject* o, const std::string& path, bool suffix) {
  if (o->IsDestroyed()) return nullptr;
  std::string p = o->Path();
  // Leaf matches Root/Child/Leaf: the last 4 of 15 characters are equal and the one before them is
  // a slash, so BigLeaf does not match. The strict size test keeps that index from going below
  // zero.
  if (suffix ? (p.size() > path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0 &&
                p[p.size() - path.size() - 1] == '/')
             : p == path)
    return o;
  for (const auto& ch : o->children())
    if (GameObject* found = FindIn(ch.get(), path, suffix)) return found;
  return nullptr;
}

}  // namespace

GameObject* UiDriver::Find(const std::string& path) {
  // The exact pass covers all scenes first, so a full path in a later scene beats a suffix match
  // in an earlier one.
  for (bool suffix : {false, true})
    for (Scene* s : SceneManager::LoadedScenes())
      for (const auto& root : s->roots())
        if (GameObject* o = FindIn(root.get(), path, suffix)) return o;
  return nullptr;
}

std::optional<Vector2> UiDriver::ScreenCenter(const GameObject* o) {
  if (!o) return std::nullopt;
  auto* rt = dynamic_cast<const RectTransform*>(o->transform());
  if (!rt) return std::nullopt;
  return RectTransformUtility::WorldCenter(rt);
}

bool UiDriver::Tap(const GameObject* o) {
  auto centre = ScreenCenter(o);
  if (!centre) return false;
  TapAt(*centre);
  return true;
}

bool UiDriver::Tap(const std::string& path) {
  GameObject* o = Find(path);
  if (!o) {
    Debug::LogWarning("Tap: no object at '" + path + "'");
    return false;
  }
  if (!Tap(o)) {
    Debug::LogWarning("Tap: '" + path + "' has no rectangle");
    return false;
  }
  return true;
}

void UiDriver::TapAt(Vector2 screenPoint) { Enqueue(screenPoint, true); }

bool UiDriver::Click(const std::string& path) {
  auto centre = ScreenCenter(Find(path));
  if (!centre) {
    Debug::LogWarning("Click: no rectangle at '" + path + "'");
    return false;
  }
  ClickAt(*centre);
  return true;
}

void UiDriver::ClickAt(Vector2 screenPoint) { Enqueue(screenPoint, false); }

bool UiDriver::Busy() { return D().phase != Phase::Idle || !D().queue.empty(); }

void UiDriver::PressBack() { Input::PressKey(KeyCode::Escape); }

std::optional<std::string> UiDriver::ReadText(const std::string& path) {
  GameObject* o = Find(path);
  if (!o) return std::nullopt;
  if (auto* t = o->GetComponent<Text>()) return t->text();
  if (auto* t = o->GetComponentInChildren<Text>(true)) return t->text();
  return std::nullopt;
}

}  // namespace engine::ui
