#pragma once
// One request for a permission, from Permissions::Request to its completion. Whoever
// holds it owns it: the pre-prompt while it decides, then the platform's pending results.
#include <memory>

#include "framework/mobile/permissions.h"

namespace ca::zepho::mobile {

class Permissions::PermissionRequest : public std::enable_shared_from_this<Permissions::PermissionRequest> {
 public:
  // The user's answer to the pre-prompt.
  enum class Answers : std::int32_t { Undetermined = -1, Denied = 0, Accepted = 1 };

  static std::shared_ptr<PermissionRequest> Create(std::shared_ptr<DevicePermission> permission,
                                                   OnCompleted onCompleted, bool openSettings);

  // The user agreed to be asked: hands the request to the system.
  void AcceptRequest();
  // The user declined in the pre-prompt: the request completes without asking the system.
  void DenyRequest();
  // Ends the request: refreshes the record's status and runs the completion.
  void Complete();

  // The platform results this request waits for.
  void SetNeededCallbacks(int count);
  void IncrementsCallbackAmount();
  bool AreAllCallbacksReceived() const;

  Type _type() const;
  // The record's cached status, as of now.
  Status _status() const;
  const std::shared_ptr<DevicePermission>& _Permission() const { return _permission; }
  bool _OpenSettings() const { return _openSettings; }
  Answers _Answer() const { return _answer; }
  bool _HasCompleted() const { return _hasCompleted; }
  int _NeededCallbacks() const { return _neededCallbacks; }
  int _ObtainedCallbacks() const { return _obtainedCallbacks; }

 private:
  PermissionRequest(std::shared_ptr<DevicePermission> permission, OnCompleted onCompleted, bool openSettings);

  std::shared_ptr<DevicePermission> _permission;
  bool _openSettings;
  Answers _answer = Answers::Undetermined;
  bool _hasCompleted = false;
  int _neededCallbacks = 0;
  int _obtainedCallbacks = 0;
  OnCompleted _onCompleted;
};

}  // namespace ca::zepho::mobile
