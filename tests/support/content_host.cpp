/*
 * Serves one folder over HTTP and spoils chosen answers on request. The server runs on its own
 * thread with a pool of workers, while the caller's thread sets faults and reads counts; both
 * sides share that state under one mutex. Handle fixes a request's fate under the lock, then reads
 * the file and sends the body without it. A stalled body waits until ReleaseStalls or the
 * destructor wakes it.
 */
#include "tests/support/content_host.h"

#include <httplib.h>
#include <zlib.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/content/asset_bundle.h"
#include "platform/engine/files.h"

namespace kuvo::testing {

// Folder and port are set before the server's thread starts and then stay fixed, so they are read
// without the lock.
struct ContentHost::Impl {
  std::filesystem::path folder;
  httplib::Server server;
  std::thread thread;
  int port = 0;

  mutable std::mutex m;
  std::condition_variable cv;
  int failNext = 0, failStatus = 500, corruptNext = 0, stallNext = 0, stalled = 0;
  bool omitLength = false, stopping = false;
  std::uint64_t releaseGeneration = 0;
  std::map<std::string, std::string> redirects;
  std::map<std::string, int> counts;
  std::vector<std::string> log;
  int total = 0;

  // False when the host stops meanwhile (the connection is then dropped).
  bool WaitForRelease() {
    std::unique_lock lk(m);
    ++stalled;
    // Waiting for a change of number frees exactly the bodies stalled at that moment: if this one
    // enters at 2, the release that makes it 3 lets it go, and a body that stalls later waits for
    // 4.
    auto gen = releaseGeneration;
    cv.wait(lk, [&] { return stopping || releaseGeneration != gen; });
    --stalled;
    return !stopping;
  }

  void Handle(const httplib::Request& req, httplib::Response& res) {
    std::string path = req.path.empty() ? "" : req.path.substr(1);
    bool fail = false, corrupt = false, stall = false, chunked = false;
    std::string redirect;
    int status = 500;
    {
      std::lock_guard lk(m);
      counts[path]++;
      log.push_back(path);
      total++;
      if (auto it = redirects.find(path); it != redirects.end()) redirect = it->second;
      // A redirected request uses up no fault, and a failed one leaves the other counts alone:
      // after FailNext(1) and CorruptNext(1) the first request fails and the second is corrupted.
      // One body can be both corrupt and stalled.
      if (redirect.empty()) {
        if (failNext > 0) {
          --failNext;
          fail = true;
          status = failStatus;
        } else {
          if (corruptNext > 0) corrupt = (--corruptNext, true);
          if (stallNext > 0) stall = (--stallNext, true);
          chunked = omitLength;
        }
      }
    }
    if (!redirect.empty()) {
      res.status = 302;
      res.set_header("Location", redirect.find("://") == std::string::npos ? "/" + redirect : redirect);
      return;
    }
    if (fail) {
      res.status = status;
      return;
    }
    // Checked before the join, because an absolute path joined with / would replace the folder.
    if (!engine::files::IsSafeRelativePath(path)) {
      res.status = 400;
      return;
    }
    auto text = engine::files::TryReadAllText(folder / path);
    if (!text || std::filesystem::is_directory(folder / path)) {
      res.status = 404;
      return;
    }
    auto body = std::make_shared<std::string>(std::move(*text));
    // Changes one byte about three quarters in, for 100 bytes the one at index 74. The length
    // stays right, so only a check of the content can notice.
    if (corrupt && !body->empty()) (*body)[body->size() - 1 - body->size() / 4] ^= 0x5A;
    res.status = 200;
    // Both forms send the first half, then (for a stall) wait, then the rest in pieces.
    auto offset = std::make_shared<std::size_t>(0);
    // The server calls this after Handle has returned, so body and offset are shared pointers that
    // the callback keeps alive.
    auto next = [this, body, stall, offset](httplib::DataSink& sink) {
      std::size_t& off = *offset;
      std::size_t half = body->size() / 2;
      if (stall && off < half) {
        sink.write(body->data() + off, half - off);
        off = half;
        return WaitForRelease();
      }
      std::size_t n = std::min<std::size_t>(body->size() - off, 1 << 16);
      sink.write(body->data() + off, n);
      off += n;
      return true;
    };
    if (chunked) {
      res.set_chunked_content_provider("application/octet-stream", [body, offset, next](std::size_t, httplib::DataSink& sink) {
        if (*offset >= body->size()) {
          sink.done();
          return true;
        }
        return next(sink);
      });
    } else {
      res.set_content_provider(body->size(), "application/octet-stream",
                               [next](std::size_t, std::size_t, httplib::DataSink& sink) { return next(sink); });
    }
  }
};

ContentHost::ContentHost(std::filesystem::path folder) : _impl(std::make_unique<Impl>()) {
  _impl->folder = std::move(folder);
  std::filesystem::create_directories(_impl->folder);
  auto* impl = _impl.get();
  // A stalled body holds its worker until released, so the pool has to be larger than the number
  // of stalls for other requests to be answered.
  impl->server.new_task_queue = [] { return new httplib::ThreadPool(64); };
  impl->server.Get(R"(/(.*))", [impl](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res); });
  // Binding before the thread starts makes the port known when the constructor returns. The loop
  // below waits until the server runs, so that a later stop() takes effect.
  impl->port = impl->server.bind_to_any_port("127.0.0.1");
  impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ContentHost::~ContentHost() {
  {
    // Stalled workers must be woken before the server stops, or the join would wait for them for
    // ever.
    std::lock_guard lk(_impl->m);
    _impl->stopping = true;
  }
  _impl->cv.notify_all();
  _impl->server.stop();
  if (_impl->thread.joinable()) _impl->thread.join();
}

int ContentHost::port() const { return _impl->port; }
std::string ContentHost::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_impl->port) + "/" + path;
}
const std::filesystem::path& ContentHost::folder() const { return _impl->folder; }

