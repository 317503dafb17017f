/*
 * Reduces a request's status and prompt answer to one outcome. The tests run in order, so a
 * Granted status wins over a Denied answer, while a Denied status with an Undetermined answer
 * falls through to AskAgain.
 */
#include "scan/ar/permission_answer.h"

namespace ca::zepho {

using Status = mobile::Permissions::Status;
using Answers = mobile::Permissions::PermissionRequest::Answers;

PermissionOutcome ClassifyPermissionAnswer(Status status, Answers answer) {
  if (status == Status::Granted) return PermissionOutcome::Granted;
  if (answer == Answers::Denied) return PermissionOutcome::Denied;
  if (answer == Answers::Accepted && status == Status::Denied) return PermissionOutcome::Denied;
  return PermissionOutcome::AskAgain;
}

PermissionOutcome ClassifyPermissionAnswer(const mobile::Permissions::PermissionRequest& request) {
  return ClassifyPermissionAnswer(request._status(), request._Answer());
}

}  // namespace ca::zepho
