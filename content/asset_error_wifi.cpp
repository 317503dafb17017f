/*
 * Sets a static controller flag, and by itself neither answers nor closes the window.
 */
#include "content/asset_error_wifi.h"

#include "content/assets_controller.h"

namespace ca::zepho::assets {

void AssetErrorWifi::AcceptLTE() { AssetsController::_isLTEDownloadAllowed = true; }

}  // namespace ca::zepho::assets
