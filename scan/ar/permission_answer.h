#pragma once
// What the camera and storage requests make of a finished permission request: go on,
// give up, or ask again. One table for every screen that asks:
//
//   status    answer of the in-app prompt     outcome
//   Granted   any                             Granted
//   other     Denied (the user declined)      Denied
//   other     Accepted, status Denied         Denied (the system refused)
//   other     Accepted, status Undetermined   AskAgain
//   other     Undetermined                    AskAgain
#include "framework/mobile/permissions.h"

namespace ca::zepho {

enum class PermissionOutcome { Granted, Denied, AskAgain };

PermissionOutcome ClassifyPermissionAnswer(mobile::Permissions::Status status,
                                           mobile::Permissions::PermissionRequest::Answers answer);
PermissionOutcome ClassifyPermissionAnswer(const mobile::Permissions::PermissionRequest& request);

}  // namespace ca::zepho
