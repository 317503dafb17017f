#pragma once
// The outcome of a content operation: status, failure or success type, a message and the
// payload. Failures are values here, never exceptions.
#include <cstdint>
#include <string>

namespace ca::zepho::addressables {

enum class OperationStatus : std::int32_t { None = 0, Running = 1, Failed = 2, Succeeded = 3 };

// The content manager's failure type (the download handles have their own list).
enum class FailedOperationType : std::int32_t {
  None = 0,
  InvalidKey = 1,
  NotEnoughSpace = 2,
  OperationFailed = 3,
  Aborted = 4,
  NoInternet = 5,
};

enum class SuccessOperationType : std::int32_t { None = 0, Downloaded = 1, Loaded = 2, Deleted = 3, OperationSucceeded = 4 };

const char* ToString(OperationStatus v);
const char* ToString(FailedOperationType v);
const char* ToString(SuccessOperationType v);

template <typename T>
class HandleResult {
 public:
  virtual ~HandleResult() = default;

  OperationStatus status() const { return _status; }
  FailedOperationType errorType() const { return _errorType; }
  SuccessOperationType successType() const { return _successType; }
  const std::string& debugMessage() const { return _debugMessage; }

  void SetAsFailed(FailedOperationType failedType, T result, std::string debugMsg) {
    _status = OperationStatus::Failed;
    _debugMessage = std::move(debugMsg);
    _errorType = failedType;
    _result = std::move(result);
    _successType = SuccessOperationType::None;
  }
  void SetAsSuccess(SuccessOperationType successType, T result, std::string debugMsg) {
    _status = OperationStatus::Succeeded;
    _debugMessage = std::move(debugMsg);
    _errorType = FailedOperationType::None;
    _result = std::move(result);
    _successType = successType;
  }
  const T& GetResult() const { return _result; }
  void CopyResultHandle(const HandleResult& copyResult) {
    _status = copyResult._status;
    _errorType = copyResult._errorType;
    _successType = copyResult._successType;
    _debugMessage = copyResult._debugMessage;
    _result = copyResult._result;
  }
  // The success type's name when succeeded, else the failure type's, then the message.
  virtual std::string ToString() const {
    std::string name = _status == OperationStatus::Succeeded ? addressables::ToString(_successType)
                                                             : addressables::ToString(_errorType);
    return name + _debugMessage;
  }

 private:
  OperationStatus _status = OperationStatus::None;
  FailedOperationType _errorType = FailedOperationType::None;
  SuccessOperationType _successType = SuccessOperationType::None;
  std::string _debugMessage;

 public:
  T _result{};
};

}  // namespace ca::zepho::addressables
