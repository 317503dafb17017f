#pragma once
// Runs work off the main thread and brings each result back to it: requests go to a pool of
// at most the hardware's threads (started as requests come, never more than there are
// requests); a worker files {callback, result} under the queue's lock by the request's
// number, and once per frame the main thread takes, under the same lock, the results that
// continue the run of delivered numbers and runs the callbacks outside it. Results thus come
// back in the order they were asked for, whatever the threads' timing; one that is not ready
// holds back those after it until a later frame.
//
// The work must only read data that nothing writes while it runs, and build its own objects;
// engine objects are touched in the callbacks only.
//
// Lifetime: no worker outlives the requester. Destroying it drops the requests not yet
// started, waits for the running ones and drops their results unseen, so no callback runs
// after the scene is gone.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <condition_variable>
#include <map>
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
  struct Request {
    std::uint64_t number = 0;
    std::function<Result()> work;
    Callback callback;
  };
  struct Queue {
    mutable std::mutex mutex;
    std::condition_variable wake;  // a request came, or the pool stops
    std::condition_variable filed;  // a result was filed
    std::deque<Request> requests;
    std::map<std::uint64_t, ThreadInfo> dataQueue;  // by request number
    size_t running = 0;
    bool stopping = false;
  };

  void Start(std::function<Result()> work, Callback callback);
  void Stop();
  static void Worker(const std::shared_ptr<Queue>& queue);

  static inline engine::Ref<ThreadedDataRequester> _current;
  std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
  std::vector<std::thread> _workers;
  std::uint64_t _nextRequest = 1;
  std::uint64_t _nextDelivery = 1;
  size_t _outstanding = 0;
};

}  // namespace ca::zepho::orvinet
