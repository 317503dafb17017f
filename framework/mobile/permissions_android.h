#pragma once
// The Android requester: a type is granted when every Android permission name it stands
// for is granted. A request asks for all of a type's names at once; one refusal ends it as
// Denied, and it ends as Granted only once every name has been granted. A type recorded as
// Denied is not asked again (the system would not show its dialog once the user chose not
// to be asked); the app's page in the system settings is where the user can still allow it.
#include <memory>
#include <string>
#include <vector>

#include "framework/mobile/permissions_requester.h"

namespace ca::zepho::mobile {

class PermissionsAndroid : public IPermissionsRequester {
 public:
  static const std::vector<std::string> CAMERA_PERMISSIOM;
  static const std::vector<std::string> FINE_LOCATION_PERMISSIOM;
  static const std::vector<std::string> EXTERNAL_STORAGE_WRITE_PERMISSIOM;
  static const std::vector<std::string> MICROPHONE_PERMISSIOM;
  static const std::vector<std::string> API31_AND_ABOVE_BLE_PERMISSION;
  static const std::vector<std::string> API30_AND_BELOW_BLE_PERMISSION;
  static const std::vector<std::string> PUSH_NOTIFICATION_PERMISSION;

  static constexpr const char* APPLICATION_DETAILS_SETTINGS = "android.settings.APPLICATION_DETAILS_SETTINGS";
  static constexpr const char* CATEGORY_DEFAULT = "android.intent.category.DEFAULT";
  static constexpr const char* PACKAGE_SCHEME = "package";
  static constexpr int FLAG_ACTIVITY_NEW_TASK = 268435456;

  bool IsPermissionAuthorizedNative(const Permissions::DevicePermission& permission) override;
  // Records Granted when the system confirms it; never changes the record otherwise.
  Permissions::Status GetStatus(Permissions::DevicePermission& permission) override;
  void Request(std::shared_ptr<Permissions::PermissionRequest> request) override;

  // The type's Android names; Bluetooth's depend on the API level of the moment.
  static const std::vector<std::string>& GetAndroidPermissionString(Permissions::Type type);
  // Opens the app's page in the system settings. A failing platform call is passed on.
  static void OpenSettings();
  // One platform result for `request`; `obj` is the Android name it concerns.
  static void PermissionCallback(const std::string& obj, const std::shared_ptr<Permissions::PermissionRequest>& request,
                                 Permissions::Status status);
};

}  // namespace ca::zepho::mobile
