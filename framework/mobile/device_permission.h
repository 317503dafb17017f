#pragma once
// The record of one permission type: its cached status, mirrored in the preferences store.
#include "framework/mobile/permissions.h"

namespace ca::zepho::mobile {

class Permissions::DevicePermission {
 public:
  // Reads the status at once (see GetStatus) and records it, so the key is written.
  explicit DevicePermission(Type type);

  // The status from the store and the system: Granted when the system confirms it (or,
  // for storage, when the API level needs no asking); else Denied when Denied was
  // recorded, else Undetermined. A recorded grant the system no longer confirms (the user
  // revoked it) is not trusted.
  Status GetStatus() const;
  // Caches the status and writes it under the type's key.
  void SetNewStatus(Status status);

  Type _Type() const { return _type; }
  Status _Status() const { return _status; }

 private:
  Type _type;
  Status _status = Status::Undetermined;
};

}  // namespace ca::zepho::mobile
