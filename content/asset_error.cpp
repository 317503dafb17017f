/*
 * Opens a system settings screen and arms a retry that the next return of focus triggers; Retry
 * itself ignores a repeat once an answer is under way.
 */
#include "content/asset_error.h"

#include "framework/mobile/native_url_wrapper.h"

namespace ca::zepho::assets {

void AssetError::OpenWifi() {
  mobile::NativeUrlWrapper::OpenWifi();
  _retryOnFocus = true;
}

void AssetError::OpenStorage() {
  mobile::NativeUrlWrapper::OpenStorage();
  _retryOnFocus = true;
}

void AssetError::OnApplicationFocus(bool focused) {
  if (focused && _retryOnFocus) Retry();
}

}  // namespace ca::zepho::assets
