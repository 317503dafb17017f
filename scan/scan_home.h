#pragma once
// The home scan view's controller, behind the menu shell's Scan button. A dinosaur's
// marker blocks the shell and plays the scan animation; once the animation's time has
// passed the dinosaur is unlocked, its content is downloaded where needed and its paddock
// opens from the scan. Leaving (refused camera, failed download) is the Home button.
#include "platform/engine/object.h"
#include "scan/scan_animation.h"
#include "scan/scan_behaviour_base.h"

namespace ca::zepho {

class Main;

class ScanHome : public ScanBehaviourBase {
 public:
  engine::Ref<ScanAnimation> _scanAnimation;
  // The main scene's root (not read by the flow).
  engine::Ref<Main> _main;

  void SetDino(DinosaurBase* dino) override;
  engine::Routine DelayBeforeLoadingDino(DinosaurBase* dino) override;
  void GoBack() override;
};

}  // namespace ca::zepho
