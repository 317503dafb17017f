#include "games/orvinet/threaded_data_requester.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/engine/log.h"

namespace ca::zepho::orvinet {

ThreadedDataRequester::~ThreadedDataRequester() { JoinAll(); }

void ThreadedDataRequester::Awake() {
  if (!_current) _current = this;
}

void ThreadedDataRequester::OnDestroy() {
  if (_current.get() == this) _current.reset();
  JoinAll();
  std::lock_guard lock(_queue->mutex);
  _queue->dataQueue.clear();
  _backlog.clear();
  _outstanding = 0;
}

void ThreadedDataRequester::RequestData(std::function<Result()> generateData, Callback callback) {
  ThreadedDataRequester* requester = _instance();
  if (!requester) {
    engine::Debug::LogError("ThreadedDataRequester: no requester in the scene, the request is dropped");
    return;
  }
  requester->Start({std::move(generateData), std::move(callback)});
}

void ThreadedDataRequester::RequestData(std::function<Result(engine::Vector2)> generateData, Callback callback,
                                        engine::Vector2 chunkWorldPosition) {
  RequestData([work = std::move(generateData), chunkWorldPosition] { return work(chunkWorldPosition); },
              std::move(callback));
}

void ThreadedDataRequester::Start(Request request) {
  ++_outstanding;
  if (!_backlog.empty()) {
    _backlog.push_back(std::move(request));
    return;
  }
  std::uint64_t worker = _nextWorker++;
  try {
    // The worker gets its own copy of the request; the queue is shared so that it stays
    // valid for as long as any worker holds it.
    _workers.emplace_back(worker, std::thread(&ThreadedDataRequester::DataThread, _queue, worker,
                                              request.work, request.callback));
  } catch (const std::system_error& e) {
    engine::Debug::LogWarningFormat("ThreadedDataRequester: no thread for now ({}), the request waits", e.what());
    _backlog.push_back(std::move(request));
  }
}

void ThreadedDataRequester::StartBacklog() {
  while (!_backlog.empty()) {
    Request& next = _backlog.front();
    std::uint64_t worker = _nextWorker++;
    try {
      _workers.emplace_back(worker,
                            std::thread(&ThreadedDataRequester::DataThread, _queue, worker, next.work, next.callback));
    } catch (const std::system_error&) {
      return;  // still refused: try again next frame
    }
    _backlog.pop_front();
  }
}

void ThreadedDataRequester::DataThread(const std::shared_ptr<Queue>& queue, std::uint64_t worker,
                                       const std::function<Result()>& generateData, Callback callback) {
  ThreadInfo info{std::move(callback), nullptr, {}, worker};
  try {
    info.parameter = generateData();
  } catch (const std::exception& e) {
    info.error = e.what();
  } catch (...) {
    info.error = "unknown exception";
  }
  std::lock_guard lock(queue->mutex);
  queue->dataQueue.push_back(std::move(info));
}

void ThreadedDataRequester::Update() {
  auto keep = shared_from_this();
  std::deque<ThreadInfo> taken;
  {
    std::lock_guard lock(_queue->mutex);
    taken.swap(_queue->dataQueue);
  }
  if (!taken.empty()) {
    std::vector<std::uint64_t> finished;
    finished.reserve(taken.size());
    for (const auto& info : taken) finished.push_back(info.worker);
    // Their result is queued, so these threads are at their very end.
    JoinWorkers(finished);
  }
  StartBacklog();
  for (auto& info : taken) {
    if (_outstanding > 0) --_outstanding;
    if (!info.error.empty()) engine::Debug::LogErrorFormat("ThreadedDataRequester: the work failed: {}", info.error);
    try {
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

void ThreadedDataRequester::JoinWorkers(const std::vector<std::uint64_t>& finished) {
  for (auto it = _workers.begin(); it != _workers.end();) {
    if (std::find(finished.begin(), finished.end(), it->first) != finished.end()) {
      if (it->second.joinable()) it->second.join();
      it = _workers.erase(it);
    } else {
      ++it;
    }
  }
}

void ThreadedDataRequester::JoinAll() {
  for (auto& [id, thread] : _workers)
    if (thread.joinable()) thread.join();
  _workers.clear();
}

void ThreadedDataRequester::WaitForWorkers() {
  // Joined threads have queued their result; their queue entries stay for the next frame.
  JoinAll();
  while (!_backlog.empty()) {
    size_t before = _backlog.size();
    StartBacklog();
    if (_backlog.size() == before && _workers.empty()) {
      engine::Debug::LogErrorFormat("ThreadedDataRequester: {} requests still find no thread", before);
      return;
    }
    JoinAll();
  }
}

size_t ThreadedDataRequester::QueuedResults() const {
  std::lock_guard lock(_queue->mutex);
  return _queue->dataQueue.size();
}

}  // namespace ca::zepho::orvinet
