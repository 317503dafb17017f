#include "scan/scan_game.h"

#include <any>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/paddock_opening.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "scan/scan_window_game.h"
#include "screens/windows/instructions_window.h"

namespace ca::zepho {

using ui::UI;
using ui::WindowHandlePtr;

void ScanGame::SetDino(DinosaurBase* dino) {
  if (auto* instructions = UI::GetWindow<ui::InstructionsWindow>()) UI::Close(instructions);
  if (auto* animation = _scanAnimation.get()) animation->ToggleScanAnimation();
  StartCoroutine(DelayBeforeLoadingDino(dino));
}

engine::Routine ScanGame::DelayBeforeLoadingDino(DinosaurBase* dino) {
  engine::Ref<DinosaurBase> target(dino);
  // Inside a game the unlock comes before the animation's wait.
  DinosaurDatabase::SetUnlocked(dino);
  if (auto* window = UI::GetWindow<ScanWindowGame>()) window->HideButton();
  engine::WaitForSeconds animation(AnimationTime(_scanAnimation));
  co_await animation;
  if (!target) co_return;

  if (dynamic_cast<DinosaurEmberfall*>(target.get()) && !_isSoundScapeGame) {
    engine::Routine back = LoadingThenSetup();
    co_await back;
    if (auto* scan = _scan.get()) scan->SetActive(false);
    co_return;
  }
  engine::Ref<ScanGame> self(this);
  // A failed download goes back to the set-up: without a way out the view would stay with
  // its buttons hidden and detection off.
  DownloadDino(target.get(), [self](DinosaurBase* downloaded) {
    if (auto* s = self.get()) s->StartCoroutine(s->OnDinoDownloaded(downloaded));
  });
}

engine::Routine ScanGame::OnDinoDownloaded(DinosaurBase* dino) {
  engine::Ref<DinosaurBase> target(dino);
  WindowHandlePtr loading = UI::Open(_loading, {}, {}, true, false);
  co_await loading;
  mobile::DeviceOrientation::Lock(mobile::Orientation::Portrait, false);
  // The shell leaves the section to this flow rather than pressing its button again.
  WindowHandlePtr hud = UI::Open(_mainHUD, std::any(true), {}, true, false);
  co_await hud;
  if (auto* d = target.get()) PaddockOpening::OpenPaddockFromGame(d);
}

void ScanGame::GoBack() {
  _working = true;
  StartCoroutine(BackRoutine());
}

engine::Routine ScanGame::BackRoutine() {
  engine::Routine back = LoadingThenSetup();
  co_await back;
}

engine::Routine ScanGame::LoadingThenSetup() {
  WindowHandlePtr loading = UI::Open(_loading, {}, {}, true, false);
  co_await loading;
  WindowHandlePtr setup = UI::Open(_setup, std::any(false), {}, true, false);
  co_await setup;
}

}  // namespace ca::zepho
