#pragma once
// Opens Android system settings screens. Failures (no activity, no screen for the action)
// are swallowed: nothing opens and the caller goes on.
#include <string>

namespace ca::zepho::mobile {

class NativeUrlWrapper {
 public:
  static constexpr const char* SETTINGS_INTENT_STRING = "android.settings.MANAGE_APPLICATIONS_SETTINGS";
  static constexpr const char* WIFI_INTENT_STRING = "android.settings.WIFI_SETTINGS";
  static constexpr const char* CAST_INTENT_STRING = "android.settings.CAST_SETTINGS";
  static constexpr const char* BLE_INTENT_STRING = "android.settings.BLUETOOTH_SETTINGS";

  // Starts the settings screen whose intent action is given.
  static void OpenAppSetting(const std::string& androidSettingsstring);
  static void OpenStorage();
  static void OpenWifi();
  static void OpenCast();
  static void OpenBluetooth();
};

}  // namespace ca::zepho::mobile
