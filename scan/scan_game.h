#pragma once
// The scan view inside a mini-game's set-up: scanning a dinosaur unlocks it at once and
// plays the scan animation; afterwards a film-line dinosaur goes back to the game's set-up
// (outside the soundscape game), and any other dinosaur is downloaded where needed and
// shown in its paddock. Leaving goes through the loading window to the set-up.
#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "scan/scan_animation.h"
#include "scan/scan_behaviour_base.h"

namespace ca::zepho {

class ScanGame : public ScanBehaviourBase {
 public:
  ui::WindowReference _loading;
  ui::WindowReference _setup;
  engine::Ref<ScanAnimation> _scanAnimation;
  // The scan view's root object.
  engine::Ref<engine::GameObject> _scan;
  bool _isSoundScapeGame = false;
  ui::WindowReference _mainHUD;

  void SetDino(DinosaurBase* dino) override;
  engine::Routine DelayBeforeLoadingDino(DinosaurBase* dino) override;
  void GoBack() override;
  engine::Routine OnDinoDownloaded(DinosaurBase* dino);
  engine::Routine BackRoutine();

 private:
  engine::Routine LoadingThenSetup();
};

}  // namespace ca::zepho
