#pragma once
// The error codes every error event of the backend SDK carries, with the failure (if any)
// that caused them.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Zorlek {

enum class Error : std::int32_t {
  PERIPHERAL_NOT_FOUND = 0,
  FAILED_CONNECT_PERIPHERAL = 1,
  FAILED_SEND_MESSAGE = 2,
  FAILED_OTA = 3,
  FAILED_TO_STAGE = 4,
  FAILED_TO_PUBLISH = 5,
  INVALID_PATH = 6,
  INVALID_VESSID_SESSION = 7,
  INVALID_SIGNATURE_RECEIVED = 8,
  INVALID_PUBLIC_KEY_RECEIVED = 9,
  INVALID_SECURE_OTA_DATA = 10,
  INVALID_SERVER_RESPONSE = 11,
  MANIFEST_DOWNLOAD_ERROR = 12,
  MANIFEST_WRITE_ERROR = 13,
  MISSING_CMS_FILES = 14,
  NETWORK_UNREACHABLE = 15,
};

// The value's name ("INVALID_SERVER_RESPONSE"); the number as text for a value outside the list.
std::string ToString(Error error);

// The message of a failure carried by an error event; empty when there is none.
std::string Describe(const std::exception_ptr& failure);

// Makes a failure to carry in an error event.
std::exception_ptr MakeFailure(std::string_view message);

}  // namespace Zorlek
