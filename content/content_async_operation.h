#pragma once
// Content operations: what the content manager hands back for every long request. The
// caller keeps the operation, polls its status and progress or listens to its progress
// and completion, and reads the typed result once it is finished.
//
// The main thread creates, progresses and finishes operations and runs their listeners.
// With a task, the operation disposes itself on the main thread once its worker has seen
// it finish; its listeners are dropped then, so the listeners subscribed when Finished
// runs see exactly one completion.
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "content/atomic_event.h"
#include "content/handle_result.h"
#include "content/operation_task.h"

namespace ca::zepho::addressables {

class IContentAsyncOperation {
 public:
  virtual ~IContentAsyncOperation() = default;
  virtual float GetProgress() const = 0;
  virtual void SetProgress(float p) = 0;
  virtual void Finished() = 0;
  virtual OperationStatus GetStatus() const = 0;
  virtual bool IsFinished() const = 0;
  virtual bool HasSucceeded() const = 0;
  virtual std::uint64_t AddProgressListener(std::function<void(float)> callback) = 0;
  virtual void RemoveProgressListener(std::uint64_t id) = 0;
};

template <typename T>
class BaseContentAsyncOperation : public OperationTask, public IContentAsyncOperation {
 public:
  explicit BaseContentAsyncOperation(bool usingTask) {
    if (usingTask) {
      InitializeTask();
      StartTask();
    }
  }
  ~BaseContentAsyncOperation() override = default;

  virtual std::string ToString() const { return _result.ToString(); }

  float GetProgress() const override { return _progress.load(); }
  void SetProgress(float p) override {
    _progress.store(p);
    _onProgress.Invoke(p);
  }
  // Takes the status the result recorded (None when nothing was recorded), then reports
  // progress 1 and the completion.
  void Finished() override {
    _status.store(_result.status());
    PublishStatus(_result.status());
    SetProgress(1.f);
    _onComplete.Invoke(*this);
  }
  OperationStatus GetStatus() const override { return _status.load(); }
  bool IsFinished() const override { return GetStatus() != OperationStatus::Running; }
  bool HasSucceeded() const override { return GetStatus() == OperationStatus::Succeeded; }
  std::uint64_t AddProgressListener(std::function<void(float)> callback) override {
    return _onProgress.Add(std::move(callback));
  }
  void RemoveProgressListener(std::uint64_t id) override { _onProgress.Remove(id); }

  AtomicEvent<float>& onProgress() { return _onProgress; }
  AtomicEvent<BaseContentAsyncOperation&>& onComplete() { return _onComplete; }

  void SetAddressablesHandle(std::any handle) { _addressableHandle = std::move(handle); }
  const std::any& GetAddressablesHandle() const { return _addressableHandle; }

  HandleResult<T>& GetResultHandle() { return _result; }
  const HandleResult<T>& GetResultHandle() const { return _result; }
  void CopyResultHandle(const HandleResult<T>& result) { _result.CopyResultHandle(result); }
  const T& GetResult() const { return _result.GetResult(); }

 protected:
  void Dispose() override {
    if (disposed()) return;
    OperationTask::Dispose();
    _onProgress.Clear();
    _onComplete.Clear();
  }

 private:
  std::atomic<OperationStatus> _status{OperationStatus::Running};
  std::atomic<float> _progress{0.f};
  HandleResult<T> _result;
  std::any _addressableHandle;
  AtomicEvent<BaseContentAsyncOperation&> _onComplete;
  AtomicEvent<float> _onProgress;
};

// Any loaded object, or none.
using LoadedObject = std::shared_ptr<void>;

// ContentAsyncOperation<> carries any loaded object (downloads, deletions);
// ContentAsyncOperation<T> a chosen result type (typed loads, the space check).
template <typename T = LoadedObject>
class ContentAsyncOperation : public BaseContentAsyncOperation<T> {
 public:
  explicit ContentAsyncOperation(bool usingTask) : BaseContentAsyncOperation<T>(usingTask) {}
};

}  // namespace ca::zepho::addressables
