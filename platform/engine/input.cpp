/*
 * Double-buffers keys, touches and the mouse: the feeding calls write requests into one shared
 * state, and BeginFrame turns them into what the query calls read. Queries therefore give the same
 * answers throughout a frame, and down and up flags last for one frame. BeginFrame has to run once
 * per frame, before anything that reads input.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {
struct InputState {
  std::set<KeyCode> held, down, up, pressQueue, releaseNext;
  std::set<KeyCode> holdRequests, releaseRequests;
  std::vector<Touch> touches, nextTouches;
  bool touchesPending = false;
  Vector2 mouse, nextMouse, mouseDelta;
  bool mouseHeld = false, nextMouseHeld = false, mouseDown = false, mouseUp = false;
};
InputState& S() {
  static InputState s;
  return s;
}
}  // namespace

bool Input::GetKeyDown(KeyCode k) { return S().down.count(k) > 0; }
bool Input::GetKey(KeyCode k) { return S().held.count(k) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().up.count(k) > 0; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
  // An index out of range gives a default Touch instead of failing.
  if (i < 0 || i >= touchCount()) return Touch{};
  return S().touches[static_cast<size_t>(i)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
// Only button 0 is tracked; other buttons read false.
bool Input::GetMouseButtonDown(int b) { return b == 0 && S().mouseDown; }
bool Input::GetMouseButton(int b) { return b == 0 && S().mouseHeld; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().mouseUp; }
Vector2 Input::mousePosition() { return S().mouse; }

float Input::GetAxis(const std::string& axisName) {
  constexpr float kMouseSensitivity = 0.1f;
  if (axisName == "Mouse X") return S().mouseDelta.x * kMouseSensitivity;
  if (axisName == "Mouse Y") return S().mouseDelta.y * kMouseSensitivity;
  return 0.f;
}

void Input::PressKey(KeyCode k) { S().pressQueue.insert(k); }
void Input::HoldKey(KeyCode k, bool held) {
  if (held) S().holdRequests.insert(k);
  else S().releaseRequests.insert(k);
}
void Input::SetTouches(std::vector<Touch> t) {
  S().nextTouches = std::move(t);
  S().touchesPending = true;
}
const std::vector<Touch>* Input::pendingTouches() { return S().touchesPending ? &S().nextTouches : nullptr; }
void Input::SetMouse(Vector2 p, bool held) {
  S().nextMouse = p;
  S().nextMouseHeld = held;
}

void Input::BeginFrame() {
  auto& s = S();
  s.down.clear();
  s.up.clear();
  // Releases come before new presses, so a key tapped in two frames running reports up and down
  // together in the second. A PressKey made in frame 1 gives down in frame 2 and up in frame 3.
  for (KeyCode k : s.releaseNext) {
    s.held.erase(k);
    s.up.insert(k);
  }
  s.releaseNext.clear();
  for (KeyCode k : s.releaseRequests) {
    // A release of a key that isn't held reports nothing.
    if (s.held.erase(k)) s.up.insert(k);
  }
  s.releaseRequests.clear();
  for (KeyCode k : s.holdRequests) {
    if (s.held.insert(k).second) s.down.insert(k);
  }
  s.holdRequests.clear();
  for (KeyCode k : s.pressQueue) {
    // A key already held gives no second down, but the press still schedules its release for the
    // next frame.
    if (s.held.insert(k).second) s.down.insert(k);
    s.releaseNext.insert(k);
  }
  s.pressQueue.clear();
  if (s.touchesPending) {
    s.touches = std::move(s.nextTouches);
    s.nextTouches.clear();
    s.touchesPending = false;
  } else {
    // Touches that ended are gone a frame later; the others stand still.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = Vector2(0, 0);
    }
  }
  // Both edges compare with the previous frame, so they're worked out before mouseHeld is
  // overwritten; the same goes for the delta and the position below.
  s.mouseDown = !s.mouseHeld && s.nextMouseHeld;
  s.mouseUp = s.mouseHeld && !s.nextMouseHeld;
  s.mouseHeld = s.nextMouseHeld;
  s.mouseDelta = s.nextMouse - s.mouse;
  s.mouse = s.nextMouse;
}

void Input::ResetForTests() { S() = InputState{}; }

}  // namespace engine
