#pragma once
// The home scan view as the main scene carries it, and the scan window's template.
//
// Under the main scene's "Scan" set-up: the AR camera (the main camera while the view is
// shown, holding the camera picture), the controller with its AR start-up and marker
// observer on the set-up's own object, and the film line's scan animation with its DNA
// rig. The main scene's scan mode resets the animation before it shows the view.
//
// Object names under the set-up, for tests and the app host: "ARCamera", "ScanAnimation",
// "ScanAnimation/Pivot", "ScanAnimation/Pivot/DNA"; in the scan window: "Target".
#include "platform/engine/object.h"

namespace ca::zepho {

class Main;
class ScanHome;
class ScanAnimationEmberfall;

struct ScanViews {
  static constexpr const char* AR_CAMERA_NAME = "ARCamera";
  static constexpr const char* ANIMATION_NAME = "ScanAnimation";
  static constexpr const char* TARGET_NAME = "Target";

  // Fills `scanRoot` (kept inactive while it is built, then left as it was) and hooks the
  // animation's reset into `main` (none: no hook).
  static ScanHome* BuildHomeScanView(engine::GameObject& scanRoot, Main* main);
  static ScanAnimationEmberfall* BuildEmberfallAnimation(engine::GameObject& parent);

  // The home scan window on the Loading layer, under the menu shell's scan address.
  static void RegisterScanTemplates();
};

}  // namespace ca::zepho
