/*
 * Keeps accepted reports in memory, in one function-local state created on first use. Init settles
 * the options, Record checks them before it appends, and reports() and options() hand out
 * references into that same state. An engine reset clears it all, so Init has to run again before
 * the next capture counts.
 */
#include "platform/crashreport/crash_reporter.h"

#include "platform/engine/engine.h"

namespace engine::crashreport {

namespace {

struct State {
  CrashReporter::Configure runtime;
  CrashReporterOptions options;
  bool initialized = false;
  int initCount = 0;
  std::vector<Report> reports;
};

State& S() {
  static State state;
  static const bool hooked = (Engine::onReset().Add([] { CrashReporter::ResetForTests(); }), true);
  (void)hooked;
  return state;
}

void Record(ReportKind kind, std::string text) {
  auto& s = S();
  if (!s.initialized || !s.options.enabled) return;
  // The environment is copied at capture time, so a later Init leaves earlier reports as they
  // were.
  s.reports.push_back(Report{kind, std::move(text), s.options.environment});
}

}  // namespace

void CrashReporter::SetRuntimeConfiguration(Configure configure) { S().runtime = std::move(configure); }

void CrashReporter::Init(const Configure& configure) {
  auto& s = S();
  CrashReporterOptions options;
  if (configure) configure(options);
  if (s.runtime) s.runtime(options);
  // Replaced only after both hooks returned: a hook that throws leaves the earlier options and
  // count in force.
  s.options = std::move(options);
  s.initialized = true;
  ++s.initCount;
}

bool CrashReporter::isInitialized() { return S().initialized; }
int CrashReporter::initCount() { return S().initCount; }
const CrashReporterOptions& CrashReporter::options() { return S().options; }

void CrashReporter::CaptureMessage(std::string_view message) { Record(ReportKind::Message, std::string(message)); }
void CrashReporter::CaptureException(const std::exception& failure) { Record(ReportKind::Exception, failure.what()); }
const std::vector<Report>& CrashReporter::reports() { return S().reports; }

void CrashReporter::ResetForTests() {
  auto& s = S();
  s.runtime = nullptr;
  s.options = CrashReporterOptions{};
  s.initialized = false;
  s.initCount = 0;
  s.reports.clear();
}

}  // namespace engine::crashreport
