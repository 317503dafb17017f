#pragma once
// The background-task plumbing of content operations.
//
// An operation made with a task runs one worker on a pool thread. The worker sleeps on a
// condition until the operation has left Running and no thread holds the operation's
// lock (or the operation's token is cancelled); it does not spin. When it ends, the
// operation disposes itself on the main thread. Every operation with a task is in a
// registry from which all of them can be stopped at once.
#include <condition_variable>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "content/handle_result.h"

namespace ca::zepho::addressables {

// The error a cancelled operation's task ends with.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class OperationTask {
 public:
  OperationTask(const OperationTask&) = delete;
  OperationTask& operator=(const OperationTask&) = delete;
  virtual ~OperationTask();

  // Stops every registered operation, the last registered first.
  static void OnApplicationCloses();
  static std::size_t RegisteredCount();
  // Cancels the operation's token once its task has been initialised; else nothing.
  void StopTask();
  // The background task (completes once the operation has left Running while nobody
  // holds its lock); invalid for an operation made without one.
  const std::shared_future<void>& Task() const { return _task; }
  bool disposed() const;

 protected:
  OperationTask();
  void InitializeTask();
  // Starts the worker (after InitializeTask).
  void StartTask();
  bool IsLocked() const;
  void LockTask();
  void UnlockTask();
  virtual void Dispose();
  // The worker watches this; the main thread writes it.
  void PublishStatus(OperationStatus status);

 private:
  struct Core;
  std::shared_ptr<Core> _core;
  std::shared_future<void> _task;
};

}  // namespace ca::zepho::addressables
