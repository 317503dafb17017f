#include "framework/mobile/device_permission.h"

#include <string>

#include "framework/mobile/permissions_requester.h"
#include "platform/engine/prefs.h"

namespace ca::zepho::mobile {

Permissions::DevicePermission::DevicePermission(Type type) : _type(type) { SetNewStatus(GetStatus()); }

Permissions::Status Permissions::DevicePermission::GetStatus() const {
  if (_type == Type::Storage && !IsStoragePermissionRequired()) return Status::Granted;
  const int stored = engine::PlayerPrefs::GetInt(std::string(KeyOf(_type)), static_cast<int>(Status::Undetermined));
  if (_requester().IsPermissionAuthorizedNative(*this)) return Status::Granted;
  // A refusal is remembered; a remembered grant is not, since the user may have taken it
  // back in the system settings since.
  return stored == static_cast<int>(Status::Denied) ? Status::Denied : Status::Undetermined;
}

void Permissions::DevicePermission::SetNewStatus(Status status) {
  _status = status;
  engine::PlayerPrefs::SetInt(std::string(KeyOf(_type)), static_cast<int>(status));
}

}  // namespace ca::zepho::mobile
