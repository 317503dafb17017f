/*
 * Exercises the operation object behind the content calls: its result, its listeners, its optional
 * background task and its lock. A result is recorded first and Finished() then publishes it. With
 * a task, a worker notices the end and the operation disposes itself on the main thread, so these
 * tests wait for the task and then step frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/bundle_cache.h"
#include "content/content_async_operation.h"
#include "tests/support/engine_fixture.h"

using namespace ca::zepho::addressables;
using kuvo::testing::EngineTest;
using namespace std::chrono_literals;

namespace {

// Exposes the lock, which only derived operations may take.
class LockableOperation : public ContentAsyncOperation<int> {
 public:
  using ContentAsyncOperation<int>::ContentAsyncOperation;
  using ContentAsyncOperation<int>::IsLocked;
  using ContentAsyncOperation<int>::LockTask;
  using ContentAsyncOperation<int>::UnlockTask;
};

class ContentAsyncOperationTest : public EngineTest {};

TEST_F(ContentAsyncOperationTest, FinishingReportsProgressThenCompletionOnce) {
  // True gives the operation a background task; one built with false has no valid Task().
  auto op = std::make_shared<ContentAsyncOperation<std::string>>(true);
  EXPECT_EQ(op->GetStatus(), OperationStatus::Running);
  EXPECT_FALSE(op->IsFinished());
  EXPECT_FALSE(op->HasSucceeded());
  EXPECT_FLOAT_EQ(op->GetProgress(), 0.f);

  std::vector<std::string> calls;
  op->AddProgressListener([&](float p) { calls.push_back("progress " + std::to_string(p)); });
  auto removed = op->AddProgressListener([&](float) { calls.push_back("removed"); });
  op->RemoveProgressListener(removed);
  op->onComplete().Add([&](auto& done) { calls.push_back("complete " + std::string(ToString(done.GetStatus()))); });
  // The result must be set before Finished(), which takes the final status from it. Finishing
  // without one leaves the status at None.
  op->GetResultHandle().SetAsSuccess(SuccessOperationType::Loaded, "asset", "");
  op->Finished();
  // Nobody set a progress, so Finished() reports the 1 itself, and does so before the completion.
  // The removed listener is not called.
  EXPECT_EQ(calls, (std::vector<std::string>{"progress 1.000000", "complete Succeeded"}));
  EXPECT_TRUE(op->HasSucceeded());
  EXPECT_EQ(op->GetResult(), "asset");
  EXPECT_EQ(op->ToString(), "Loaded");

  // Once its worker has seen it finish, it disposes itself on the main thread and its
  // listeners are gone.
  op->Task().wait();
  // The task ending is not enough: disposal happens on the main thread, so a frame has to run.
  Step();
  EXPECT_TRUE(op->disposed());
  calls.clear();
  op->SetProgress(0.5f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ContentAsyncOperationTest, ResultsAndTheirTexts) {
  ContentAsyncOperation<int> op(false);
  op.Finished();  // nothing recorded
  EXPECT_EQ(op.GetStatus(), OperationStatus::None);
  EXPECT_TRUE(op.IsFinished());
  EXPECT_FALSE(op.HasSucceeded());
  EXPECT_FALSE(op.Task().valid());

  HandleResult<int> r;
  r.SetAsFailed(FailedOperationType::InvalidKey, 0, "Invalid Key");
  // A result joins type and message without a separator, whereas FailedOperation puts " : "
  // between them.
  EXPECT_EQ(r.ToString(), "InvalidKeyInvalid Key");
  r.SetAsSuccess(SuccessOperationType::Deleted, 4, "");
  EXPECT_EQ(r.ToString(), "Deleted");
  // Recording a success wipes the error type left by the earlier failure.
  EXPECT_EQ(r.errorType(), FailedOperationType::None);
  HandleResult<int> copy;
  copy.CopyResultHandle(r);
  EXPECT_EQ(copy.status(), OperationStatus::Succeeded);
  EXPECT_EQ(copy.GetResult(), 4);
  EXPECT_EQ((FailedOperation{FailedOperationType::InvalidKey, "Invalid Key"}.ToString()), "InvalidKey : Invalid Key");
}

TEST_F(ContentAsyncOperationTest, StoppingEverythingCancelsEveryRegisteredTask) {
  ContentAsyncOperation<int> untasked(false);
  untasked.StopTask();  // never initialised: nothing happens
  // The registry is shared by the whole process, so the counts are compared with this starting
  // value.
  std::size_t before = OperationTask::RegisteredCount();
  std::vector<std::shared_ptr<ContentAsyncOperation<int>>> ops;
  for (int i = 0; i < 3; ++i) ops.push_back(std::make_shared<ContentAsyncOperation<int>>(true));
  EXPECT_EQ(OperationTask::RegisteredCount(), before + 3);
  OperationTask::OnApplicationCloses();
  for (auto& op : ops) {
    // Cancelling reaches the waiter as an exception, but the status stays Running because
    // Finished() was not called.
    EXPECT_THROW(op->Task().get(), OperationCanceledException);
    EXPECT_EQ(op->GetStatus(), OperationStatus::Running);
  }
  // At least one frame must pass: closing only cancels the tasks, and they leave the registry
  // later, on the main thread.
  ASSERT_GE(StepUntil([&] { return OperationTask::RegisteredCount() == before; }, 10), 1);
  for (auto& op : ops) EXPECT_TRUE(op->disposed());
}

TEST_F(ContentAsyncOperationTest, AHeldLockKeepsTheTaskFromCompleting) {
  auto op = std::make_shared<LockableOperation>(true);
  std::atomic<bool> locked{false}, release{false};
  std::thread other([&] {
    // Locked twice by one thread, the lock needs two unlocks from that same thread before it is
    // free.
    op->LockTask();
    op->LockTask();  // re-entrant
    locked = true;
    while (!release) std::this_thread::sleep_for(1ms);
    op->UnlockTask();
    op->UnlockTask();
  });
  while (!locked) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(op->IsLocked());  // held by the other thread, not this one
  op->GetResultHandle().SetAsSuccess(SuccessOperationType::OperationSucceeded, 1, "");
  op->Finished();
  // The operation has already finished here, but its task cannot complete while the other thread
  // holds the lock.
  EXPECT_EQ(op->Task().wait_for(50ms), std::future_status::timeout);
  release = true;
  // Joining first makes sure both unlocks have happened before the task is waited for.
  other.join();
  op->Task().get();
  op->LockTask();
  // The same question now gives true, because the asking thread is the one that holds the lock.
  EXPECT_TRUE(op->IsLocked());
  op->UnlockTask();
}

}  // namespace
