#pragma once
// Driving the UI from tests and the app host as a user would: tapping a widget found by its
// object path, pressing the back key, reading a text.
//
// A tap is a real touch at the centre of the widget's rectangle on the screen: it goes down
// at the next frame and up at the one after, through the event system's hit test, so
// whatever lies on top (a blocker, a fading window) receives it instead. Taps asked for
// while one is under way follow one after the other. An event system with the standard
// input module is made when there is none.
#include <optional>
#include <string>

#include "platform/engine/object.h"

namespace engine::ui {

class UiDriver {
 public:
  // An object by its full path from a scene root ("Root/Child/Leaf"), else the first
  // object whose path ends with "/<path>"; inactive objects included.
  static GameObject* Find(const std::string& path);
  // The screen point at the centre of an object's rectangle (none without a rectangle).
  static std::optional<Vector2> ScreenCenter(const GameObject* o);

  // Taps the object at `path`; false (nothing queued) when it is missing or has no rectangle.
  static bool Tap(const std::string& path);
  static bool Tap(const GameObject* o);
  static void TapAt(Vector2 screenPoint);
  // The same with the left mouse button (no touch).
  static bool Click(const std::string& path);
  static void ClickAt(Vector2 screenPoint);
  // Whether a tap or click is still under way (queued, down, or not yet released).
  static bool Busy();

  // The hardware back key goes down at the next frame.
  static void PressBack();

  // The text of the Text component on the object at `path` or below it (none when missing).
  static std::optional<std::string> ReadText(const std::string& path);
};

}  // namespace engine::ui
