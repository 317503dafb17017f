#pragma once
// Android runtime permissions, asked for by the screens that need them (the camera for
// scanning and AR, storage for saving photos).
//
// One record per permission type keeps a cached status, also written to the preferences
// store under the type's name ("Camera", "Storage", "Microphone", "Bluetooth",
// "PushNotification"), so that a type the user refused stays refused between runs until
// the system reports it granted. The app may install a pre-prompt that runs before the
// system dialog; the system request itself goes to the platform requester.
//
// Created on first use, every key written then; lives for the whole run. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ca::zepho::mobile {

class IPermissionsRequester;

class Permissions {
 public:
  // No value 1: stored keys and callers use these numbers.
  enum class Type : std::int32_t { Camera = 0, Storage = 2, Microphone = 3, Bluetooth = 4, PushNotification = 5 };
  enum class Status : std::int32_t { Granted = 0, Undetermined = 1, Denied = 2 };

  class DevicePermission;
  class PermissionRequest;

  // The app's pre-prompt. It owns the request it is given and must end it with
  // AcceptRequest() or DenyRequest().
  using InAppPermissionRequest = std::function<void(std::shared_ptr<PermissionRequest>)>;
  // Runs when a request ends; reads the outcome from the request.
  using OnCompleted = std::function<void(PermissionRequest&)>;

  // Every type, in ascending order of value.
  static constexpr Type ALL_TYPES[] = {Type::Camera, Type::Storage, Type::Microphone, Type::Bluetooth,
                                       Type::PushNotification};

  // Installs the pre-prompt, replacing any earlier one.
  static void MakeInAppPermissionRequest(InAppPermissionRequest onPermissionRequest);

  // The type's status as the requester sees it now. A value outside Type throws
  // std::invalid_argument, as do the operations below.
  static Status Verify(Type type);
  static Status VerifyPermission(Type type) { return Verify(type); }
  static bool IsGranted(Type type);
  static bool HasPermission(Type type) { return IsGranted(type); }

  // Asks for the permission: at once when it needs no asking or is already granted,
  // otherwise through the pre-prompt (if installed) and the system dialog. `onCompleted`
  // (may be empty) runs once the request has an outcome. With
  // `openSettingsAutomaticallyIfNeeded`, a type already refused opens the app's page in
  // the system settings, where the user can still allow it.
  static void Request(Type type, OnCompleted onCompleted, bool openSettingsAutomaticallyIfNeeded);
  static void RequestPermission(Type type, OnCompleted onCompleted, bool openSettingsAutomaticallyIfNeeded) {
    Request(type, std::move(onCompleted), openSettingsAutomaticallyIfNeeded);
  }

  // Writing to shared storage needs asking only below API level 29.
  static bool IsStoragePermissionRequired();
  // Notifications need asking only above API level 32.
  static bool IsNotificationPermissionRequired();

  // The preference key of a type: its name.
  static std::string_view KeyOf(Type type);

  // The state, for the requester and for tests.
  static const std::vector<std::shared_ptr<DevicePermission>>& _devicePermissions();
  static const InAppPermissionRequest& _inAppPermissionRequest();
  static IPermissionsRequester& _requester();
  // The record of `type`, found by its type.
  static std::shared_ptr<DevicePermission> RecordOf(Type type);

  static void ResetForTests();
};

}  // namespace ca::zepho::mobile

#include "framework/mobile/device_permission.h"
#include "framework/mobile/permission_request.h"
