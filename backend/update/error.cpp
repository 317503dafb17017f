#include "backend/update/error.h"

#include <array>
#include <stdexcept>

namespace Zorlek {

std::string ToString(Error error) {
  static constexpr std::array<std::string_view, 16> names = {
      "PERIPHERAL_NOT_FOUND",       "FAILED_CONNECT_PERIPHERAL",   "FAILED_SEND_MESSAGE",
      "FAILED_OTA",                 "FAILED_TO_STAGE",             "FAILED_TO_PUBLISH",
      "INVALID_PATH",               "INVALID_VESSID_SESSION",      "INVALID_SIGNATURE_RECEIVED",
      "INVALID_PUBLIC_KEY_RECEIVED", "INVALID_SECURE_OTA_DATA",    "INVALID_SERVER_RESPONSE",
      "MANIFEST_DOWNLOAD_ERROR",    "MANIFEST_WRITE_ERROR",        "MISSING_CMS_FILES",
      "NETWORK_UNREACHABLE"};
  auto n = static_cast<std::int32_t>(error);
  if (n >= 0 && n < static_cast<std::int32_t>(names.size())) return std::string(names[n]);
  return std::to_string(n);
}

std::string Describe(const std::exception_ptr& failure) {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

std::exception_ptr MakeFailure(std::string_view message) {
  return std::make_exception_ptr(std::runtime_error(std::string(message)));
}

}  // namespace Zorlek
