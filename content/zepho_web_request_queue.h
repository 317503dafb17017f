#pragma once
// The one queue every bundle web request of the app goes through: at most a fixed number
// of requests in flight, the rest waiting in the order they came, and one call that
// aborts them all (the cancel of a foreground download relies on it).
//
// Main thread only: the lists are touched from calls and request completions there.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/content/web_request.h"
#include "platform/engine/event.h"

namespace ca::zepho::addressables {

class ZephoWebRequestQueueOperation {
 public:
  explicit ZephoWebRequestQueueOperation(std::shared_ptr<engine::content::WebRequest> request)
      : m_WebRequest(std::move(request)) {}

  // The started request's operation; none while the request waits. Listeners are told
  // when the request has been started (or, with none, when it was aborted while waiting).
  std::shared_ptr<engine::content::WebRequestAsyncOperation> Result;
  engine::Event<std::shared_ptr<engine::content::WebRequestAsyncOperation>> OnComplete;
  std::shared_ptr<engine::content::WebRequest> m_WebRequest;

  bool IsDone() const { return Result != nullptr; }
  void Complete(std::shared_ptr<engine::content::WebRequestAsyncOperation> operation) {
    Result = operation;
    OnComplete.Invoke(std::move(operation));
  }
};

class ZephoWebRequestQueue {
 public:
  // Throws ArgumentException("MaxRequests must be 1 or greater.", "maxRequests") below 1.
  static void SetMaxConcurrentRequests(int maxRequests);
  static std::shared_ptr<ZephoWebRequestQueueOperation> QueueRequest(
      std::shared_ptr<engine::content::WebRequest> request);
  // Aborts every request in flight and every waiting one; the waiting ones are reported
  // to their listeners with no operation.
  static void AbortRequest();

  static int maxRequests();
  static std::size_t ActiveCount();
  static std::size_t QueuedCount();
  static void ResetForTests();

 private:
  static void OnWebAsyncOpComplete(engine::AsyncOperation* operation);
  static void Send(const std::shared_ptr<ZephoWebRequestQueueOperation>& queued);
};

}  // namespace ca::zepho::addressables