void ContentHost::FailNext(int count, int status) {
  std::lock_guard lk(_impl->m);
  _impl->failNext = count;
  _impl->failStatus = status;
}
void ContentHost::CorruptNext(int count) {
  std::lock_guard lk(_impl->m);
  _impl->corruptNext = count;
}
void ContentHost::StallNext(int count) {
  std::lock_guard lk(_impl->m);
  _impl->stallNext = count;
}
void ContentHost::ReleaseStalls() {
  {
    // Frees only bodies already waiting; one that has yet to stall still will, so wait for
    // StalledNow first.
    std::lock_guard lk(_impl->m);
    _impl->releaseGeneration++;
  }
  _impl->cv.notify_all();
}
int ContentHost::StalledNow() const {
  std::lock_guard lk(_impl->m);
  return _impl->stalled;
}
void ContentHost::SetOmitLength(bool omit) {
  std::lock_guard lk(_impl->m);
  _impl->omitLength = omit;
}
void ContentHost::Redirect(const std::string& from, const std::string& location) {
  std::lock_guard lk(_impl->m);
  _impl->redirects[from] = location;
}
int ContentHost::RequestCount(const std::string& path) const {
  std::lock_guard lk(_impl->m);
  auto it = _impl->counts.find(path);
  return it == _impl->counts.end() ? 0 : it->second;
}
std::vector<std::string> ContentHost::RequestLog() const {
  std::lock_guard lk(_impl->m);
  return _impl->log;
}
int ContentHost::TotalRequests() const {
  std::lock_guard lk(_impl->m);
  return _impl->total;
}
// Pending faults and redirects stay as they are.
void ContentHost::ResetCounts() {
  std::lock_guard lk(_impl->m);
  _impl->counts.clear();
  _impl->log.clear();
  _impl->total = 0;
}

ContentHost::Bundle ContentHost::AddBundle(const std::string& name, const std::vector<std::string>& addresses,
                                           std::size_t payloadBytes, const std::string& assetsJson) {
  std::string payload(payloadBytes, '\0');
  // Seeded by the name, so the same name and size give the same payload.
  std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(name)));
  for (auto& c : payload) c = static_cast<char>(rng());
  Bundle b;
  b.name = name;
  b.bytes = engine::content::AssetBundle::Compose(name, addresses, nlohmann::json::parse(assetsJson), payload);
  b.crc = static_cast<std::uint32_t>(::crc32_z(0, reinterpret_cast<const Bytef*>(b.bytes.data()), b.bytes.size()));
  b.size = static_cast<std::int64_t>(b.bytes.size());
  engine::files::WriteAllBytesAtomic(_impl->folder / (name + ".bundle"), b.bytes);
  return b;
}

}  // namespace kuvo::testing
