#include "video/manage_internet_error.h"

#include "content/assets_controller.h"
#include "framework/ui/ui.h"
#include "platform/device/device.h"

namespace ca::zepho {

using engine::device::Device;
using engine::device::NetworkReachability;

void ManageInternetError::ManageErrorCases() {
  switch (Device::internetReachability()) {
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      if (_onComplete) _onComplete();
      return;
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      if (assets::AssetsController::_isLTEDownloadAllowed) {
        if (_onComplete) _onComplete();
        return;
      }
      NoInternet();
      if (_mobileDataWindow.RuntimeKeyIsValid()) {
        ui::Action confirm = [self = engine::Ref<ManageInternetError>(this)] {
          if (self) self->LTE();
        };
        ui::UI::Open(_mobileDataWindow, std::any(confirm));
      }
      return;
    case NetworkReachability::NotReachable:
      NoInternet();
      if (!_retrying.IsRunning()) _retrying = StartCoroutine(RetryRoutine());
      return;
  }
}

void ManageInternetError::LTE() {
  assets::AssetsController::_isLTEDownloadAllowed = true;
  ManageErrorCases();
}

void ManageInternetError::NoInternet() {
  Action once = std::move(_onNoInternet);
  _onNoInternet = nullptr;
  if (once) once();
}

engine::Routine ManageInternetError::RetryRoutine() {
  while (Device::internetReachability() == NetworkReachability::NotReachable)
    co_await engine::WaitForSecondsRealtime(RETRY_DELAY);
  ManageErrorCases();
}

}  // namespace ca::zepho
