#pragma once
// The script of what the AR camera sees and how the engine behaves, for tests and the app
// host: the outcome of the next initialisation, the device's anchor support, code markers
// coming into and out of view, taps on detected planes, and engine errors.
//
// Reports reach the components in the frame's input step, and only while the engine runs
// (the camera is off otherwise):
//   - a marker in view is reported found, once, to every enabled MarkerObserver as soon
//     as at least one is enabled; it is reported again only after it left the view;
//   - a tap is delivered once to every enabled PlaneFinder (none enabled: it is dropped).
// The engine's log marks these as simulated.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ar/ar_engine.h"
#include "platform/engine/maths.h"

namespace engine::ar {

class ArSession {
 public:
  // The outcome of the next initialisations (None: success) and how many frames each
  // takes (at least 1; 1 by default).
  static void SetInitResult(InitError error);
  static void SetInitFrames(int frames);
  static void SetAnchorsSupported(bool supported);

  static void ShowMarker(std::uint64_t instanceId, const std::string& templateName);
  static void HideMarker(std::uint64_t instanceId, const std::string& templateName);
  static void HideAllMarkers();
  // A tap on the screen: a detected plane at `position` (facing up), or no plane.
  static void TapPlane(std::optional<Vector3> position);
  // The engine reports an error while it runs.
  static void RaiseError(InitError error);

  // What the engine did, for tests.
  static int initializeCount();
  struct FocusChange {
    FocusMode mode;
    double realtime;
  };
  static const std::vector<FocusChange>& focusChanges();

  // A fresh, uninitialised engine with nothing in view (the engine's reset does it too).
  static void ResetForTests();
  // One input step (the engine calls it).
  static void Advance();
};

}  // namespace engine::ar
