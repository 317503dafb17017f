#include "content/operation_task.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "platform/engine/engine.h"

namespace ca::zepho::addressables {
namespace {

// Threads for the operations' workers. A worker sleeps until its operation ends, so the
// pool grows to as many threads as operations run at once and reuses them afterwards.
class WorkerPool {
 public:
  static void Run(std::function<void()> job) {
    // Never destroyed: its threads may still sleep when the process exits.
    static auto* pool = new WorkerPool;
    pool->Push(std::move(job));
  }

 private:
  void Push(std::function<void()> job) {
    std::unique_lock lk(_m);
    _jobs.push_back(std::move(job));
    if (_idle == 0) {
      std::thread([this] { Loop(); }).detach();
    } else {
      _cv.notify_one();
    }
  }
  void Loop() {
    std::unique_lock lk(_m);
    for (;;) {
      ++_idle;
      _cv.wait(lk, [this] { return !_jobs.empty(); });
      --_idle;
      auto job = std::move(_jobs.front());
      _jobs.pop_front();
      lk.unlock();
      job();
      lk.lock();
    }
  }
  std::mutex _m;
  std::condition_variable _cv;
  std::deque<std::function<void()>> _jobs;
  int _idle = 0;
};

std::mutex& RegistryLock() {
  static std::mutex m;
  return m;
}
std::vector<OperationTask*>& Registry() {
  static std::vector<OperationTask*> r;
  return r;
}

}  // namespace

struct OperationTask::Core {
  std::mutex m;
  std::condition_variable_any cv;
  // The operation's re-entrant lock.
  std::thread::id owner;
  int depth = 0;
  std::atomic<OperationStatus> status{OperationStatus::Running};
  std::stop_source tokenSource;
  std::stop_token token;  // one that can never be cancelled until the task is initialised
  OperationTask* op = nullptr;  // main thread only
  bool disposed = false;
  bool registered = false;
};

OperationTask::OperationTask() : _core(std::make_shared<Core>()) { _core->op = this; }

OperationTask::~OperationTask() {
  _core->op = nullptr;
  if (!_core->disposed) {
    if (_core->token.stop_possible()) _core->tokenSource.request_stop();
    std::lock_guard reg(RegistryLock());
    std::erase(Registry(), this);
  }
}

void OperationTask::OnApplicationCloses() {
  std::lock_guard reg(RegistryLock());
  auto& r = Registry();
  for (auto it = r.rbegin(); it != r.rend(); ++it) (*it)->StopTask();
}

std::size_t OperationTask::RegisteredCount() {
  std::lock_guard reg(RegistryLock());
  return Registry().size();
}

void OperationTask::StopTask() {
  if (_core->token.stop_possible()) _core->tokenSource.request_stop();
}

bool OperationTask::disposed() const { return _core->disposed; }

void OperationTask::InitializeTask() {
  LockTask();
  {
    std::lock_guard reg(RegistryLock());
    _core->token = _core->tokenSource.get_token();
    Registry().push_back(this);
    _core->registered = true;
  }
  UnlockTask();
}

void OperationTask::StartTask() {
  auto promise = std::make_shared<std::promise<void>>();
  _task = promise->get_future().share();
  auto core = _core;
  WorkerPool::Run([core, promise] {
    bool ended;
    {
      std::unique_lock lk(core->m);
      ended = core->cv.wait(lk, core->token,
                            [&] { return core->status.load() != OperationStatus::Running && core->depth == 0; });
    }
    // Ended or cancelled, the operation disposes itself on the main thread; that is
    // queued before the task completes, so whoever saw the task end finds it queued.
    engine::MainThread::Post([core] {
      if (core->op) core->op->Dispose();
    });
    if (ended) promise->set_value();
    else promise->set_exception(std::make_exception_ptr(OperationCanceledException()));
  });
}

void OperationTask::PublishStatus(OperationStatus status) {
  {
    std::lock_guard lk(_core->m);
    _core->status.store(status);
  }
  _core->cv.notify_all();
}

bool OperationTask::IsLocked() const {
  std::lock_guard lk(_core->m);
  return _core->depth > 0 && _core->owner == std::this_thread::get_id();
}

void OperationTask::LockTask() {
  std::unique_lock lk(_core->m);
  auto me = std::this_thread::get_id();
  if (_core->depth > 0 && _core->owner == me) {
    ++_core->depth;
    return;
  }
  _core->cv.wait(lk, [&] { return _core->depth == 0; });
  _core->owner = me;
  _core->depth = 1;
}

void OperationTask::UnlockTask() {
  {
    std::lock_guard lk(_core->m);
    if (_core->depth == 0 || _core->owner != std::this_thread::get_id()) return;
    if (--_core->depth > 0) return;
    _core->owner = std::thread::id();
  }
  _core->cv.notify_all();
}

void OperationTask::Dispose() {
  if (_core->disposed) return;
  LockTask();
  if (_core->token.stop_possible()) _core->tokenSource.request_stop();
  {
    std::lock_guard reg(RegistryLock());
    std::erase(Registry(), this);
  }
  _core->disposed = true;
  UnlockTask();
}

}  // namespace ca::zepho::addressables
