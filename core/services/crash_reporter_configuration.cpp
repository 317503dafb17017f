/*
 * Registers a callback that turns the crash reporter off in editor runs.
 */
#include "core/services/crash_reporter_configuration.h"

#include "platform/engine/application.h"

namespace ca::zepho {

void CrashReporterRuntimeConfiguration::Configure(engine::crashreport::CrashReporterOptions& options) {
  // Elsewhere `enabled` keeps the value it came with, so this never switches reporting on.
  if (engine::Application::isEditor()) options.enabled = false;
}

void CrashReporterRuntimeConfiguration::Install() {
  engine::crashreport::CrashReporter::SetRuntimeConfiguration(&CrashReporterRuntimeConfiguration::Configure);
}

}  // namespace ca::zepho
