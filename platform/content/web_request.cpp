#include "platform/content/web_request.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/content/asset_bundle.h"
#include "platform/content/bundle_store.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/net/root_store.h"
#include "platform/net/transport_rules.h"

namespace engine::content {

// One transfer, shared by the main thread, the transfer thread and the cache worker. The
// pump's mutex guards `stage` and the lists a transfer sits in; each stage has one owner.
struct WebRequestTransfer {
  enum class Stage { Queued, Running, Finishing, Finished, Done };
  Stage stage = Stage::Queued;
  std::shared_ptr<WebRequest> request;  // main thread only; keeps the request while it runs
  DownloadHandler* handler = nullptr;   // used by whichever thread owns the stage
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::shared_ptr<const net::RootStore> roots;
  std::atomic<bool> cancel{false};
  std::atomic<std::uint64_t> downloaded{0}, total{0};
  // The transfer thread's, while running.
  bool lengthSeen = false;
  bool handlerFailed = false, refused = false;
  bool retried = false;
  // The outcome, written by the stage's owner before handing it on.
  WebRequestResult result = WebRequestResult::InProgress;
  std::string error;
  long status = 0;

  ~WebRequestTransfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {

using Transfer = WebRequestTransfer;
using Stage = Transfer::Stage;

// Transfers run on one thread that drives curl's multi handle, so they go at the network's
// speed whatever the frame rate and keep their connections for the next request to the same
// host; finished bodies are completed (checked, compressed, stored) on a second thread, the
// cache worker, so no frame pays for a bundle's size. The main thread hands transfers over
// and takes completions back at its poll.
class Pump {
 public:
  static Pump& Get() {
    // Never destroyed: the threads are stopped at exit, before the TLS library goes.
    static Pump* pump = new Pump();
    return *pump;
  }

  // ---- main thread ----

  void Start(const std::shared_ptr<Transfer>& t) {
    std::lock_guard lock(_mutex);
    active[t->request.get()] = t;
    if (t->easy) {
      t->stage = Stage::Queued;
      _toAdd.push_back(t);
      curl_multi_wakeup(_multi);
    } else {
      // Served locally: only the completion is left to do.
      t->result = WebRequestResult::Success;
      t->stage = Stage::Finishing;
      _toFinish.push_back(t);
      _work.notify_all();
    }
  }

  // Takes the transfer back from whichever thread has it; once this returns, no other
  // thread touches it or its handler. A completion under way on the cache worker is
  // waited for.
  void Withdraw(const std::shared_ptr<Transfer>& t) {
    std::unique_lock lock(_mutex);
    t->cancel = true;
    for (;;) {
      if (t->stage == Stage::Queued) {
        std::erase(_toAdd, t);
      } else if (t->stage == Stage::Running) {
        _toRemove.push_back(t);
        curl_multi_wakeup(_multi);
        _changed.wait(lock, [&] { return t->stage != Stage::Running; });
        continue;
      } else if (t->stage == Stage::Finishing) {
        auto it = std::find(_toFinish.begin(), _toFinish.end(), t);
        if (it == _toFinish.end()) {
          _changed.wait(lock, [&] { return t->stage != Stage::Finishing; });
          continue;
        }
        _toFinish.erase(it);
      } else if (t->stage == Stage::Finished) {
        std::erase(_finished, t);
      }
      break;
    }
    t->stage = Stage::Done;
    active.erase(t->request.get());
  }

  std::vector<std::shared_ptr<Transfer>> TakeFinished() {
    std::lock_guard lock(_mutex);
    auto out = std::move(_finished);
    _finished.clear();
    for (auto& t : out) t->stage = Stage::Done;
    _seenNews = _news;
    return out;
  }

  // Blocks until a transfer finished or `ms` passed; whether one did.
  bool WaitForNews(int ms) {
    std::unique_lock lock(_mutex);
    return _newsArrived.wait_for(lock, std::chrono::milliseconds(ms), [&] { return _news != _seenNews; });
  }

  // Drops every transfer and the connections kept for reuse (engine reset).
  void Reset() {
    auto all = active;
    for (auto& [request, t] : all) {
      Withdraw(t);
      if (t->handler) t->handler->Abandon();
      t->request.reset();
    }
    active.clear();
    later.clear();
    std::unique_lock lock(_mutex);
    _resetConnections = true;
    curl_multi_wakeup(_multi);
    _changed.wait(lock, [&] { return !_resetConnections; });
  }

  std::unordered_map<WebRequest*, std::shared_ptr<Transfer>> active;
  std::vector<std::function<void()>> later;

 private:
  Pump() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = NewMulti();
    _transfers = std::thread([this] { RunTransfers(); });
    _worker = std::thread([this] { RunWorker(); });
    // Registered after the TLS library's own exit handlers, so it runs before them.
    std::atexit([] { Get().Stop(); });
    Engine::onInputStep().Add([] { WebRequest::PollAll(); });
    Engine::onReset().Add([] { Get().Reset(); });
  }

  static CURLM* NewMulti() {
    CURLM* multi = curl_multi_init();
    // A phone keeps a handful of connections per host and reuses them.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 8L);
    return multi;
  }

  void Stop() {
    {
      std::lock_guard lock(_mutex);
      _stop = true;
      for (auto& t : _running) t.second->cancel = true;
      curl_multi_wakeup(_multi);
      _work.notify_all();
    }
    if (_transfers.joinable()) _transfers.join();
    if (_worker.joinable()) _worker.join();
  }

  // ---- the transfer thread ----

  void RunTransfers() {
    for (;;) {
      {
        std::lock_guard lock(_mutex);
        if (_stop) break;
        for (auto& t : _toAdd) {
          t->stage = Stage::Running;
          _running[t->easy] = t;
          curl_multi_add_handle(_multi, t->easy);
        }
        _toAdd.clear();
        for (auto& t : _toRemove) {
          if (_running.erase(t->easy) == 0) continue;
          curl_multi_remove_handle(_multi, t->easy);
          t->stage = Stage::Done;
        }
        _toRemove.clear();
        if (_resetConnections && _running.empty()) {
          curl_multi_cleanup(_multi);
          _multi = NewMulti();
          _resetConnections = false;
        }
        _changed.notify_all();
      }
      int running = 0;
      curl_multi_perform(_multi, &running);
      int left = 0;
      while (CURLMsg* m = curl_multi_info_read(_multi, &left)) {
        if (m->msg == CURLMSG_DONE) Ended(m->easy_handle, m->data.result);
      }
      curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, t] : _running) curl_multi_remove_handle(_multi, easy);
    _running.clear();
  }

