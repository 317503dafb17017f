/*
 * Starts each bundle request at once while a slot is free and otherwise parks it in a deque. Send
 * hooks the request's completion, and OnWebAsyncOpComplete then frees the slot and sends the front
 * waiter, so finished requests drive the queue without polling. All methods share the state behind
 * Q(), where the length of the active list is the number of slots in use.
 */
#include "content/zepho_web_request_queue.h"

#include <algorithm>

#include "content/argument_exception.h"
#include "platform/engine/engine.h"

namespace ca::zepho::addressables {
namespace {

using engine::content::WebRequestAsyncOperation;

struct QueueState {
  std::int32_t s_MaxRequest = 500;
  std::deque<std::shared_ptr<ZephoWebRequestQueueOperation>> s_QueuedOperations;
  std::vector<std::shared_ptr<WebRequestAsyncOperation>> s_ActiveRequests;
  bool hooked = false;
};

QueueState& Q() {
  static QueueState q;
  // The flag survives ResetForTests, so the reset handler is added once.
  if (!q.hooked) {
    q.hooked = true;
    engine::Engine::onReset().Add([] { ZephoWebRequestQueue::ResetForTests(); });
  }
  return q;
}

}  // namespace

void ZephoWebRequestQueue::SetMaxConcurrentRequests(int maxRequests) {
  if (maxRequests <= 0) throw ArgumentException("MaxRequests must be 1 or greater.", "maxRequests");
  // The limit is read when a request is queued; changing it neither starts waiters nor stops
  // running requests.
  Q().s_MaxRequest = maxRequests;
}

int ZephoWebRequestQueue::maxRequests() { return Q().s_MaxRequest; }
std::size_t ZephoWebRequestQueue::ActiveCount() { return Q().s_ActiveRequests.size(); }
std::size_t ZephoWebRequestQueue::QueuedCount() { return Q().s_QueuedOperations.size(); }

void ZephoWebRequestQueue::Send(const std::shared_ptr<ZephoWebRequestQueueOperation>& queued) {
  auto op = queued->m_WebRequest->SendWebRequest();
  op->completed().Add([](engine::AsyncOperation* done) { OnWebAsyncOpComplete(done); });
  // The slot is taken before Complete tells listeners, so one that queues another request sees the
  // right count.
  Q().s_ActiveRequests.push_back(op);
  queued->Complete(op);
}

std::shared_ptr<ZephoWebRequestQueueOperation> ZephoWebRequestQueue::QueueRequest(
    std::shared_ptr<engine::content::WebRequest> request) {
  auto& q = Q();
  auto queued = std::make_shared<ZephoWebRequestQueueOperation>(std::move(request));
  if (static_cast<std::int64_t>(q.s_ActiveRequests.size()) >= q.s_MaxRequest) {
    q.s_QueuedOperations.push_back(queued);
    return queued;
  }
  Send(queued);
  return queued;
}

void ZephoWebRequestQueue::OnWebAsyncOpComplete(engine::AsyncOperation* operation) {
  auto& q = Q();
  auto it = std::find_if(q.s_ActiveRequests.begin(), q.s_ActiveRequests.end(),
                         [operation](const auto& a) { return a.get() == operation; });
  // A request aborted by AbortRequest left the list already; its slot was given up then.
  if (it == q.s_ActiveRequests.end()) return;
  q.s_ActiveRequests.erase(it);
  if (q.s_QueuedOperations.empty()) return;
  auto next = q.s_QueuedOperations.front();
  // Popped before Send, whose listeners may change the deque.
  q.s_QueuedOperations.pop_front();
  Send(next);
}

void ZephoWebRequestQueue::AbortRequest() {
  auto& q = Q();
  // The lists are emptied first: a listener told below may queue a new request, which
  // must not be swept away with the aborted ones. Requests aborted in flight complete
  // at the next poll.
  auto active = std::move(q.s_ActiveRequests);
  auto queued = std::move(q.s_QueuedOperations);
  q.s_ActiveRequests.clear();
  q.s_QueuedOperations.clear();
  for (auto& a : active) a->webRequest()->Abort();
  for (auto& w : queued) {
    w->m_WebRequest->Abort();
    // Result was never set for a waiter, so listeners receive null and IsDone stays false.
    w->OnComplete.Invoke(w->Result);
  }
}

void ZephoWebRequestQueue::ResetForTests() {
  auto& q = Q();
  q.s_MaxRequest = 500;
  q.s_QueuedOperations.clear();
  q.s_ActiveRequests.clear();
}

}  // namespace ca::zepho::addressables
