/*
 * Hands out numbered review flows and accepts their launch, with counts, latency and forced
 * failures held in one process-wide state. RequestReviewFlow comes first, because LaunchReviewFlow
 * refuses an info whose flowId is 0. Both settle the error when called, and the returned operation
 * then only waits for its frame.
 */
#include "platform/store/review_service.h"

#include "platform/engine/engine.h"

namespace engine::store {

namespace {

struct State {
  int requests = 0;
  int launches = 0;
  int latency = 1;
  bool requestFails = false;
  bool launchFails = false;
  int nextFlow = 0;
};

State& S() {
  static State state;
  // Registers the reset handler once, on the first access to the state.
  static const bool hooked = (Engine::onReset().Add([] { ReviewService::ResetForTests(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

// The finishing frame is fixed here, so changing the latency later doesn't move it; negative
// values count as 0.
ReviewOperation::ReviewOperation(int latencyFrames, ReviewErrorCode error, ReviewInfo info)
    : _doneFrame(Time::frameCount() + static_cast<unsigned long long>(latencyFrames < 0 ? 0 : latencyFrames)),
      _error(error),
      _info(info) {}

bool ReviewOperation::isDone() const { return Time::frameCount() >= _doneFrame; }

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
  // Counted before the failure check, so failed requests are included.
  ReviewService::CountRequest();
  bool fail = ReviewService::requestFails();
  ReviewInfo info;
  // Incremented before use, so the first flow is 1 and 0 is left to mean no flow.
  if (!fail) info.flowId = ++S().nextFlow;
  return std::make_shared<ReviewOperation>(ReviewService::latencyFrames(),
                                           fail ? ReviewErrorCode::ErrorRequestingFlow : ReviewErrorCode::NoError, info);
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
  ReviewService::CountLaunch();
  bool fail = ReviewService::launchFails() || info.flowId == 0;
  return std::make_shared<ReviewOperation>(ReviewService::latencyFrames(),
                                           fail ? ReviewErrorCode::ErrorLaunchingFlow : ReviewErrorCode::NoError, info);
}

int ReviewService::requestCount() { return S().requests; }
int ReviewService::launchCount() { return S().launches; }
void ReviewService::SetLatencyFrames(int frames) { S().latency = frames; }
void ReviewService::SetRequestFails(bool fail) { S().requestFails = fail; }
void ReviewService::SetLaunchFails(bool fail) { S().launchFails = fail; }
// A fresh state also restarts flow numbering at 1 and puts the latency back to 1.
void ReviewService::ResetForTests() { S() = State{}; }
void ReviewService::CountRequest() { ++S().requests; }
void ReviewService::CountLaunch() { ++S().launches; }
int ReviewService::latencyFrames() { return S().latency; }
bool ReviewService::requestFails() { return S().requestFails; }
bool ReviewService::launchFails() { return S().launchFails; }

}  // namespace engine::store
