/*
 * Numbered requests go from Start through the shared Queue to the Worker threads, and their
 * results come back through a map keyed by the same number, which Update empties in sequence. The
 * Queue's mutex guards what both sides touch, while _outstanding, _workers and the two counters
 * are used without it and so belong to the main thread, where requests have to be made. Work and
 * callbacks both run with the mutex released, so a callback may itself request more work.
 */
#include "games/orvinet/threaded_data_requester.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/engine/log.h"

namespace ca::zepho::orvinet {

ThreadedDataRequester::~ThreadedDataRequester() { Stop(); }

void ThreadedDataRequester::Awake() {
  if (!_current) _current = this;
}

void ThreadedDataRequester::OnDestroy() {
  if (_current.get() == this) _current.reset();
  // Joining the workers comes first: a result filed after the clear below would otherwise stay in
  // the map.
  Stop();
  std::lock_guard lock(_queue->mutex);
  _queue->dataQueue.clear();
  _outstanding = 0;
}

// Runs from OnDestroy and again from the destructor; the second call finds no threads and only
// empties the requests. The flag is set under the mutex so that a worker about to wait cannot miss
// it.
void ThreadedDataRequester::Stop() {
  {
    std::lock_guard lock(_queue->mutex);
    _queue->stopping = true;
    _queue->requests.clear();
  }
  _queue->wake.notify_all();
  for (auto& t : _workers)
    if (t.joinable()) t.join();
  _workers.clear();
  std::lock_guard lock(_queue->mutex);
  _queue->stopping = false;
}

void ThreadedDataRequester::RequestData(std::function<Result()> generateData, Callback callback) {
  ThreadedDataRequester* requester = _instance();
  if (!requester) {
    engine::Debug::LogError("ThreadedDataRequester: no requester in the scene, the request is dropped");
    return;
  }
  requester->Start(std::move(generateData), std::move(callback));
}

void ThreadedDataRequester::RequestData(std::function<Result(engine::Vector2)> generateData, Callback callback,
                                        engine::Vector2 chunkWorldPosition) {
  RequestData([work = std::move(generateData), chunkWorldPosition] { return work(chunkWorldPosition); },
              std::move(callback));
}

void ThreadedDataRequester::Start(std::function<Result()> work, Callback callback) {
  ++_outstanding;
  size_t pending;
  {
    std::lock_guard lock(_queue->mutex);
    _queue->requests.push_back({_nextRequest++, std::move(work), std::move(callback)});
    pending = _queue->requests.size() + _queue->running;
  }
  _queue->wake.notify_one();
  // hardware_concurrency may return 0, hence the floor of 1. A thread is added only when the
  // waiting and running requests outnumber the pool: with two workers busy, a third request makes
  // pending 3 and starts a third thread; with one of them idle pending is 2 and none starts.
  const size_t limit = std::max(1u, std::thread::hardware_concurrency());
  if (_workers.size() < limit && _workers.size() < pending) {
    try {
      _workers.emplace_back(&ThreadedDataRequester::Worker, _queue);
    } catch (const std::system_error& e) {
      // The threads there are take the request; with none at all it waits for the next.
      engine::Debug::LogWarningFormat("ThreadedDataRequester: no more threads for now ({})", e.what());
    }
  }
}

void ThreadedDataRequester::Worker(const std::shared_ptr<Queue>& queue) {
  std::unique_lock lock(queue->mutex);
  for (;;) {
    queue->wake.wait(lock, [&] { return queue->stopping || !queue->requests.empty(); });
    if (queue->stopping) return;
    Request request = std::move(queue->requests.front());
    queue->requests.pop_front();
    ++queue->running;
    lock.unlock();
    ThreadInfo info{std::move(request.callback), nullptr, {}, request.number};
    try {
      info.parameter = request.work();
    } catch (const std::exception& e) {
      info.error = e.what();
    } catch (...) {
      info.error = "unknown exception";
    }
    // Releases the work's captures before locking again, so their destructors neither run under
    // the mutex nor overlap with the callback.
    request.work = nullptr;
    lock.lock();
    --queue->running;
    queue->dataQueue.emplace(info.worker, std::move(info));
    queue->filed.notify_all();
  }
}

void ThreadedDataRequester::Update() {
  // Holds this object through the loop, so that IsDestroyed can still be asked after a callback
  // has destroyed the scene.
  auto keep = shared_from_this();
  std::vector<ThreadInfo> taken;
  {
    std::lock_guard lock(_queue->mutex);
    auto& filed = _queue->dataQueue;
    // With _nextDelivery at 4 and results 4, 5 and 7 filed, this takes 4 and 5 and leaves 7 until
    // 6 arrives. Failed work is filed too, or its number would block the later ones.
    for (auto it = filed.find(_nextDelivery); it != filed.end(); it = filed.find(_nextDelivery)) {
      taken.push_back(std::move(it->second));
      filed.erase(it);
      ++_nextDelivery;
    }
  }
  for (auto& info : taken) {
    if (_outstanding > 0) --_outstanding;
    if (!info.error.empty()) engine::Debug::LogErrorFormat("ThreadedDataRequester: the work failed: {}", info.error);
    try {
      // Failed work still reaches its callback, with a null result, so that a receiver counting
      // completions gets its full number.
      if (info.callback) info.callback(std::move(info.parameter));
    } catch (const std::exception& e) {
      engine::Debug::LogErrorFormat("ThreadedDataRequester: a callback failed: {}", e.what());
    } catch (...) {
      engine::Debug::LogError("ThreadedDataRequester: a callback failed");
    }
    // A callback may have destroyed the scene and with it this requester's state.
    if (IsDestroyed()) return;
  }
}

void ThreadedDataRequester::WaitForWorkers() {
  // Every request asked for so far has its result filed; the results stay for the next frame.
  std::unique_lock lock(_queue->mutex);
  // With no thread to empty the requests, the wait below would never end.
  if (_workers.empty() && !_queue->requests.empty()) {
    engine::Debug::LogErrorFormat("ThreadedDataRequester: {} requests find no thread", _queue->requests.size());
    return;
  }
  // An empty request list is not enough, since a worker removes its request before running it.
  _queue->filed.wait(lock, [&] { return _queue->requests.empty() && _queue->running == 0; });
}

size_t ThreadedDataRequester::QueuedResults() const {
  std::lock_guard lock(_queue->mutex);
  return _queue->dataQueue.size();
}

}  // namespace ca::zepho::orvinet
