/*
 * Forwards each result text to the one installed callback; a later Initialize replaces it, and
 * without one results are dropped.
 */
#include "framework/mobile/permissions_listener.h"

namespace ca::zepho::mobile {

void PermissionsListener::Initialize(std::function<void(const std::string&)> callback) {
  _callback = std::move(callback);
}

void PermissionsListener::PermissionCallback(const std::string& typeAndStatus) {
  if (_callback) _callback(typeAndStatus);
}

}  // namespace ca::zepho::mobile
