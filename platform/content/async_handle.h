/*
 * Joins a producer to its readers through one shared state block: copies of a handle point to the
 * same State, so what the producer sets through one copy shows in the others. Readers poll the
 * handle or register a callback, and the producer ends the operation with Succeed or Fail, which
 * both go through Complete. Until then progress comes from the live functions where they are set,
 * and afterwards from the stored values.
 */
#pragma once
// The handle of an asynchronous content operation: status, progress, result, error, and a
// completion event. Routines can co_await it (polled once a frame).
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/event.h"

namespace engine::content {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

struct DownloadStatus {
  long long totalBytes = 0;
  long long downloadedBytes = 0;
  bool isDone = false;
  // With no known total the fraction stays 0 until isDone turns it to 1; 50 of 200 bytes gives
  // 0.25.
  float Percent() const { return totalBytes > 0 ? static_cast<float>(downloadedBytes) / totalBytes : (isDone ? 1.f : 0.f); }
};

template <typename T>
class AsyncOperationHandle {
 public:
  struct State {
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool isDone = false;
    float percentComplete = 0.f;
    DownloadStatus download;
    T result{};
    std::string error;
    bool released = false;
    Event<AsyncOperationHandle<T>> completed;
    std::function<void()> onRelease;
    // Live progress while the operation runs (set by the producer); read on demand.
    std::function<float()> percentFn;
    std::function<DownloadStatus()> downloadFn;
  };

  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<State> s) : _state(std::move(s)) {}
  static AsyncOperationHandle Make() { return AsyncOperationHandle(std::make_shared<State>()); }

  bool IsValid() const { return _state && !_state->released; }
  AsyncOperationStatus Status() const { return _state ? _state->status : AsyncOperationStatus::None; }
  bool IsDone() const { return _state && _state->isDone; }
  float PercentComplete() const {
    if (!_state) return 0.f;
    if (!_state->isDone && _state->percentFn) return _state->percentFn();
    return _state->percentComplete;
  }
  DownloadStatus GetDownloadStatus() const {
    if (!_state) return DownloadStatus{};
    if (!_state->isDone && _state->downloadFn) return _state->downloadFn();
    return _state->download;
  }
  const T& Result() const {
    static const T none{};
    return _state ? _state->result : none;
  }
  const std::string& OperationException() const {
    static const std::string none;
    return _state ? _state->error : none;
  }
  // Runs at once when the operation is already done.
  void OnCompleted(std::function<void(AsyncOperationHandle<T>)> cb) const {
    // An empty handle drops the callback without running it.
    if (!_state) return;
    if (_state->isDone) {
      cb(*this);
      return;
    }
    _state->completed.Add(std::move(cb));
  }
  // False for an empty handle, so a routine waiting on one goes on instead of hanging.
  bool keepWaiting() const { return _state && !_state->isDone; }

  // Producer side.
  void SetProgress(float p) const {
    if (_state) _state->percentComplete = p;
  }
  void SetDownloadStatus(const DownloadStatus& d) const {
    if (_state) _state->download = d;
  }
  void Succeed(T result) const { Complete(AsyncOperationStatus::Succeeded, std::move(result), ""); }
  void Fail(const std::string& error) const { Complete(AsyncOperationStatus::Failed, T{}, error); }
  State* state() const { return _state.get(); }
  void Release() const {
    if (!_state || _state->released) return;
    // Set before the hook runs, so a Release made from inside the hook, or later through another
    // copy, does nothing.
    _state->released = true;
    if (_state->onRelease) _state->onRelease();
  }
  bool operator==(const AsyncOperationHandle& o) const { return _state == o._state; }

 private:
  void Complete(AsyncOperationStatus status, T result, const std::string& error) const {
    // The first outcome stands: a later Succeed or Fail is ignored.
    if (!_state || _state->isDone) return;
    _state->status = status;
    _state->result = std::move(result);
    _state->error = error;
    // Takes the last live figures before the function is dropped below; after a failure they still
    // show how far the download got.
    if (_state->downloadFn) _state->download = _state->downloadFn();
    _state->download.isDone = true;
    if (status == AsyncOperationStatus::Succeeded) _state->download.downloadedBytes = _state->download.totalBytes;
    _state->percentFn = nullptr;
    _state->downloadFn = nullptr;
    // Must be set before the listeners run, so that one calling OnCompleted is served at once
    // instead of being added to a list about to be cleared.
    _state->isDone = true;
    _state->percentComplete = 1.f;
    // A listener may let go of the handle this runs on; the local copy keeps the state alive for
    // the Clear below.
    auto keep = _state;
    _state->completed.Invoke(*this);
    // Nobody can subscribe to a finished operation, so its listeners can go.
    keep->completed.Clear();
  }
  std::shared_ptr<State> _state;
};

}  // namespace engine::content
