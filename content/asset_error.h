#pragma once
// A failure window of the download flow that can send the user to the system's Wi-Fi or
// application-management settings; coming back to the app then retries by itself.
#include "content/asset_input.h"

namespace ca::zepho::assets {

class AssetError : public AssetInput {
 public:
  void OpenWifi();
  void OpenStorage();
  void OnApplicationFocus(bool focused) override;

  bool retryOnFocus() const { return _retryOnFocus; }

 private:
  bool _retryOnFocus = false;
};

}  // namespace ca::zepho::assets
