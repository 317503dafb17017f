#pragma once
// Asynchronous steps on the main thread, as C++20 coroutines.
//
// A Task starts at once and runs up to its first co_await; it resumes on the main thread
// when what it waits for is over:
//   co_await handle;          a content operation handle (resumes when it is done)
//   co_await otherTask;       another task (its result, or its exception rethrown)
//   co_await NextFrameTask{}; the next frame
// Tasks never leave the main thread. A task's frame belongs to what it waits for: if that
// is dropped without ever finishing (an engine reset, say), the frame is destroyed with
// its locals instead of waiting for ever. A per-frame routine can wait for a task too
// (it polls keepWaiting()).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/content/async_handle.h"
#include "platform/engine/engine.h"

namespace engine::content {

template <typename T>
class Task;

// Waiting for a content operation handle gives the handle back once it is done.
template <typename T>
struct HandleAwaiter;

// The next frame (the main-thread queue's next drain).
struct NextFrameTask;

namespace detail {

struct TaskStateBase {
  bool done = false;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
  void Finish() {
    done = true;
    auto run = std::move(continuations);
    continuations.clear();
    for (auto& c : run) c();
  }
};

template <typename T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Holds a suspended frame until it is resumed; destroys it when nobody will resume it.
class FrameOwner {
 public:
  explicit FrameOwner(std::coroutine_handle<> h) : _h(h) {}
  FrameOwner(const FrameOwner&) = delete;
  FrameOwner& operator=(const FrameOwner&) = delete;
  ~FrameOwner() {
    if (_h) _h.destroy();
  }
  void Resume() {
    if (auto h = std::exchange(_h, {})) h.resume();
  }

 private:
  std::coroutine_handle<> _h;
};

inline std::function<void()> Resumer(std::coroutine_handle<> h) {
  auto owner = std::make_shared<FrameOwner>(h);
  return [owner] { owner->Resume(); };
}

template <typename T, typename Task>
struct PromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  Task get_return_object() { return Task(state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() {
    state->error = std::current_exception();
    state->Finish();
  }
  // Only these can be awaited in a task; the engine's routine waits resume through the
  // routine scheduler and must not be mixed in.
  template <typename U>
  auto await_transform(const engine::content::Task<U>& t) {
    return t.awaiter();
  }
  template <typename U>
  HandleAwaiter<U> await_transform(const AsyncOperationHandle<U>& h) {
    return HandleAwaiter<U>{h};
  }
  NextFrameTask await_transform(NextFrameTask n);
};

}  // namespace detail

namespace detail {

// What every task offers, whatever its result.
template <typename T>
class TaskBase {
 public:
  bool valid() const { return _s != nullptr; }
  bool IsCompleted() const { return _s && _s->done; }
  bool IsFaulted() const { return _s && _s->done && _s->error; }
  std::exception_ptr Exception() const { return _s ? _s->error : nullptr; }
  // The result; rethrows the task's exception. Only once completed.
  decltype(auto) Result() const {
    if (_s->error) std::rethrow_exception(_s->error);
    if constexpr (!std::is_void_v<T>) return (*_s->value);
  }
  bool keepWaiting() const { return _s && !_s->done; }
  void OnCompleted(std::function<void()> cb) const {
    if (!_s) return;
    if (_s->done) cb();
    else _s->continuations.push_back(std::move(cb));
  }

  struct Awaiter {
    std::shared_ptr<TaskState<T>> s;
    bool await_ready() const noexcept { return !s || s->done; }
    void await_suspend(std::coroutine_handle<> h) { s->continuations.push_back(Resumer(h)); }
    T await_resume() const {
      if (s && s->error) std::rethrow_exception(s->error);
      if constexpr (!std::is_void_v<T>) return *s->value;
    }
  };
  Awaiter awaiter() const { return Awaiter{_s}; }

 protected:
  TaskBase() = default;
  explicit TaskBase(std::shared_ptr<TaskState<T>> s) : _s(std::move(s)) {}
  std::shared_ptr<TaskState<T>> _s;
};

}  // namespace detail

template <typename T = void>
class Task : public detail::TaskBase<T> {
 public:
  struct promise_type : detail::PromiseBase<T, Task> {
    template <typename U>
    void return_value(U&& v) {
      this->state->value.emplace(std::forward<U>(v));
      this->state->Finish();
    }
  };

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : detail::TaskBase<T>(std::move(s)) {}
  // A task that is already over with `value`.
  static Task FromResult(T value) {
    auto s = std::make_shared<detail::TaskState<T>>();
    s->value.emplace(std::move(value));
    s->done = true;
    return Task(s);
  }
};

template <>
class Task<void> : public detail::TaskBase<void> {
 public:
  struct promise_type : detail::PromiseBase<void, Task> {
    void return_void() { this->state->Finish(); }
  };

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<void>> s) : detail::TaskBase<void>(std::move(s)) {}
  static Task Completed() {
    auto s = std::make_shared<detail::TaskState<void>>();
    s->done = true;
    return Task(s);
  }
};

template <typename T>
struct HandleAwaiter {
  AsyncOperationHandle<T> handle;
  bool await_ready() const noexcept { return !handle.state() || handle.IsDone(); }
  void await_suspend(std::coroutine_handle<> h) {
    handle.OnCompleted([r = detail::Resumer(h)](AsyncOperationHandle<T>) { r(); });
  }
  AsyncOperationHandle<T> await_resume() const { return handle; }
};

struct NextFrameTask {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { MainThread::Post(detail::Resumer(h)); }
  void await_resume() const noexcept {}
};

template <typename T, typename TaskT>
NextFrameTask detail::PromiseBase<T, TaskT>::await_transform(NextFrameTask n) {
  return n;
}

// Waits for every task; rethrows the first failure once all have ended.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<T> out;
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      out.push_back(co_await t);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  co_return out;
}

inline Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace engine::content
