#include "framework/mobile/native_url_wrapper.h"

#include <exception>

#include "platform/device/android.h"

namespace ca::zepho::mobile {

void NativeUrlWrapper::OpenAppSetting(const std::string& androidSettingsstring) {
  try {
    engine::android::Intent intent;
    intent.action = androidSettingsstring;
    engine::android::Android::currentActivity().startActivity(intent);
  } catch (const std::exception&) {
    // A settings screen is a convenience: when the phone cannot show it, the user stays
    // where they are and the calling flow continues.
  }
}

void NativeUrlWrapper::OpenStorage() { OpenAppSetting(SETTINGS_INTENT_STRING); }
void NativeUrlWrapper::OpenWifi() { OpenAppSetting(WIFI_INTENT_STRING); }
void NativeUrlWrapper::OpenCast() { OpenAppSetting(CAST_INTENT_STRING); }
void NativeUrlWrapper::OpenBluetooth() { OpenAppSetting(BLE_INTENT_STRING); }

}  // namespace ca::zepho::mobile
