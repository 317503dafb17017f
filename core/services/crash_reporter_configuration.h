#pragma once
// The app's configuration of the crash reporter: what is applied at run time, each time the
// reporter is initialised (the environment name comes from the app environment). Editor
// runs capture nothing.
#include "platform/crashreport/crash_reporter.h"

namespace ca::zepho {

class CrashReporterRuntimeConfiguration {
 public:
  static void Configure(engine::crashreport::CrashReporterOptions& options);
  // Makes Configure the reporter's run-time configuration (once, at start-up).
  static void Install();
};

}  // namespace ca::zepho
