#pragma once
// Keys, touches and the mouse, fed by tests and the host and made current at the input
// step of the next frame.
#include <string>
#include <vector>

#include "platform/engine/maths.h"

namespace engine {

enum class KeyCode { None = 0, Escape, Return, Space, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow, A, D, S, W, LeftControl };

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // The named input axes: "Mouse X" and "Mouse Y" are the mouse's movement since the last
  // frame in pixels times 0.1; any other name reads 0.
  static float GetAxis(const std::string& axisName);

  // Feeding: a press is down in the next frame and released in the one after.
  static void PressKey(KeyCode key);
  static void HoldKey(KeyCode key, bool held);
  static void SetTouches(std::vector<Touch> touches);  // current from the next frame on
  // The touches set for the next frame; none when the next frame goes on from this one's.
  static const std::vector<Touch>* pendingTouches();
  static void SetMouse(Vector2 position, bool leftButtonHeld);

  static void BeginFrame();
  static void ResetForTests();
};

}  // namespace engine
