#pragma once
// An asynchronous engine operation (scene loads and unloads) that routines can wait on.
#include <functional>

#include "platform/engine/event.h"

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return _isDone; }
  float progress() const { return _progress; }
  bool failed() const { return _failed; }
  // A routine waiting on the operation resumes in the first frame after it is done.
  bool keepWaiting() const { return !_isDone; }
  Event<AsyncOperation*>& completed() { return _completed; }

 protected:
  void SetProgress(float p) { _progress = p; }
  void Finish(bool failed = false) {
    _failed = failed;
    _isDone = true;
    _progress = 1.f;
    _completed.Invoke(this);
  }
  friend class SceneManager;

 private:
  bool _isDone = false;
  bool _failed = false;
  float _progress = 0.f;
  Event<AsyncOperation*> _completed;
};

}  // namespace engine
