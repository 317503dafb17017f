#pragma once
// The store's in-app review service, as a recorder.
//
// A review takes two steps, each an operation that routines wait on: a request for a
// review flow, which gives the review information, then the launch of that flow. Each
// completes a set number of frames after it began (1 unless set), with an error when the
// store is made to fail that step. Whether a dialog would really show is the store's
// business; the recorder counts requests and launches.
#include <memory>
#include <string>

namespace engine::store {

enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2 };

// What the store hands back for one review flow.
struct ReviewInfo {
  int flowId = 0;
};

class ReviewOperation {
 public:
  ReviewOperation(int latencyFrames, ReviewErrorCode error, ReviewInfo info);
  bool isDone() const;
  bool keepWaiting() const { return !isDone(); }
  // Read once done.
  ReviewErrorCode error() const { return _error; }
  const ReviewInfo& info() const { return _info; }

 private:
  unsigned long long _doneFrame;
  ReviewErrorCode _error;
  ReviewInfo _info;
};

class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);
};

// The recorder's settings and counts.
class ReviewService {
 public:
  static int requestCount();
  static int launchCount();
  static void SetLatencyFrames(int frames);
  static void SetRequestFails(bool fail);
  static void SetLaunchFails(bool fail);
  static void ResetForTests();

 private:
  friend class ReviewManager;
  static void CountRequest();
  static void CountLaunch();
  static int latencyFrames();
  static bool requestFails();
  static bool launchFails();
};

}  // namespace engine::store
