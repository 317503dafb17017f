/*
 * Carries one permission question from creation to its completion callback. Accepting hands the
 * request to the shared requester, while denying completes it on the spot without involving the
 * system prompt path. The callback counters hold how many replies are expected and how many have
 * come in.
 */
#include "framework/mobile/permission_request.h"

#include "framework/mobile/permissions_requester.h"

namespace ca::zepho::mobile {

using PermissionRequest = Permissions::PermissionRequest;

std::shared_ptr<PermissionRequest> PermissionRequest::Create(std::shared_ptr<DevicePermission> permission,
                                                             OnCompleted onCompleted, bool openSettings) {
  // A shared_ptr must own the request, because AcceptRequest calls shared_from_this, which throws
  // without such an owner.
  return std::shared_ptr<PermissionRequest>(
      new PermissionRequest(std::move(permission), std::move(onCompleted), openSettings));
}

PermissionRequest::PermissionRequest(std::shared_ptr<DevicePermission> permission, OnCompleted onCompleted,
                                     bool openSettings)
    : _permission(std::move(permission)), _openSettings(openSettings), _onCompleted(std::move(onCompleted)) {}

void PermissionRequest::AcceptRequest() {
  _answer = Answers::Accepted;
  Permissions::_requester().Request(shared_from_this());
}

void PermissionRequest::DenyRequest() {
  _answer = Answers::Denied;
  Complete();
}

void PermissionRequest::Complete() {
  // Set before the callback runs, so that a handler inspecting the request finds it completed.
  _hasCompleted = true;
  Permissions::_requester().GetStatus(*_permission);
  if (_onCompleted) _onCompleted(*this);
}

// Call this before counting, as it discards earlier replies. With a count of 2,
// AreAllCallbacksReceived turns true at the second increment.
void PermissionRequest::SetNeededCallbacks(int count) {
  _neededCallbacks = count;
  _obtainedCallbacks = 0;
}

void PermissionRequest::IncrementsCallbackAmount() { ++_obtainedCallbacks; }

bool PermissionRequest::AreAllCallbacksReceived() const { return _obtainedCallbacks == _neededCallbacks; }

Permissions::Type PermissionRequest::_type() const { return _permission->_Type(); }

Permissions::Status PermissionRequest::_status() const { return _permission->_Status(); }

}  // namespace ca::zepho::mobile
