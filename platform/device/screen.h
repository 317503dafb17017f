#pragma once
// The screen of the simulated device: size, density, safe area, orientation and the
// auto-rotation flags. Tests and the host change it; a change of size is announced to
// the UI toolkit through onResized at the next frame's start (as a real device reports it).
#include "platform/engine/event.h"
#include "platform/engine/maths.h"

namespace engine::device {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// The device's physical orientation, from its motion sensors.
enum class PhysicalOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

// Values of the screen's sleep time-out that are not a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
  static Resolution currentResolution();
  static bool fullScreen();
  static void SetFullScreen(bool value);
  static void SetResolution(int width, int height, bool fullScreen);
  // Seconds without a touch before the screen dims and sleeps, or a SleepTimeout value.
  static int sleepTimeout();
  static void SetSleepTimeout(int value);

  // The orientation the screen shows. Setting it to a fixed value turns the screen there
  // (width and height swap between portrait and landscape); AutoRotation lets the screen
  // follow the device's physical orientation among the allowed ones.
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation o);
  static ScreenOrientation requestedOrientation();
  static bool autorotateToPortrait();
  static bool autorotateToPortraitUpsideDown();
  static bool autorotateToLandscapeLeft();
  static bool autorotateToLandscapeRight();
  static void SetAutorotateToPortrait(bool v);
  static void SetAutorotateToPortraitUpsideDown(bool v);
  static void SetAutorotateToLandscapeLeft(bool v);
  static void SetAutorotateToLandscapeRight(bool v);

  // How the device is held; with auto-rotation the screen follows it (at the next frame,
  // or as many frames later as the rotation latency says).
  static PhysicalOrientation physicalOrientation();
  static void SetPhysicalOrientation(PhysicalOrientation o);
  static void SetRotationLatencyFrames(int frames);

  // Simulation: the device's native size in portrait (width < height), density, safe area.
  static void Simulate(int portraitWidth, int portraitHeight, float dpi);
  static void SetSafeArea(Rect area);
  // Called once per frame by the device profile: follows auto-rotation, announces resizes.
  // A turn of the screen is announced like a resize even when the size stays (a half turn
  // between the two landscapes), as the phone reports both as a change of configuration.
  static void Tick();
  static Event<>& onResized();
  static void ResetForTests();
};

}  // namespace engine::device
