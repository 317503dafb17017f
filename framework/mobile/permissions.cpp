/*
 * Decides whether a permission request is answered at once, goes through the app's pre-prompt or
 * goes straight on to the system. The state is one struct built on first use, holding the records,
 * the pre-prompt and the platform requester, which reads and updates the records. Request finds
 * the record, settles the cases that need no asking and then gives the request away; AcceptRequest
 * or DenyRequest moves it on from there. Verify puts the same record through the requester without
 * asking the user.
 */
#include "framework/mobile/permissions.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "framework/kit/service_state.h"
#include "framework/mobile/permissions_android.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"

namespace ca::zepho::mobile {
namespace {

constexpr int FIRST_API_WITHOUT_STORAGE_PERMISSION = 29;
constexpr int LAST_API_WITHOUT_NOTIFICATION_PERMISSION = 32;

struct PermissionsState {
  bool initialized = false;
  std::vector<std::shared_ptr<Permissions::DevicePermission>> devicePermissions;
  Permissions::InAppPermissionRequest inAppPermissionRequest;
  std::unique_ptr<IPermissionsRequester> requester;
};

// Gives the state without building it, so ResetForTests can clear it and leave the rebuild to the
// next S().
PermissionsState& Raw() { return ServiceState<PermissionsState>(&Permissions::ResetForTests); }

PermissionsState& S() {
  PermissionsState& s = Raw();
  if (!s.initialized) {
    // Marked first: building a record reads the requester back through this state.
    s.initialized = true;
    // Must come before the records, since building a record reads the requester.
    s.requester = std::make_unique<PermissionsAndroid>();
    for (Permissions::Type type : Permissions::ALL_TYPES)
      s.devicePermissions.push_back(std::make_shared<Permissions::DevicePermission>(type));
  }
  return s;
}

[[noreturn]] void ThrowUnknownType(Permissions::Type type) {
  throw std::invalid_argument(fmt::format("permissions: no permission type {}", static_cast<std::int32_t>(type)));
}

}  // namespace

void Permissions::MakeInAppPermissionRequest(InAppPermissionRequest onPermissionRequest) {
  S().inAppPermissionRequest = std::move(onPermissionRequest);
}

Permissions::Status Permissions::Verify(Type type) { return _requester().GetStatus(*RecordOf(type)); }

bool Permissions::IsGranted(Type type) { return Verify(type) == Status::Granted; }

void Permissions::Request(Type type, OnCompleted onCompleted, bool openSettingsAutomaticallyIfNeeded) {
  std::shared_ptr<DevicePermission> record = RecordOf(type);
  // The callback is copied into the request and also kept here, because endAtOnce calls it
  // directly, without going through the request.
  auto request = PermissionRequest::Create(record, onCompleted, openSettingsAutomaticallyIfNeeded);
  // The answers known without asking end the request here, before anyone is asked: the
  // request is not marked completed and keeps its undetermined answer.
  auto endAtOnce = [&] {
    if (onCompleted) onCompleted(*request);
  };

  if (type == Type::Storage && !IsStoragePermissionRequired()) {
    record->SetNewStatus(Status::Granted);
    endAtOnce();
    return;
  }
  if (type == Type::PushNotification && !IsNotificationPermissionRequired()) {
    record->SetNewStatus(Status::Granted);
    endAtOnce();
    return;
  }
  // Only marks the record: the status check below still runs and can turn it to Granted.
  if (type == Type::Bluetooth && engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
    record->SetNewStatus(Status::Denied);

  // Asks the requester afresh, so a permission allowed in the system settings since the last
  // request ends here without a prompt.
  if (_requester().GetStatus(*record) == Status::Granted) {
    endAtOnce();
    return;
  }
  // A copy: the pre-prompt may install another one while it runs.
  InAppPermissionRequest prePrompt = S().inAppPermissionRequest;
  if (prePrompt) {
    // Ownership passes to the pre-prompt, so Request may return before there is an outcome.
    prePrompt(std::move(request));
    return;
  }
  request->AcceptRequest();
}

bool Permissions::IsStoragePermissionRequired() {
  // Level 28 still needs asking, level 29 does not.
  return engine::device::Device::androidApiLevel() < FIRST_API_WITHOUT_STORAGE_PERMISSION;
}

bool Permissions::IsNotificationPermissionRequired() {
  // Level 32 needs no asking, level 33 does.
  return engine::device::Device::androidApiLevel() > LAST_API_WITHOUT_NOTIFICATION_PERMISSION;
}

std::string_view Permissions::KeyOf(Type type) {
  switch (type) {
    case Type::Camera:
      return "Camera";
    case Type::Storage:
      return "Storage";
    case Type::Microphone:
      return "Microphone";
    case Type::Bluetooth:
      return "Bluetooth";
    case Type::PushNotification:
      return "PushNotification";
  }
  // Reached only by a number cast to Type that matches no enumerator, such as 1.
  ThrowUnknownType(type);
}

const std::vector<std::shared_ptr<Permissions::DevicePermission>>& Permissions::_devicePermissions() {
  return S().devicePermissions;
}

const Permissions::InAppPermissionRequest& Permissions::_inAppPermissionRequest() { return S().inAppPermissionRequest; }

IPermissionsRequester& Permissions::_requester() { return *S().requester; }

std::shared_ptr<Permissions::DevicePermission> Permissions::RecordOf(Type type) {
  // By type, not by position: the values have a gap, so a value is no index into the list.
  const auto& records = S().devicePermissions;
  auto it = std::find_if(records.begin(), records.end(), [type](const auto& r) { return r->_Type() == type; });
  if (it == records.end()) ThrowUnknownType(type);
  return *it;
}

// Destroys the requester and drops the records, so a reference from _requester() must not be kept
// across this call.
void Permissions::ResetForTests() { Raw() = PermissionsState{}; }

}  // namespace ca::zepho::mobile
