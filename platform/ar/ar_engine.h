#pragma once
// The AR tracking engine as the app reaches it: one engine for the whole run, initialised
// once and running from then on, with its notifications, the device's ground-anchor
// support and the camera's focus.
//
// There is no camera here. What the camera would see (code markers, detected planes) and
// how the engine's start goes are scripted through ArSession (ar_session.h); everything it
// reports arrives on the main thread at the engine's input step.
//
// While the engine runs it keeps the camera picture's mesh "VideoBackground" under the main
// camera: a mesh renderer whose material has "_Color" (the picture's tint, opaque white at
// first) and "_AddColor" (a colour added over it, transparent black at first).
#include <cstdint>
#include <vector>

#include "platform/engine/event.h"

namespace engine::render {
class MeshRenderer;
}

namespace engine::ar {

enum class InitError : std::int32_t {
  None = 0,
  CameraUnavailable = 1,
  DeviceNotSupported = 2,
  InitializationFailed = 3,
};

enum class EngineState : std::int32_t { Uninitialized = 0, Initializing = 1, Running = 2 };

// The camera's focus modes.
enum class FocusMode : std::int32_t { TriggerAuto = 1, ContinuousAuto = 2, Infinity = 3, Macro = 4, Fixed = 5 };

class ArEngine {
 public:
  static constexpr const char* VIDEO_BACKGROUND_NAME = "VideoBackground";
  static constexpr const char* COLOR_PROPERTY = "_Color";
  static constexpr const char* ADD_COLOR_PROPERTY = "_AddColor";

  static EngineState state();
  static bool IsInitialized();
  static bool IsRunning();
  // Starts initialising; ignored while initialising or running. It ends after the frames
  // the session sets: on success the engine runs and `onInitialized` is raised with None;
  // on failure the engine is uninitialised again and `onInitialized`, then `onError`, are
  // raised with the error.
  static void Initialize();
  // Raised when an initialisation ends, with its error (None on success).
  static Event<InitError>& onInitialized();
  // Raised for every error the engine reports.
  static Event<InitError>& onError();

  // Whether this device can place ground anchors.
  static bool AreGroundAnchorsSupported();

  // Sets the camera's focus mode; false (and nothing changes) while the engine is not
  // running.
  static bool SetFocusMode(FocusMode mode);
  static FocusMode focusMode();

  // The camera picture's renderer under the main camera; none while the engine does not
  // run or there is no main camera.
  static render::MeshRenderer* videoBackground();
};

}  // namespace engine::ar