  void Ended(CURL* easy, CURLcode code) {
    std::shared_ptr<Transfer> t;
    {
      std::lock_guard lock(_mutex);
      auto it = _running.find(easy);
      if (it == _running.end()) return;
      t = it->second;
    }
    curl_multi_remove_handle(_multi, easy);
    if (ShouldGoAgain(*t, code)) {
      t->retried = true;
      curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
      curl_multi_add_handle(_multi, easy);
      return;
    }
    Judge(*t, code);
    std::lock_guard lock(_mutex);
    _running.erase(easy);
    if (t->cancel) {
      t->stage = Stage::Done;
    } else if (t->result == WebRequestResult::Success) {
      t->stage = Stage::Finishing;
      _toFinish.push_back(t);
      _work.notify_all();
    } else {
      Publish(t);
    }
    _changed.notify_all();
  }

  // A kept connection that the server closed meanwhile fails before any answer arrives;
  // the request then goes once more on a new connection.
  static bool ShouldGoAgain(const Transfer& t, CURLcode code) {
    if (t.retried || t.cancel || t.lengthSeen || t.handlerFailed || t.refused) return false;
    if (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING) return false;
    long connects = 0, status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_NUM_CONNECTS, &connects);
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    return connects == 0 && status == 0;
  }

  static void Judge(Transfer& t, CURLcode code) {
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.status);
    if (code == CURLE_OK && !t.refused) {
      // Where the body really came from, after every redirect.
      char* effective = nullptr;
      curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
      if (auto why = net::CheckTransportUrl(effective ? effective : ""); !why.empty()) {
        t.refused = true;
        t.error = why;
      }
    }
    if (t.refused) {
      t.result = WebRequestResult::ConnectionError;
    } else if (t.handlerFailed) {
      t.result = WebRequestResult::DataProcessingError;
    } else if (code != CURLE_OK) {
      t.result = WebRequestResult::ConnectionError;
      t.error = curl_easy_strerror(code);
    } else if (t.status < 200 || t.status >= 300) {
      t.result = WebRequestResult::ProtocolError;
      t.error = "HTTP error " + std::to_string(t.status);
    } else {
      t.result = WebRequestResult::Success;
    }
  }

  // Under the mutex.
  void Publish(const std::shared_ptr<Transfer>& t) {
    t->stage = Stage::Finished;
    _finished.push_back(t);
    ++_news;
    _newsArrived.notify_all();
  }

  // ---- the cache worker ----

  void RunWorker() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _work.wait(lock, [&] { return _stop || !_toFinish.empty(); });
      if (_stop) return;
      auto t = _toFinish.front();
      _toFinish.pop_front();
      lock.unlock();
      std::string error;
      if (t->handler && !t->handler->Complete(error)) {
        t->result = WebRequestResult::DataProcessingError;
        t->error = error;
      }
      lock.lock();
      if (t->cancel) {
        // Taken back meanwhile: whoever withdrew it waits for this.
        if (t->handler) t->handler->Abandon();
        t->stage = Stage::Done;
      } else {
        Publish(t);
      }
      _changed.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable _changed, _work, _newsArrived;
  CURLM* _multi = nullptr;
  std::vector<std::shared_ptr<Transfer>> _toAdd, _toRemove, _finished;
  std::deque<std::shared_ptr<Transfer>> _toFinish;
  std::unordered_map<CURL*, std::shared_ptr<Transfer>> _running;
  unsigned long _news = 0, _seenNews = 0;
  bool _stop = false, _resetConnections = false;
  std::thread _transfers, _worker;
};

