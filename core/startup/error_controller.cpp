/*
 * Turns a start-up failure into one popup, and that popup's retry into a restart. The failure
 * entries meet in BootstrapFailed, which marks the controller busy and holds back the start-up
 * routine; the retries meet in Retry, which lifts the busy mark, restarts, resets the start-up
 * window and closes the OverLoading layer.
 */
#include "core/startup/error_controller.h"

#include "backend/appcms/vobo_cms.h"
#include "core/startup/bootstrap.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/device/device.h"
#include "screens/bootstrap/bootstrap_ui.h"

namespace ca::zepho {

bool ErrorController::Reachable() {
  return engine::device::Device::internetReachability() != engine::device::NetworkReachability::NotReachable;
}

void ErrorController::OnSizeError() { BootstrapFailed(_noSpace); }

void ErrorController::OnCmsError() { BootstrapFailed(Reachable() ? _CMSFailed : _noInternet); }

void ErrorController::OnDownloadFailed() {
  // Set before the popup opens, since DownloadOrLoadError reads it in its Start to choose the
  // text.
  _downloadError = true;
  BootstrapFailed(Reachable() ? _downloadOrLoadFailed : _noInternet);
}

void ErrorController::OnLoadFailed() {
  _downloadError = false;
  BootstrapFailed(Reachable() ? _downloadOrLoadFailed : _noInternet);
}

void ErrorController::BootstrapFailed(const ui::WindowPrefab* errorWindow) {
  if (_isBusy) return;
  _isBusy = true;
  // Until the retry, a late completion of the fetch that failed must not start the routine
  // behind the popup.
  if (auto* bootstrap = _bootstrap.get()) bootstrap->SetBootstrapError(true);
  ui::UI::OpenFromPrefab(errorWindow, {}, {}, true, true);
  if (auto* window = ui::UI::GetWindow<ui::BootstrapUI>()) window->OnBootstrapStepFailed();
}

template <typename F>
void ErrorController::Retry(F restart) {
  // Cleared before the restart: SizeCheck can fail again within this very call, and
  // BootstrapFailed would drop that failure while busy.
  _isBusy = false;
  if (auto* bootstrap = _bootstrap.get()) restart(*bootstrap);
  if (auto* window = ui::UI::GetWindow<ui::BootstrapUI>()) window->Restart();
  ui::UI::Close(ui::WindowLayers::OverLoading);
}

void ErrorController::Restart() {
  Retry([](Bootstrap& bootstrap) { bootstrap.Restart(); });
}

void ErrorController::NoSpaceRestart() {
  Retry([](Bootstrap& bootstrap) {
    // Bootstrap::Restart clears this flag itself but SizeCheck does not; left set,
    // StartBootstrapProcess would return without starting the routine.
    bootstrap.SetBootstrapError(false);
    bootstrap.SizeCheck();
  });
}

void ErrorController::CMSRestart() {
  VoboCMS::DeleteDirectories();
  Restart();
}

}  // namespace ca::zepho
