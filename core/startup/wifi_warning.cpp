/*
 * Shows the preload size and moves start-up on to the AR warning, which Bootstrap opens. Accepting
 * first records the permission in a static flag of AssetsController, so it outlasts this popup.
 */
#include "core/startup/wifi_warning.h"

#include "content/assets_controller.h"
#include "content/display_format.h"
#include "content/size_format.h"
#include "core/preload/addressables_preloader.h"
#include "core/startup/bootstrap.h"
#include "core/startup/startup_popups_find.h"
#include "framework/mobile/native_url_wrapper.h"

namespace ca::zepho {

namespace {
void OpenARWarning() {
  if (auto* bootstrap = FindStartupComponent<Bootstrap>()) bootstrap->OpenARWarning();
}
}  // namespace

void WifiWarning::Start() {
  // Without a preloader the default-constructed size is shown.
  addressables::CompactFormat size;
  if (auto* preloader = FindStartupComponent<AddressablesPreloader>()) size = preloader->GetPreLoadSize();
  if (auto* text = _size.get())
    text->SetText(assets::DisplayFormat::FillPlaceholder(_sizeStr.ToString(), size.ToString()));
}

void WifiWarning::OnApplicationFocus(bool focused) {
  if (focused) OpenARWarning();
}

void WifiWarning::Accept() {
  assets::AssetsController::_isLTEDownloadAllowed = true;
  OpenARWarning();
}

void WifiWarning::Decline() { OpenARWarning(); }

// Does not go on by itself: OnApplicationFocus does that when the user returns to the app.
void WifiWarning::GoToSetting() { mobile::NativeUrlWrapper::OpenWifi(); }

}  // namespace ca::zepho
