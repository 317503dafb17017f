/*
 * Gives each outcome enumerator its own name as text, which HandleResult::ToString() sets directly
 * before its message: a NoInternet failure with the message ": offline" reads "NoInternet:
 * offline".
 */
#include "content/handle_result.h"

namespace ca::zepho::addressables {

const char* ToString(OperationStatus v) {
  // With no default label, compilers that check enum switches can report an enumerator that has no
  // case here.
  switch (v) {
    case OperationStatus::None: return "None";
    case OperationStatus::Running: return "Running";
    case OperationStatus::Failed: return "Failed";
    case OperationStatus::Succeeded: return "Succeeded";
  }
  // Reached by a number cast to the enum that matches no enumerator; an empty string, unlike null,
  // can still become a std::string.
  return "";
}

const char* ToString(FailedOperationType v) {
  switch (v) {
    case FailedOperationType::None: return "None";
    case FailedOperationType::InvalidKey: return "InvalidKey";
    case FailedOperationType::NotEnoughSpace: return "NotEnoughSpace";
    case FailedOperationType::OperationFailed: return "OperationFailed";
    case FailedOperationType::Aborted: return "Aborted";
    case FailedOperationType::NoInternet: return "NoInternet";
  }
  return "";
}

const char* ToString(SuccessOperationType v) {
  switch (v) {
    case SuccessOperationType::None: return "None";
    case SuccessOperationType::Downloaded: return "Downloaded";
    case SuccessOperationType::Loaded: return "Loaded";
    case SuccessOperationType::Deleted: return "Deleted";
    case SuccessOperationType::OperationSucceeded: return "OperationSucceeded";
  }
  return "";
}

}  // namespace ca::zepho::addressables
