#pragma once
// The analytics service's address and keys: settings of the build, never written in the
// code. The build gives them (the CMake cache variables KUVO_ANALYTICS_ENDPOINT,
// KUVO_ANALYTICS_API_KEY and KUVO_ANALYTICS_ENCRYPTION_KEY, whose defaults are harmless
// placeholders), and an environment variable of the same name replaces a value at run time.
// None of them is ever logged.
#include <string>

namespace ca::zepho {

struct AnalyticsSettings {
  // The HTTPS address of the ingest endpoint.
  static std::string Endpoint();
  // The application key: a GUID text.
  static std::string ApiKey();
  // The key of the local event buffer.
  static std::string EncryptionKey();
};

}  // namespace ca::zepho
