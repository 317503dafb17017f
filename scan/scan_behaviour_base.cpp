/*
 * Takes a scan view from camera start-up to a resolved marker. OnEnable closes the gate for
 * markers and OnPermissionGranted opens it; OnTargetFound checks it and GetToy looks the marker up
 * as a toy and as a dinosaur. A toy opens its game, while a dinosaur alone goes to the subclass
 * through SetDino. The two flags _working and _vumarkFound form the gate, and both must be false
 * for a marker to count.
 */
#include "scan/scan_behaviour_base.h"

#include "content/assets_controller.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/toy.h"
#include "core/catalogue/toy_database.h"
#include "core/preload/addressables_preloader.h"
#include "core/selection/dino_content_keys.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "scan/scan_animation.h"

namespace ca::zepho {

void ScanBehaviourBase::OnEnable() {
  // Both flags stay set until permission is granted, so if the start-up is missing below, markers
  // remain ignored.
  _working = true;
  _vumarkFound = true;
  VuforiaInitializer* initializer = _vuforiaInitializer.get();
  if (!initializer) {
    engine::Debug::LogError("The scan view " + gameObject()->Path() + " has no AR start-up");
    return;
  }
  // The callbacks may run later, so they hold a Ref and do nothing if it no longer resolves.
  engine::Ref<ScanBehaviourBase> self(this);
  initializer->InitializeVuforia(
      [self] {
        if (auto* s = self.get()) s->OnPermissionGranted();
      },
      [self] {
        if (auto* s = self.get()) s->GoBack();
      },
      false);
}

void ScanBehaviourBase::OnDisable() {
  if (auto* preloader = engine::GameObject::FindObjectOfType<AddressablesPreloader>()) preloader->StartPreload();
}

void ScanBehaviourBase::OnPermissionGranted() {
  ui::UI::Close(ui::WindowLayers::Popup);
  _working = false;
  _vumarkFound = false;
}

void ScanBehaviourBase::OnTargetFound(const engine::ar::MarkerInstance& marker) {
  if (_working || _vumarkFound) return;
  GetToy(marker.instanceId, marker.templateName);
}

// The gate is checked in OnTargetFound, not here, so a direct call resolves a marker even while
// the view is busy.
void ScanBehaviourBase::GetToy(std::uint64_t id, const std::string& vuMarkTemplateName) {
  QuorvaneScannable* scannable = nullptr;
  Toy* toy = nullptr;
  // A scannable that is not a Toy casts to null, and the marker then counts only if the dinosaur
  // lookup succeeds.
  if (ToyDatabase::TryGetToy(id, vuMarkTemplateName, scannable)) toy = dynamic_cast<Toy*>(scannable);
  DinosaurBase* dino = nullptr;
  if (!DinosaurDatabase::TryGetDino(id, vuMarkTemplateName, dino)) dino = nullptr;
  if (!toy && !dino) return;
  Audio::PlaySound(Scan);
  // Set only after a match, so an unknown marker leaves scanning on, while repeated reports of a
  // matched one are dropped.
  _vumarkFound = true;
  if (dino) RecordDinoScan(dino);
  if (toy) {
    // A marker that is also a dinosaur's unlocks the dinosaur, but only the toy's game opens:
    // the dinosaur's hand-over would run beside the game's launch.
    if (dino) DinosaurDatabase::SetUnlocked(dino);
    toy->OpenGame();
    return;
  }
  SetDino(dino);
}

void ScanBehaviourBase::RecordDinoScan(DinosaurBase* dino) {
  // Before the unlock, so the event tells whether the dinosaur was owned already.
  Analytics::Scan(dino);
  // The wishlist is consulted for DinosaurUpdated only; other kinds fail the cast and skip the
  // removal and its event.
  if (auto* updated = dynamic_cast<DinosaurUpdated*>(dino); updated && DinosaurDatabase::GetWishlisted(updated)) {
    DinosaurDatabase::SetWishlisted(updated, false);
    Analytics::WishList(dino, false, true);
  }
}

// A view without an animation waits 0 seconds.
float ScanBehaviourBase::AnimationTime(const engine::Ref<ScanAnimation>& animation) {
  ScanAnimation* a = animation.get();
  return a ? a->GetAnimationTime() : 0.f;
}

void ScanBehaviourBase::DownloadDino(DinosaurBase* dino, std::function<void(DinosaurBase*)> onSuccess) {
  auto* controller = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!controller) {
    engine::Debug::LogError("No AssetsController in the scene to download " + dino->name());
    GoBack();
    return;
  }
  engine::Ref<ScanBehaviourBase> self(this);
  controller->DownloadDino<DinosaurBase>(
      dino, std::move(onSuccess),
      [self] {
        if (auto* s = self.get()) s->GoBack();
      },
      false);
}

}  // namespace ca::zepho
