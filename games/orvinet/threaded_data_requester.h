#pragma once
// Runs work off the main thread and brings each result back to it: every request gets a
// worker thread of its own; the worker queues {callback, result} under the queue's lock, and
// once per frame the main thread takes, under the same lock, every result queued at that
// moment and runs the callbacks outside it, in queue order (the order the workers finished).
// Results queued while the callbacks run wait for the next frame.
//
// The work must only read data that nothing writes while it runs, and build its own objects;
// engine objects are touched in the callbacks only.
//
// Lifetime: no worker outlives the requester. Destroying it waits for the running workers and
// drops their results unseen, so no callback runs after the scene is gone.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class ThreadedDataRequester : public engine::Behaviour {
 public:
  using Result = std::shared_ptr<void>;
  using Callback = std::function<void(Result)>;

  struct ThreadInfo {
    Callback callback;
    Result parameter;  // null when the work failed
    std::string error;  // why the work failed, logged on the main thread
    std::uint64_t worker = 0;
  };

  ~ThreadedDataRequester() override;

  // The requester of the scene (the first one created), or none.
  static ThreadedDataRequester* _instance() { return _current.get(); }

  // Runs generateData on a worker and later calls callback with its result on the main
  // thread. Without a requester in the scene the request is refused with an error.
  static void RequestData(std::function<Result()> generateData, Callback callback);
  // The same with a 2D position handed to the work (the terrain chunks' form).
  static void RequestData(std::function<Result(engine::Vector2)> generateData, Callback callback,
                          engine::Vector2 chunkWorldPosition);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Blocks until every worker started so far has queued its result (tests and benchmarks,
  // to make frames deterministic).
  void WaitForWorkers();
  // Results queued and not yet taken by the main thread.
  size_t QueuedResults() const;
  // Requests whose results have not been delivered yet.
  size_t Outstanding() const { return _outstanding; }

 private:
  struct Queue {
    mutable std::mutex mutex;
    std::deque<ThreadInfo> dataQueue;
  };
  struct Request {
    std::function<Result()> work;
    Callback callback;
  };

  void Start(Request request);
  void StartBacklog();
  void JoinWorkers(const std::vector<std::uint64_t>& finished);
  void JoinAll();
  static void DataThread(const std::shared_ptr<Queue>& queue, std::uint64_t worker,
                         const std::function<Result()>& generateData, Callback callback);

  static inline engine::Ref<ThreadedDataRequester> _current;
  std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
  std::vector<std::pair<std::uint64_t, std::thread>> _workers;
  // Requests whose thread the system refused for now; they start as others finish.
  std::deque<Request> _backlog;
  std::uint64_t _nextWorker = 1;
  size_t _outstanding = 0;
};

}  // namespace ca::zepho::orvinet
