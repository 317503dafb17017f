/*
 * Answers permission checks and runs system requests through Android's runtime permissions. Each
 * type maps to a list of Android names, and both the check and the request work on the whole list.
 * Request ends at once for a record already Denied; otherwise it hands the names to the system
 * with handlers that lead to PermissionCallback. That method counts the results, writes the
 * outcome into the shared record and completes the request.
 */
#include "framework/mobile/permissions_android.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/device/android.h"
#include "platform/device/device.h"

namespace ca::zepho::mobile {
namespace {

constexpr int FIRST_API_WITH_NEARBY_DEVICES_PERMISSIONS = 31;

using engine::android::RuntimePermissions;

}  // namespace

const std::vector<std::string> PermissionsAndroid::CAMERA_PERMISSIOM = {"android.permission.CAMERA"};
const std::vector<std::string> PermissionsAndroid::FINE_LOCATION_PERMISSIOM = {
    "android.permission.ACCESS_FINE_LOCATION"};
const std::vector<std::string> PermissionsAndroid::EXTERNAL_STORAGE_WRITE_PERMISSIOM = {
    "android.permission.WRITE_EXTERNAL_STORAGE"};
const std::vector<std::string> PermissionsAndroid::MICROPHONE_PERMISSIOM = {"android.permission.RECORD_AUDIO"};
const std::vector<std::string> PermissionsAndroid::API31_AND_ABOVE_BLE_PERMISSION = {
    "android.permission.BLUETOOTH_SCAN", "android.permission.BLUETOOTH_CONNECT"};
const std::vector<std::string> PermissionsAndroid::API30_AND_BELOW_BLE_PERMISSION = {
    "android.permission.BLUETOOTH", "android.permission.BLUETOOTH_ADMIN", "android.permission.ACCESS_FINE_LOCATION"};
const std::vector<std::string> PermissionsAndroid::PUSH_NOTIFICATION_PERMISSION = {
    "android.permission.POST_NOTIFICATIONS"};

bool PermissionsAndroid::IsPermissionAuthorizedNative(const Permissions::DevicePermission& permission) {
  const auto& names = GetAndroidPermissionString(permission._Type());
  // One missing name makes the whole type ungranted: BLUETOOTH_SCAN without BLUETOOTH_CONNECT
  // gives false.
  return std::all_of(names.begin(), names.end(), [](const std::string& n) { return RuntimePermissions::IsGranted(n); });
}

Permissions::Status PermissionsAndroid::GetStatus(Permissions::DevicePermission& permission) {
  if (IsPermissionAuthorizedNative(permission)) permission.SetNewStatus(Permissions::Status::Granted);
  // Without a system grant the cached status stands; the check above yields only yes or no, so the
  // record is what tells Undetermined from Denied.
  return permission._Status();
}

const std::vector<std::string>& PermissionsAndroid::GetAndroidPermissionString(Permissions::Type type) {
  switch (type) {
    case Permissions::Type::Camera:
      return CAMERA_PERMISSIOM;
    case Permissions::Type::Storage:
      return EXTERNAL_STORAGE_WRITE_PERMISSIOM;
    case Permissions::Type::Microphone:
      return MICROPHONE_PERMISSIOM;
    // Level 30 gives three names, fine location among them; level 31 gives two.
    case Permissions::Type::Bluetooth:
      return engine::device::Device::androidApiLevel() >= FIRST_API_WITH_NEARBY_DEVICES_PERMISSIONS
                 ? API31_AND_ABOVE_BLE_PERMISSION
                 : API30_AND_BELOW_BLE_PERMISSION;
    case Permissions::Type::PushNotification:
      return PUSH_NOTIFICATION_PERMISSION;
  }
  throw std::invalid_argument(
      fmt::format("permissions: no Android permission for type {}", static_cast<std::int32_t>(type)));
}

void PermissionsAndroid::Request(std::shared_ptr<Permissions::PermissionRequest> request) {
  const Permissions::DevicePermission& record = *request->_Permission();
  if (record._Status() == Permissions::Status::Denied) {
    // The request completes without waiting for the user to come back from the settings page; a
    // permission allowed there is picked up by a later GetStatus.
    if (request->_OpenSettings()) OpenSettings();
    request->Complete();
    return;
  }
  const auto& names = GetAndroidPermissionString(record._Type());
  // Each handler holds the request by shared pointer, so it stays alive while results are pending.
  auto resultOf = [request](Permissions::Status status) {
    return [request, status](const std::string& name) { PermissionCallback(name, request, status); };
  };
  engine::android::PermissionResultHandlers handlers;
  handlers.onGranted = resultOf(Permissions::Status::Granted);
  handlers.onDenied = resultOf(Permissions::Status::Denied);
  handlers.onDeniedAndDontAskAgain = resultOf(Permissions::Status::Denied);
  // Set before the system is asked, so that no result is weighed against a count of 0.
  request->SetNeededCallbacks(static_cast<int>(names.size()));
  RuntimePermissions::Request(names, std::move(handlers));
}

void PermissionsAndroid::OpenSettings() {
  engine::android::Activity& activity = engine::android::Android::currentActivity();
  engine::android::Intent intent;
  intent.action = APPLICATION_DETAILS_SETTINGS;
  // An opaque address of the scheme and the package name; package names hold only
  // letters, digits, '_' and '.', none of which needs escaping.
  intent.data = fmt::format("{}:{}", PACKAGE_SCHEME, activity.getPackageName());
  intent.categories.push_back(CATEGORY_DEFAULT);
  intent.flags = FLAG_ACTIVITY_NEW_TASK;
  activity.startActivity(intent);
}

void PermissionsAndroid::PermissionCallback(const std::string& /*obj*/,
                                            const std::shared_ptr<Permissions::PermissionRequest>& request,
                                            Permissions::Status status) {
  // With two names, a first grant counts 1 of 2 and returns; the second makes 2 of 2 and completes
  // as Granted. If the first is refused, the request completes as Denied, and a later grant stops
  // at the completed check, so it can't overwrite the refusal or run the completion again.
  request->IncrementsCallbackAmount();
  if (request->_HasCompleted()) return;
  // A grant counts only once every name is granted; a refusal ends the request at once.
  if (status == Permissions::Status::Granted && !request->AreAllCallbacksReceived()) return;
  // Stored before completing, so the completion finds the new status in the record.
  request->_Permission()->SetNewStatus(status);
  request->Complete();
}

}  // namespace ca::zepho::mobile
