#pragma once
// Touch gestures: the fingers on the screen, followed frame by frame from the engine's
// touches (and the mouse as one more finger, with index -1, while no finger touches), with
// events when a finger goes down, moves, goes up, taps or swipes, and helpers that read a
// set of fingers as a drag (screen delta), a pinch (scale) or a twist (degrees).
//
// The fingers are updated at the engine's input step, so behaviours see this frame's
// fingers in their Update. A finger released this frame is still listed (set false, up()
// true) until the next frame. A finger is a tap when it comes up within tapThreshold
// seconds of going down having moved less than swipeThreshold pixels, and a swipe when it
// comes up within that time having moved at least that far.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/maths.h"

namespace engine {
class Camera;
}

namespace engine::touch {

class Finger {
 public:
  int index = 0;  // the touch's finger id, -1 for the mouse
  bool set = false;
  bool lastSet = false;
  bool tap = false;
  bool swipe = false;
  int tapCount = 0;
  bool startedOverGui = false;
  float age = 0.f;  // seconds (real time) since it went down
  Vector2 startScreenPosition;
  Vector2 lastScreenPosition;
  Vector2 screenPosition;

  bool down() const { return set && !lastSet; }
  bool up() const { return !set && lastSet; }
  Vector2 screenDelta() const { return screenPosition - lastScreenPosition; }
  Vector2 swipeScreenDelta() const { return screenPosition - startScreenPosition; }
  // The world point under the finger at `distance` along the camera's forward axis.
  Vector3 GetWorldPosition(float distance, const Camera& camera) const;
};

class Gestures {
 public:
  static inline float tapThreshold = 0.2f;
  static inline float swipeThreshold = 100.f;
  static inline bool simulateMouse = true;

  // Whether a screen point lies over the interface (default: the current event system hits
  // a UI element there).
  static void SetGuiHitTest(std::function<bool(Vector2)> test);
  static bool PointOverGui(Vector2 screenPoint);

  // Where the pointer is: the first touch, or the mouse without touches.
  static Vector2 PointerPosition();

  // The fingers down now, and those released this frame.
  static const std::vector<std::shared_ptr<Finger>>& fingers();

  static Event<Finger*>& onFingerDown();
  static Event<Finger*>& onFingerUpdate();
  static Event<Finger*>& onFingerUp();
  static Event<Finger*>& onFingerTap();
  static Event<Finger*>& onFingerSwipe();

  // Reading a set of fingers (those still set count for the current positions).
  static Vector2 GetScreenCenter(const std::vector<Finger*>& fingers);
  static Vector2 GetLastScreenCenter(const std::vector<Finger*>& fingers);
  // The movement of the fingers' centre since the last frame.
  static Vector2 GetScreenDelta(const std::vector<Finger*>& fingers);
  // How much the fingers spread since the last frame (1 with fewer than two fingers).
  static float GetPinchScale(const std::vector<Finger*>& fingers);
  // How far the fingers turned about their centre since the last frame, in degrees,
  // anticlockwise positive (0 with fewer than two fingers).
  static float GetTwistDegrees(const std::vector<Finger*>& fingers);

  // Runs once per frame at the engine's input step (installed on first use).
  static void Tick();
};

}  // namespace engine::touch
