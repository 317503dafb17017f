/*
 * Carries a scanned dinosaur from the marker to its paddock in the home view. SetDino blocks the
 * menu, starts the animation and sets the browse list, then leaves the rest to a coroutine. That
 * coroutine waits out the animation, unlocks the dinosaur and requests the download, whose success
 * opens the paddock. GoBack is the way out when start-up or download fails.
 */
#include "scan/scan_home.h"

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "core/selection/dino_selection.h"
#include "core/selection/paddock_opening.h"
#include "core/startup/main.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "scan/scan_window.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

using ui::UI;
using ui::WindowLayers;

namespace {

// The list the dinosaur card steps through from a scanned dinosaur.
std::vector<DinosaurBase*> BrowseListOf(DinosaurBase* dino) {
  // Checked before the series, so a DinosaurUpdated browses the whole updated list even if it also
  // has a series. With neither, the list holds just the scanned dinosaur.
  if (dynamic_cast<DinosaurUpdated*>(dino)) return DinosaurDatabase::_allUpdatedDinos;
  if (Serie* serie = dino->_serie()) return serie->_dinosaurs2();
  return {dino};
}

}  // namespace

void ScanHome::SetDino(DinosaurBase* dino) {
  ui::MenuHUD::Block();
  UI::Close(WindowLayers::Popup);
  _working = true;
  if (auto* animation = _scanAnimation.get()) animation->ToggleScanAnimation();
  if (auto* selection = DinoSelection::Instance()) selection->SetDinoList(BrowseListOf(dino));
  if (auto* window = UI::GetWindow<ScanWindow>()) window->DisableVumarkTargetImage();
  StartCoroutine(DelayBeforeLoadingDino(dino));
}

engine::Routine ScanHome::DelayBeforeLoadingDino(DinosaurBase* dino) {
  // The raw pointer is not used after the wait; the Ref is tested again, and a dinosaur that is
  // gone is neither unlocked nor opened.
  engine::Ref<DinosaurBase> target(dino);
  engine::WaitForSeconds animation(AnimationTime(_scanAnimation));
  co_await animation;
  if (!target) co_return;
  DinosaurDatabase::SetUnlocked(target.get());

  // The callback captures nothing from this view, so opening the paddock does not depend on the
  // view still existing.
  DownloadDino(target.get(), [](DinosaurBase* downloaded) { PaddockOpening::OpenPaddock(downloaded, true); });
  // Without waiting for the download:
  mobile::DeviceOrientation::Lock(mobile::Orientation::Portrait, false);
  if (ui::Window* hud = UI::GetWindow(WindowLayers::HUD)) hud->Show();
}

void ScanHome::GoBack() {
  // Keeps markers ignored while the view is leaving.
  _working = true;
  if (auto* animation = _scanAnimation.get()) animation->Stop();
  if (auto* hud = UI::GetWindow<ui::MenuHUD>()) hud->ClickBtn(ui::MenuHUD::HUDButton::Home);
}

}  // namespace ca::zepho
