#pragma once
// Receives permission results as text ("type and status") from a platform plug-in and
// passes them on uninterpreted. The Android requester does not use it.
#include <functional>
#include <string>

#include "platform/engine/object.h"

namespace ca::zepho::mobile {

class PermissionsListener : public engine::Behaviour {
 public:
  void Initialize(std::function<void(const std::string&)> callback);
  void PermissionCallback(const std::string& typeAndStatus);

 private:
  std::function<void(const std::string&)> _callback;
};

}  // namespace ca::zepho::mobile
