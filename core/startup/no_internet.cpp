/*
 * Opens the Wi-Fi settings or passes a retry to the scene's live ErrorController; without one, the
 * retry does nothing.
 */
#include "core/startup/no_internet.h"

#include "core/startup/error_controller.h"
#include "core/startup/startup_popups_find.h"
#include "framework/mobile/native_url_wrapper.h"

namespace ca::zepho {

void NoInternet::OpenWifiSetting() { mobile::NativeUrlWrapper::OpenWifi(); }

void NoInternet::Retry() {
  if (auto* controller = FindStartupComponent<ErrorController>()) controller->Restart();
}

}  // namespace ca::zepho
