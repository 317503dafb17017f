/*
 * Drives the request queue with fake requests that the test itself ends, so each change of slot
 * can be checked in turn. QueueRequest starts a request at once while a slot is free and otherwise
 * keeps it waiting; a finished request hands its slot to the next in line. The queue is reached
 * through static calls, so the counts and the limit are shared by all its users.
 */
#include <gtest/gtest.h>

#include "content/argument_exception.h"
#include "content/zepho_web_request_queue.h"
#include "tests/support/engine_fixture.h"

using namespace ca::zepho::addressables;
using namespace engine::content;
using kuvo::testing::EngineTest;

namespace {

// A request that never touches the network: the test ends it.
class FakeRequest : public WebRequest {
 public:
  explicit FakeRequest(int id) : WebRequest("fake://" + std::to_string(id)), id(id) {}
  void Succeed() { Complete(WebRequestResult::Success, ""); }
  int id;
  bool begun = false;

 protected:
  void Begin() override { begun = true; }
  void Cancel() override {}
};

class WebRequestQueueTest : public EngineTest {};

TEST_F(WebRequestQueueTest, TheRequestBeyondTheLimitWaitsAndWaitersStartInOrder) {
  std::vector<std::shared_ptr<FakeRequest>> requests;
  std::vector<std::shared_ptr<ZephoWebRequestQueueOperation>> ops;
  std::vector<int> started;
  for (int i = 0; i < 503; ++i) {
    requests.push_back(std::make_shared<FakeRequest>(i));
    ops.push_back(ZephoWebRequestQueue::QueueRequest(requests.back()));
    // The first 500 operations are already done when this is added and are not told again, so
    // started lists only the waiters.
    ops.back()->OnComplete.Add([&started, i](auto op) {
      if (op) started.push_back(i);
    });
  }
  EXPECT_EQ(ZephoWebRequestQueue::ActiveCount(), 500u);
  EXPECT_EQ(ZephoWebRequestQueue::QueuedCount(), 3u);
  EXPECT_TRUE(ops[499]->IsDone());
  EXPECT_TRUE(requests[499]->begun);
  for (int i = 500; i < 503; ++i) {
    EXPECT_FALSE(ops[i]->IsDone());
    EXPECT_FALSE(requests[i]->begun);
  }
  // Which running request ends does not matter: the head of the line, 500, takes the slot, and 501
  // goes on waiting.
  requests[7]->Succeed();
  EXPECT_TRUE(requests[500]->begun);
  EXPECT_FALSE(requests[501]->begun);
  requests[0]->Succeed();
  requests[1]->Succeed();
  EXPECT_EQ(started, (std::vector<int>{500, 501, 502}));
  EXPECT_EQ(ZephoWebRequestQueue::ActiveCount(), 500u);
  EXPECT_EQ(ZephoWebRequestQueue::QueuedCount(), 0u);
}

TEST_F(WebRequestQueueTest, AbortReachesRunningAndWaitingRequests) {
  ZephoWebRequestQueue::SetMaxConcurrentRequests(1);
  auto running = std::make_shared<FakeRequest>(1);
  auto waiting = std::make_shared<FakeRequest>(2);
  auto runningOp = ZephoWebRequestQueue::QueueRequest(running);
  auto waitingOp = ZephoWebRequestQueue::QueueRequest(waiting);
  int toldWithNothing = 0;
  // A waiting operation dropped by an abort is still completed, but with a null argument, so
  // handlers must test it.
  waitingOp->OnComplete.Add([&](auto op) { toldWithNothing += op ? 0 : 1; });
  ZephoWebRequestQueue::AbortRequest();
  EXPECT_EQ(toldWithNothing, 1);
  EXPECT_TRUE(waiting->wasAborted());
  EXPECT_FALSE(waiting->begun);
  EXPECT_TRUE(running->wasAborted());
  // The slot count falls at once, before the running request has completed as aborted.
  EXPECT_EQ(ZephoWebRequestQueue::ActiveCount(), 0u);
  EXPECT_EQ(ZephoWebRequestQueue::QueuedCount(), 0u);
  Step();  // the running one completes as aborted at the next poll
  EXPECT_TRUE(running->isDone());
  EXPECT_EQ(running->error(), "Request aborted");
  // The freed slot is usable at once.
  auto next = std::make_shared<FakeRequest>(3);
  EXPECT_TRUE(ZephoWebRequestQueue::QueueRequest(next)->IsDone());
}

TEST_F(WebRequestQueueTest, TheLimitCannotGoBelowOne) {
  for (int bad : {0, -3}) {
    try {
      ZephoWebRequestQueue::SetMaxConcurrentRequests(bad);
      // Reached only if no exception was thrown.
      ADD_FAILURE();
    } catch (const ArgumentException& e) {
      EXPECT_STREQ(e.what(), "MaxRequests must be 1 or greater.");
      EXPECT_EQ(e.paramName(), "maxRequests");
    }
  }
  // A rejected value leaves the limit as it was.
  EXPECT_EQ(ZephoWebRequestQueue::maxRequests(), 500);
}

}  // namespace
