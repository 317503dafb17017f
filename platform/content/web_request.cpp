#include "platform/content/web_request.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/content/asset_bundle.h"
#include "platform/content/bundle_store.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/net/transport_rules.h"

namespace engine::content {

struct WebRequestPump {
  CURLM* multi = nullptr;
  std::unordered_map<CURL*, std::shared_ptr<WebRequest>> active;
  std::vector<std::function<void()>> later;
  bool hooked = false;

  static WebRequestPump& Get() {
    static WebRequestPump p;
    if (!p.hooked) {
      p.hooked = true;
      curl_global_init(CURL_GLOBAL_DEFAULT);
      p.multi = curl_multi_init();
      // A phone keeps a handful of connections per host and reuses them.
      curl_multi_setopt(p.multi, CURLMOPT_MAX_HOST_CONNECTIONS, 8L);
      Engine::onInputStep().Add([] { WebRequest::PollAll(); });
      Engine::onReset().Add([] { Get().Reset(); });
    }
    return p;
  }

  void Detach(WebRequest& r) {
    if (!r._easy) return;
    auto* easy = static_cast<CURL*>(r._easy);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    r._easy = nullptr;
    r.FreeHeaderList();
    active.erase(easy);
  }

  void Reset() {
    auto all = std::move(active);
    active.clear();
    for (auto& [easy, r] : all) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      r->_easy = nullptr;
      r->FreeHeaderList();
      if (r->_handler) r->_handler->Abandon();
    }
    later.clear();
    // A fresh handle also drops the connections kept for reuse.
    curl_multi_cleanup(multi);
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 8L);
  }

  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<WebRequest*>(user);
    size_t n = size * count;
    long code = 0;
    curl_easy_getinfo(static_cast<CURL*>(r->_easy), CURLINFO_RESPONSE_CODE, &code);
    if (code < 200 || code >= 300) {
      // An error page is not the content asked for.
      r->_bodyRejected = true;
      return n;
    }
    std::string error;
    if (!r->_lengthSeen) {
      r->_lengthSeen = true;
      // Where the body really comes from, after every redirect: plain http only from this
      // machine, so a loopback server's redirect cannot send the app to an http host.
      char* effective = nullptr;
      curl_easy_getinfo(static_cast<CURL*>(r->_easy), CURLINFO_EFFECTIVE_URL, &effective);
      if (auto why = net::CheckTransportUrl(effective ? effective : ""); !why.empty()) {
        r->_refused = true;
        r->_error = why;
        return 0;
      }
    }
    if (!r->_handler) return n;
    if (!r->_lengthAsked) {
      r->_lengthAsked = true;
      curl_off_t length = -1;
      curl_easy_getinfo(static_cast<CURL*>(r->_easy), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      if (length >= 0 && !r->_handler->ReceiveContentLength(static_cast<std::uint64_t>(length), error)) {
        r->_handlerFailed = true;
        r->_error = error;
        return 0;
      }
    }
    if (!r->_handler->ReceiveData(data, n, error)) {
      r->_handlerFailed = true;
      r->_error = error;
      return 0;
    }
    return n;
  }

  static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* r = static_cast<WebRequest*>(user);
    r->ReportProgress(static_cast<std::uint64_t>(now < 0 ? 0 : now), static_cast<std::uint64_t>(total < 0 ? 0 : total));
    return 0;
  }

  void Poll() {
    if (!later.empty()) {
      auto batch = std::move(later);
      later.clear();
      for (auto& f : batch) f();
    }
    if (active.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<std::pair<CURL*, CURLcode>> done;
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
      if (m->msg == CURLMSG_DONE) done.emplace_back(m->easy_handle, m->data.result);
    }
    for (auto& [easy, code] : done) {
      auto it = active.find(easy);
      if (it == active.end()) continue;
      auto r = it->second;
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      r->_responseCode = status;
      if (code == CURLE_OK && !r->_refused) {
        char* effective = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
        if (auto why = net::CheckTransportUrl(effective ? effective : ""); !why.empty()) {
          r->_refused = true;
          r->_error = why;
        }
      }
      Detach(*r);
      if (r->_refused) {
        r->Complete(WebRequestResult::ConnectionError, r->_error);
      } else if (r->_handlerFailed) {
        r->Complete(WebRequestResult::DataProcessingError, r->_error);
      } else if (code != CURLE_OK) {
        r->Complete(WebRequestResult::ConnectionError, curl_easy_strerror(code));
      } else if (status < 200 || status >= 300) {
        r->Complete(WebRequestResult::ProtocolError, "HTTP error " + std::to_string(status));
      } else {
        r->Complete(WebRequestResult::Success, "");
      }
    }
  }
};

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

WebRequest::~WebRequest() {
  if (_easy) {
    curl_easy_cleanup(static_cast<CURL*>(_easy));
    _easy = nullptr;
  }
  FreeHeaderList();
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  for (auto& [n, v] : _requestHeaders) {
    if (n == name) {
      v = value;
      return;
    }
  }
  _requestHeaders.emplace_back(name, value);
}

void WebRequest::FreeHeaderList() {
  if (_headerList) curl_slist_free_all(static_cast<curl_slist*>(_headerList));
  _headerList = nullptr;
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
  WebRequestPump::Get().later.push_back([self, op] { op->Done(self->_result != WebRequestResult::Success); });
  return op;
}

void WebRequest::Begin() {
  auto& pump = WebRequestPump::Get();
  std::string error;
  bool local = false;
  if (_handler && !_handler->Prepare(*this, local, error)) {
    CompleteLater(WebRequestResult::DataProcessingError, error);
    return;
  }
  if (local) {
    CompleteLater(WebRequestResult::Success, "");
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
  CURL* easy = curl_easy_init();
  if (!easy) {
    CompleteLater(WebRequestResult::ConnectionError, "Cannot start the request");
    return;
  }
  _easy = easy;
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
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestPump::OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequestPump::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Kuvo");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (auto ca = caFile(); !ca.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
  if (!_requestHeaders.empty()) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : _requestHeaders) {
      // A header line cannot be split by what a value holds.
      bool splits = name.find_first_of(":\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos;
      if (splits) continue;
      // "name;" is how an empty value is sent ("name:" would drop the header).
      list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    _headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  }
  pump.active[easy] = shared_from_this();
  curl_multi_add_handle(pump.multi, easy);
}

namespace {
std::mutex g_caMutex;
std::filesystem::path g_caFile;
}  // namespace

void WebRequest::SetCaFile(std::filesystem::path file) {
  std::lock_guard lock(g_caMutex);
  g_caFile = std::move(file);
}

std::filesystem::path WebRequest::caFile() {
  std::lock_guard lock(g_caMutex);
  return g_caFile;
}

void WebRequest::Cancel() { WebRequestPump::Get().Detach(*this); }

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
  WebRequestPump::Get().later.push_back([self, result, error = std::move(error)] { self->Complete(result, error); });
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

void WebRequest::PollAll() { WebRequestPump::Get().Poll(); }

void WebRequest::WaitForNetwork(int ms) {
  auto& pump = WebRequestPump::Get();
  if (!pump.later.empty() || pump.active.empty()) return;
  curl_multi_poll(pump.multi, nullptr, 0, ms, nullptr);
}

std::size_t WebRequest::ActiveCount() { return WebRequestPump::Get().active.size(); }

}  // namespace engine::content
