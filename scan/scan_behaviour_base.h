#pragma once
// The controller of a scan view: the home view behind the menu shell's Scan button
// (ScanHome) and the scan view inside a mini-game's set-up (ScanGame). It sits on the
// view's root object: enabling the root starts the camera through the AR start-up, and
// disabling it gives the network back to the background preloader.
//
// A marker reported by the AR tracking is resolved by the catalogue: a toy's marker opens
// the toy's game; a dinosaur's marker plays the scan sound, records the "scan" event, takes
// the dinosaur off the wishlist and hands it to the concrete controller. Markers are
// ignored while the view starts, works or leaves, and after the first one that resolved,
// until the view is enabled again.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ar/marker_observer.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "scan/ar/vuforia_initializer.h"

namespace ca::zepho {

class DinosaurBase;
class ScanAnimation;

class ScanBehaviourBase : public engine::Behaviour {
 public:
  // The sound group played when a marker resolves.
  static constexpr const char* Scan = "Scan";

  engine::Ref<VuforiaInitializer> _vuforiaInitializer;

  void OnEnable() override;
  void OnDisable() override;

  // Bound to the AR tracking's marker-found notification.
  void OnTargetFound(const engine::ar::MarkerInstance& marker);
  void GetToy(std::uint64_t id, const std::string& vuMarkTemplateName);
  // The AR start-up's success: scanning is on.
  void OnPermissionGranted();

  virtual void SetDino(DinosaurBase* dino) = 0;
  virtual engine::Routine DelayBeforeLoadingDino(DinosaurBase* dino) = 0;
  virtual void GoBack() = 0;

  bool _Working() const { return _working; }
  bool _VumarkFound() const { return _vumarkFound; }

 protected:
  // The scan event and the wishlist removal of a scanned dinosaur.
  static void RecordDinoScan(DinosaurBase* dino);
  // How long the hand-over waits for the scan animation.
  static float AnimationTime(const engine::Ref<ScanAnimation>& animation);
  // Fetches the dinosaur's content where needed through the scene's download controller;
  // a failure (or no controller) leaves the view through GoBack.
  void DownloadDino(DinosaurBase* dino, std::function<void(DinosaurBase*)> onSuccess);

  bool _working = false;
  bool _vumarkFound = false;
};

}  // namespace ca::zepho
