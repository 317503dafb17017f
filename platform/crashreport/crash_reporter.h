#pragma once
// The crash reporter, as a recorder: the app initialises it with its options (the
// environment name above all) and reports messages and failures; nothing leaves the
// machine. Tests and the host read back what it was given.
//
// Options pass through two hooks when the reporter is initialised: the caller's, then the
// run-time configuration the app installs (which may, for example, turn capturing off for
// editor runs). While capturing is off, reports are dropped.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crashreport {

struct CrashReporterOptions {
  std::string environment;
  std::string release;
  std::string dsn;  // where reports would go; the recorder keeps it only
  double sampleRate = 1.0;
  bool enabled = true;  // capturing on
};

enum class ReportKind { Message = 0, Exception = 1 };

struct Report {
  ReportKind kind;
  std::string text;
  std::string environment;
};

class CrashReporter {
 public:
  using Configure = std::function<void(CrashReporterOptions&)>;

  // Applied at every Init, after the caller's hook.
  static void SetRuntimeConfiguration(Configure configure);
  // (Re)initialises: fresh default options, the caller's hook, the run-time configuration.
  static void Init(const Configure& configure);

  static bool isInitialized();
  static int initCount();
  static const CrashReporterOptions& options();

  // Dropped before Init and while capturing is off.
  static void CaptureMessage(std::string_view message);
  static void CaptureException(const std::exception& failure);
  static const std::vector<Report>& reports();

  // Not initialised, no reports, no run-time configuration (also on every engine reset).
  static void ResetForTests();
};

}  // namespace engine::crashreport
