/*
 * Answers update requests from one process-wide state that the setters fill in. A request fixes
 * its error, info and outcome when it is made and returns an operation that then only waits for a
 * frame, so later setter calls don't alter operations already handed out.
 */
#include "platform/store/app_update_service.h"

#include "platform/engine/engine.h"

namespace engine::store {

namespace {

struct State {
  std::string installer;
  std::string availableVersion;
  AppUpdateOutcome answer = AppUpdateOutcome::Installed;
  bool infoFails = false;
  int latency = 1;
  int infoRequests = 0;
  int updatesStarted = 0;
};

State& S() {
  static State state;
  // A static initialiser runs once, so the reset handler is registered on first use and not again.
  static const bool hooked = (Engine::onReset().Add([] { AppUpdateService::ResetForTests(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

// A negative latency counts as 0, which is done at once; a latency of 1 begun on frame 10 is done
// from frame 11.
AppUpdateOperation::AppUpdateOperation(int latencyFrames, AppUpdateErrorCode error, AppUpdateInfo info,
                                       AppUpdateOutcome outcome)
    : _doneFrame(Time::frameCount() + static_cast<unsigned long long>(latencyFrames < 0 ? 0 : latencyFrames)),
      _error(error),
      _info(std::move(info)),
      _outcome(outcome) {}

bool AppUpdateOperation::isDone() const { return Time::frameCount() >= _doneFrame; }

std::shared_ptr<AppUpdateOperation> AppUpdateManager::GetAppUpdateInfo() {
  State& s = S();
  ++s.infoRequests;
  AppUpdateInfo info;
  // On failure the info stays empty, so passing it to StartImmediateUpdate ends in Failed.
  if (!s.infoFails) {
    info.updateAvailable = !s.availableVersion.empty();
    info.availableVersion = s.availableVersion;
  }
  // No update has run at this point, so the outcome reads Failed even when the error is NoError.
  return std::make_shared<AppUpdateOperation>(
      s.latency, s.infoFails ? AppUpdateErrorCode::ErrorRequestingInfo : AppUpdateErrorCode::NoError, info,
      AppUpdateOutcome::Failed);
}

std::shared_ptr<AppUpdateOperation> AppUpdateManager::StartImmediateUpdate(const AppUpdateInfo& info) {
  State& s = S();
  ++s.updatesStarted;
  // The caller's info decides, not the version set now. A declined update still reports NoError.
  const AppUpdateOutcome outcome = info.updateAvailable ? s.answer : AppUpdateOutcome::Failed;
  return std::make_shared<AppUpdateOperation>(
      s.latency, outcome == AppUpdateOutcome::Failed ? AppUpdateErrorCode::ErrorUpdating : AppUpdateErrorCode::NoError,
      info, outcome);
}

const std::string& AppUpdateService::installerPackageName() { return S().installer; }
void AppUpdateService::SetInstallerPackageName(std::string name) { S().installer = std::move(name); }
void AppUpdateService::SetAvailableVersion(std::string version) { S().availableVersion = std::move(version); }
void AppUpdateService::SetAnswer(AppUpdateOutcome outcome) { S().answer = outcome; }
void AppUpdateService::SetInfoFails(bool fail) { S().infoFails = fail; }
void AppUpdateService::SetLatencyFrames(int frames) { S().latency = frames; }
int AppUpdateService::infoRequests() { return S().infoRequests; }
int AppUpdateService::updatesStarted() { return S().updatesStarted; }
void AppUpdateService::ResetForTests() { S() = State{}; }

}  // namespace engine::store