// ---- curl's callbacks, on the transfer thread ----

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  long code = 0;
  curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
  // An error page is not the content asked for.
  if (code < 200 || code >= 300) return n;
  std::string error;
  if (!t->lengthSeen) {
    t->lengthSeen = true;
    // Where the body comes from, after every redirect: plain http only from this machine,
    // so a loopback server's redirect cannot send the app to an http host.
    char* effective = nullptr;
    curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
    if (auto why = net::CheckTransportUrl(effective ? effective : ""); !why.empty()) {
      t->refused = true;
      t->error = why;
      return 0;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (t->handler && length >= 0 && !t->handler->ReceiveContentLength(static_cast<std::uint64_t>(length), error)) {
      t->handlerFailed = true;
      t->error = error;
      return 0;
    }
  }
  if (t->handler && !t->handler->ReceiveData(data, n, error)) {
    t->handlerFailed = true;
    t->error = error;
    return 0;
  }
  return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  t->downloaded = static_cast<std::uint64_t>(now < 0 ? 0 : now);
  if (total > 0) t->total = static_cast<std::uint64_t>(total);
  return t->cancel ? 1 : 0;
}

}  // namespace

// ---- download handlers ----

bool DownloadHandler::Prepare(WebRequest&, bool& servedLocally, std::string&) {
  servedLocally = false;
  return true;
}

bool DownloadHandlerBuffer::ReceiveData(const char* data, std::size_t size, std::string& error) {
  if (_limit > 0 && size > _limit - std::min(_limit, _data.size())) {
    error = "the answer is larger than " + std::to_string(_limit) + " bytes";
    return false;
  }
  _data.append(data, size);
  return true;
}

