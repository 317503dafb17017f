#pragma once
// The window templates of the start-up popups, built in code: the four error popups and the
// two warnings, all on the OverLoading layer. Each root carries a plain window, its popup
// component, a text element and one button per operation, named after the operation.
#include "framework/ui/window_prefab.h"

namespace ca::zepho {

struct StartupTemplates {
  static constexpr const char* NO_SPACE = "NoSpaceBootstrap";
  static constexpr const char* CMS_FAILED = "FetchCMSError";
  static constexpr const char* DOWNLOAD_OR_LOAD_FAILED = "DownloadOrLoadError";
  static constexpr const char* NO_INTERNET = "NoInternet";
  static constexpr const char* AR_WARNING = "ARWarning";
  static constexpr const char* WIFI_WARNING = "WifiWarning";

  // Localisation terms of the popups' texts.
  static constexpr const char* TERM_NO_SPACE = "Bootstrap/NoSpace";
  static constexpr const char* TERM_DOWNLOAD_ERROR = "Bootstrap/DownloadError";
  static constexpr const char* TERM_LOAD_ERROR = "Bootstrap/LoadError";
  static constexpr const char* TERM_WIFI_WARNING = "Bootstrap/WifiWarning";
  static constexpr const char* TERM_MB = "_MB";

  static const ui::WindowPrefab& NoSpace();
  static const ui::WindowPrefab& CMSFailed();
  static const ui::WindowPrefab& DownloadOrLoadFailed();
  static const ui::WindowPrefab& NoInternetPopup();
  static const ui::WindowPrefab& ARWarningPopup();
  static const ui::WindowPrefab& WifiWarningPopup();
};

}  // namespace ca::zepho
