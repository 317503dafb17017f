#pragma once
// The platform side of Permissions: what the system says of a permission, and the
// system request.
#include <memory>

#include "framework/mobile/permissions.h"

namespace ca::zepho::mobile {

class IPermissionsRequester {
 public:
  virtual ~IPermissionsRequester() = default;
  // True when the system reports the type granted.
  virtual bool IsPermissionAuthorizedNative(const Permissions::DevicePermission& permission) = 0;
  // The record's status after taking in what the system reports.
  virtual Permissions::Status GetStatus(Permissions::DevicePermission& permission) = 0;
  // Asks the system; the request completes when the answer is known.
  virtual void Request(std::shared_ptr<Permissions::PermissionRequest> request) = 0;
};

}  // namespace ca::zepho::mobile