namespace {
std::string ErrnoText(const char* what) {
  if (errno == ENOSPC) return "not enough storage space";
  return std::string(what) + ": " + std::strerror(errno);
}
}  // namespace

DownloadHandlerFile::~DownloadHandlerFile() { Abandon(); }

bool DownloadHandlerFile::Prepare(WebRequest&, bool& servedLocally, std::string& error) {
  servedLocally = false;
  std::error_code ec;
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
  files::RemoveStaleTemporaries(_path, "part");
  _temp = files::TemporaryFileFor(_path, "part");
  _fd = ::open(_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (_fd < 0) {
    error = ErrnoText("cannot write the file");
    _temp.clear();
    return false;
  }
  return true;
}

bool DownloadHandlerFile::ReceiveData(const char* data, std::size_t size, std::string& error) {
  while (size > 0) {
    ssize_t n = ::write(_fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = ErrnoText("cannot write the file");
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool DownloadHandlerFile::Complete(std::string& error) {
  bool ok = _fd >= 0 && ::fsync(_fd) == 0;
  if (_fd >= 0) ok = (::close(_fd) == 0) && ok;
  _fd = -1;
  if (!ok || ::rename(_temp.c_str(), _path.c_str()) != 0) {
    error = ErrnoText("cannot write the file");
    Abandon();
    return false;
  }
  _temp.clear();
  return true;
}

void DownloadHandlerFile::Abandon() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
  if (!_temp.empty()) ::unlink(_temp.c_str());
  _temp.clear();
}

struct DownloadHandlerAssetBundle::Impl {
  BundleStore::Writer writer;
  BundleReader reader;
  bool fromCache = false;
};

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string bundleName, std::uint32_t crc)
    : _impl(std::make_unique<Impl>()), _name(std::move(bundleName)), _crc(crc) {}

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(CachedAssetBundle entry, std::uint32_t crc)
    : _impl(std::make_unique<Impl>()), _name(entry.name), _entry(std::move(entry)), _useCache(true), _crc(crc) {}

DownloadHandlerAssetBundle::~DownloadHandlerAssetBundle() = default;

namespace {
bool FitsOnDevice(std::uint64_t bytes, std::string& error) {
  if (bytes == 0 || bytes <= device::Device::FreeStorageBytes()) return true;
  error = "not enough storage space to cache the bundle";
  return false;
}
}  // namespace

bool DownloadHandlerAssetBundle::Prepare(WebRequest& request, bool& servedLocally, std::string& error) {
  servedLocally = false;
  _impl = std::make_unique<Impl>();
  _bundle.reset();
  if (!_useCache) return true;
  // The cache writer checks the CRC of what it stores.
  _impl->reader = BundleReader(false);
  if (BundleStore::IsVersionCached(_entry.name, _entry.hash)) {
    servedLocally = _impl->fromCache = true;
    return true;
  }
  if (!FitsOnDevice(request.expectedSize(), error)) return false;
  return _impl->writer.Open(_entry.name, _entry.hash, error);
}

bool DownloadHandlerAssetBundle::ReceiveContentLength(std::uint64_t length, std::string& error) {
  return !_useCache || FitsOnDevice(length, error);
}

bool DownloadHandlerAssetBundle::ReceiveData(const char* data, std::size_t size, std::string& error) {
  if (!_impl->reader.Feed(data, size)) {
    error = _impl->reader.error();
    return false;
  }
  if (_useCache && !_impl->writer.Write(data, size, error)) return false;
  return true;
}

bool DownloadHandlerAssetBundle::Complete(std::string& error) {
  if (_impl->fromCache) {
    _bundle = BundleStore::Load(_entry.name, _entry.hash, _crc, error);
    return _bundle != nullptr;
  }
  _bundle = _impl->reader.Finish(_crc, _name);
  if (!_bundle) {
    error = _impl->reader.error();
    _impl->writer.Abandon();
    return false;
  }
  if (_useCache && !_impl->writer.Commit(_crc, error)) {
    _bundle.reset();
    return false;
  }
  return true;
}

void DownloadHandlerAssetBundle::Abandon() {
  _impl->writer.Abandon();
  _bundle.reset();
}

void DownloadHandlerAssetBundle::Dispose() {
  _impl->writer.Abandon();
  _bundle.reset();
}

// ---- the request ----

WebRequest::WebRequest(std::string url, std::shared_ptr<DownloadHandler> handler)
    : _url(std::move(url)), _handler(std::move(handler)) {}

WebRequest::~WebRequest() = default;

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  for (auto& [n, v] : _requestHeaders) {
    if (n == name) {
      v = value;
      return;
    }
  }
  _requestHeaders.emplace_back(name, value);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(std::move(url), std::make_shared<DownloadHandlerBuffer>());
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, std::uint32_t crc) {
  auto name = url.substr(url.find_last_of('/') + 1);
  return std::make_shared<WebRequest>(std::move(url), std::make_shared<DownloadHandlerAssetBundle>(name, crc));
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, CachedAssetBundle entry, std::uint32_t crc) {
  return std::make_shared<WebRequest>(std::move(url), std::make_shared<DownloadHandlerAssetBundle>(std::move(entry), crc));
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
  if (auto op = _operation.lock()) return op;
  auto op = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
  _operation = op;
  if (!_sent) {
    _sent = true;
    if (!isDone()) {
      Begin();
      return op;
    }
  }
  // Already over (aborted before it was sent): the operation is told at the next poll.
  auto self = shared_from_this();
  Pump::Get().later.push_back([self, op] { op->Done(self->_result != WebRequestResult::Success); });
  return op;
}

namespace {
std::mutex g_rootsMutex;
std::optional<std::string> g_extraRoots;
}  // namespace

void WebRequest::SetExtraRootsPem(std::optional<std::string> pem) {
  std::lock_guard lock(g_rootsMutex);
  g_extraRoots = std::move(pem);
}

std::optional<std::string> WebRequest::extraRootsPem() {
  std::lock_guard lock(g_rootsMutex);
  return g_extraRoots;
}

void WebRequest::Begin() {
  auto& pump = Pump::Get();
  std::string error;
  bool local = false;
  if (_handler && !_handler->Prepare(*this, local, error)) {
    CompleteLater(WebRequestResult::DataProcessingError, error);
    return;
  }
  auto t = std::make_shared<Transfer>();
  t->request = shared_from_this();
  t->handler = _handler.get();
  if (local) {
    _transfer = t;
    pump.Start(t);
    return;
  }
  std::string protocols = net::AllowedProtocols(_url, error);
  if (protocols.empty()) {
    CompleteLater(WebRequestResult::ConnectionError, error);
    return;
  }
  if (device::Device::internetReachability() == device::NetworkReachability::NotReachable) {
    CompleteLater(WebRequestResult::ConnectionError, "No network connection");
    return;
  }
  try {
    t->roots = net::RootStore::For(extraRootsPem());
  } catch (const std::exception& e) {
    CompleteLater(WebRequestResult::ConnectionError, e.what());
    return;
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    CompleteLater(WebRequestResult::ConnectionError, "Cannot start the request");
    return;
  }
  t->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Content comes only over https, also after redirects (plain http only from this
  // machine): a catalogue entry or an environment file must not make the app fetch in the
  // clear, read local files or speak other protocols.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols.c_str());
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols.c_str());
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, _followRedirects ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(_redirectLimit > 0 ? _redirectLimit : 32));
  if (_timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_timeout));
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Kuvo");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // The roots were parsed once; every new TLS connection shares them, no bundle file is read.
  t->roots->UseForCurl(easy);
  if (!_requestHeaders.empty()) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : _requestHeaders) {
      // A header line cannot be split by what a value holds.
      bool splits = name.find_first_of(":\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos;
      if (splits) continue;
      // "name;" is how an empty value is sent ("name:" would drop the header).
      list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    t->headers = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  }
  _transfer = t;
  pump.Start(t);
}

