#pragma once
// The download windows as window templates, registered under their addresses, and the
// download controller wired to them.
//
// Every template lives on the Popup layer (the controller's success close relies on it),
// fades in and out, and dims what lies below. Object names inside a template are the
// names below, so a test or the app host can tap them:
//   AssetConfirm, AssetMobileData, AssetStorage: "Title", "Size", "Accept", "Decline"
//   AssetNoInternet: "Title", "Retry", "Wifi", "Close"
//   AssetError: "Title", "Retry", "Close"
//   AssetErrorWifi: "Title", "Retry", "Wifi", "UseMobileData", "Close"
//   AssetCancelled: "Title", "Ok"
//   AssetDownload: "Title", "Progress/Size", "Progress/Percent", "Progress/Bar", "Cancel"
// Texts are localisation terms; the unit after every size is the term "_MB".
#include "content/assets_controller.h"
#include "framework/ui/window_reference.h"

namespace ca::zepho::assets {

struct DownloadWindowAddresses {
  static constexpr const char* CONFIRMATION = "5f0c9d3a7b2e4c61a8d4e9f1b3c7a201";
  static constexpr const char* MOBILE_DATA_WARNING = "5f0c9d3a7b2e4c61a8d4e9f1b3c7a202";
  static constexpr const char* STORAGE = "5f0c9d3a7b2e4c61a8d4e9f1b3c7a203";
  static constexpr const char* DOWNLOAD = "5f0c9d3a7b2e4c61a8d4e9f1b3c7a204";
  static constexpr const char* NO_INTERNET = "5f0c9d3a7b2e4c61a8d4e9f1b3c7a205";
  static constexpr const char* GENERIC_ERROR = "5f0c9d3a7b2e4c61a8d4e9f1b3c7a206";
  static constexpr const char* CANCELLATION = "5f0c9d3a7b2e4c61a8d4e9f1b3c7a207";
  // The no-network window that can also allow carrier data for the run (not used by the
  // controller itself).
  static constexpr const char* ERROR_WIFI = "5f0c9d3a7b2e4c61a8d4e9f1b3c7a208";
};

// The localisation terms the templates use.
struct DownloadWindowTerms {
  static constexpr const char* UNIT = "_MB";
  static constexpr const char* CONFIRM_TITLE = "Download/Confirm/Title";
  static constexpr const char* CONFIRM_SIZE = "Download/Confirm/Size";
  static constexpr const char* MOBILE_DATA_TITLE = "Download/MobileData/Title";
  static constexpr const char* MOBILE_DATA_SIZE = "Download/MobileData/Size";
  static constexpr const char* STORAGE_TITLE = "Download/Storage/Title";
  static constexpr const char* STORAGE_SIZE = "Download/Storage/Size";
  static constexpr const char* NO_INTERNET_TITLE = "Download/NoInternet/Title";
  static constexpr const char* ERROR_TITLE = "Download/Error/Title";
  static constexpr const char* CANCELLED_TITLE = "Download/Cancelled/Title";
  static constexpr const char* PROGRESS_TITLE = "Download/Progress/Title";
  static constexpr const char* ACCEPT = "Download/Button/Accept";
  static constexpr const char* DECLINE = "Download/Button/Decline";
  static constexpr const char* RETRY = "Download/Button/Retry";
  static constexpr const char* CLOSE = "Download/Button/Close";
  static constexpr const char* WIFI = "Download/Button/Wifi";
  static constexpr const char* USE_MOBILE_DATA = "Download/Button/UseMobileData";
  static constexpr const char* OK = "Download/Button/Ok";
  static constexpr const char* CANCEL = "Download/Button/Cancel";
};

// Registers every download window template (again after an engine reset).
void RegisterDownloadWindowTemplates();

// The app's settings of the flow: the templates above, no confirmation before a download,
// the carrier-data warning above the default threshold, and the storage test on failure.
void ConfigureDownloadWindows(AssetsControllerBase& controller);

// The persistent object "AssetsControllers" with its holder and a configured controller.
// When one already lives, the new object removes itself and the live controller is given.
AssetsController* CreateAssetsControllers();

}  // namespace ca::zepho::assets
