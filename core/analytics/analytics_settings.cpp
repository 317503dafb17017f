/*
 * Resolves each analytics setting anew at every call, taking the environment variable first and
 * the compiled-in macro otherwise.
 */
#include "core/analytics/analytics_settings.h"

#include <cstdlib>

#ifndef KUVO_ANALYTICS_ENDPOINT
// The macro is passed as a const char*, so a build that defines it must supply a quoted string.
#define KUVO_ANALYTICS_ENDPOINT "https://127.0.0.1/ingest"
#endif
#ifndef KUVO_ANALYTICS_API_KEY
#define KUVO_ANALYTICS_API_KEY "00000000-0000-0000-0000-000000000000"
#endif
#ifndef KUVO_ANALYTICS_ENCRYPTION_KEY
#define KUVO_ANALYTICS_ENCRYPTION_KEY "kuvobufferk"
#endif

namespace ca::zepho {
namespace {
std::string Setting(const char* variable, const char* built) {
  // getenv gives null for an unset variable; a variable set to empty text counts as unset too.
  const char* value = std::getenv(variable);
  return value && *value ? std::string(value) : std::string(built);
}
}  // namespace

std::string AnalyticsSettings::Endpoint() { return Setting("KUVO_ANALYTICS_ENDPOINT", KUVO_ANALYTICS_ENDPOINT); }
std::string AnalyticsSettings::ApiKey() { return Setting("KUVO_ANALYTICS_API_KEY", KUVO_ANALYTICS_API_KEY); }
std::string AnalyticsSettings::EncryptionKey() {
  return Setting("KUVO_ANALYTICS_ENCRYPTION_KEY", KUVO_ANALYTICS_ENCRYPTION_KEY);
}

}  // namespace ca::zepho