void WebRequest::Cancel() {
  if (auto t = std::move(_transfer)) {
    Pump::Get().Withdraw(t);
    _downloaded = t->downloaded;
    t->request.reset();
  }
}

void WebRequest::Abort() {
  if (isDone() || _aborted) return;
  _aborted = true;
  if (!_sent) {
    // Nobody listens yet; a later send reports the abort.
    _result = WebRequestResult::ConnectionError;
    _error = "Request aborted";
    return;
  }
  auto keep = shared_from_this();
  Cancel();
  CompleteLater(WebRequestResult::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
  if (_sent && !isDone()) {
    _aborted = true;
    Cancel();
    Complete(WebRequestResult::ConnectionError, "Request aborted");
  }
  if (_handler && _disposeHandler) {
    _handler->Dispose();
    _handler.reset();
  }
}

void WebRequest::CompleteLater(WebRequestResult result, std::string error) {
  auto self = shared_from_this();
  Pump::Get().later.push_back([self, result, error = std::move(error)] { self->Complete(result, error); });
}

void WebRequest::Complete(WebRequestResult result, std::string error) {
  if (isDone()) return;
  if (result == WebRequestResult::Success && _handler) {
    std::string handlerError;
    if (!_handler->Complete(handlerError)) {
      result = WebRequestResult::DataProcessingError;
      error = handlerError;
    }
  } else if (_handler) {
    _handler->Abandon();
  }
  Deliver(result, std::move(error));
}

void WebRequest::Deliver(WebRequestResult result, std::string error) {
  _result = result;
  _error = std::move(error);
  if (auto op = _operation.lock()) {
    op->Update(1.f);
    op->Done(result != WebRequestResult::Success);
  }
}

void WebRequest::ReportProgress(std::uint64_t downloaded, std::uint64_t total) {
  _downloaded = downloaded;
  if (total > 0) _total = total;
  if (auto op = _operation.lock()) op->Update(downloadProgress());
}

float WebRequest::downloadProgress() const {
  if (isDone()) return 1.f;
  std::uint64_t total = _total > 0 ? _total : _expected;
  if (total == 0) return 0.f;
  double p = static_cast<double>(_downloaded) / static_cast<double>(total);
  return static_cast<float>(p > 1.0 ? 1.0 : p);
}

void WebRequest::PollAll() {
  auto& pump = Pump::Get();
  if (!pump.later.empty()) {
    auto batch = std::move(pump.later);
    pump.later.clear();
    for (auto& f : batch) f();
  }
  if (pump.active.empty()) return;
  // Progress first, then the ends: a listener sees the final count with the completion.
  auto running = pump.active;
  for (auto& [request, t] : running) {
    auto now = t->downloaded.load();
    auto total = t->total.load();
    if (now != request->_downloaded || (total > 0 && total != request->_total)) request->ReportProgress(now, total);
  }
  for (auto& t : pump.TakeFinished()) {
    auto r = std::move(t->request);
    pump.active.erase(r.get());
    if (!r || r->_transfer != t) continue;
    r->_transfer.reset();
    r->_responseCode = t->status;
    r->ReportProgress(t->downloaded, t->total);
    // A failed body was never handed to the cache worker: what it left is dropped here.
    if (t->result != WebRequestResult::Success && r->_handler) r->_handler->Abandon();
    r->Deliver(t->result, t->error);
  }
}

bool WebRequest::WaitForNetwork(int ms) {
  auto& pump = Pump::Get();
  if (!pump.later.empty()) return true;
  if (pump.active.empty()) return false;
  return pump.WaitForNews(ms);
}

std::size_t WebRequest::ActiveCount() { return Pump::Get().active.size(); }

}  // namespace engine::content
