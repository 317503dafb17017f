/*
 * Runs HTTP transfers with libcurl on one background thread and reports each outcome to the main
 * thread. Start checks the address, gets the roots, opens the temporary file if one is needed and
 * sets up the handle before Add passes the request on. Run then drives the handle, whose callbacks
 * collect headers and body, and may send the request again before Finish settles the error and the
 * file. MarkDone publishes the result last, so result fields are to be read only after isDone().
 * The lock in TransferThread guards its lists of requests, not the requests' own fields.
 */
#include "backend/update/web_request.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "backend/update/trusted_roots.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/net/transport_rules.h"

namespace Zorlek {

namespace {

bool IEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Accepts plain decimal digits with blanks around them: " 1024 " gives 1024. An empty value, a
// sign, a list such as "12, 12" or a number beyond 64 bits gives none, and the body is then
// treated as unannounced.
std::optional<std::uint64_t> ParseLength(std::string_view text) {
  text = Trim(text);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::uint64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

// The transfer state of one request, used by the transfer thread only once handed over.
struct WebRequest::Transfer {
  WebRequest* self = nullptr;
  CURL* easy = nullptr;
  // Counts payload bytes only; the body of an error response is not included.
  std::uint64_t received = 0;
  bool limitKnown = false;
  std::uint64_t limit = 0;
  bool stoppedAfterHeaders = false;
  // Error text from the callbacks, for a failed write or restart as well as for an oversized body.
  // Finish prefers it to curl's own message, which would only speak of a write error.
  std::string overflow;
  int fd = -1;
  std::filesystem::path temp;
  // Members are destroyed after the destructor's body, so the roots are still held while the easy
  // handle is cleaned up.
  std::shared_ptr<const engine::net::RootStore> roots;
  char errbuf[CURL_ERROR_SIZE] = {0};

  // The request's destructor calls Forget first, so the easy handle has left the multi handle by
  // now. Finish clears temp, so a file removed here belongs to a download that never got that far.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (fd >= 0) ::close(fd);
    std::error_code ec;
    if (!temp.empty()) std::filesystem::remove(temp, ec);
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
      // Each response (a redirect, an interim one, the final one) starts afresh.
      t->self->_headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
      // Splits at the first colon only, so a value such as "10:30" stays whole.
      t->self->_headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    return n;
  }

  // Decides, at the first body bytes, how many bytes the body may have.
  bool SetLimit() {
    limitKnown = true;
    limit = Limits::maxBodyBytes;
    // With a general maximum of 1000 and _maxBytes of 900, an announced 800 lowers the limit to
    // 800, while an announced 950 is refused before a byte is stored.
    if (self->_maxBytes) limit = std::min(limit, *self->_maxBytes);
    auto header = self->GetResponseHeader("Content-Length");
    auto announced = header ? ParseLength(*header) : std::nullopt;
    if (announced) {
      if (*announced > limit) {
        overflow = "the body announces " + std::to_string(*announced) + " bytes, more than the " +
                   std::to_string(limit) + " allowed";
        return false;
      }
      limit = *announced;
    }
    return true;
  }

  // Returning anything but n makes curl end the transfer with CURLE_WRITE_ERROR. Each early stop
  // therefore leaves its reason in stoppedAfterHeaders or overflow, from which Finish tells a
  // wanted stop from a failure.
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->self->_kind == Kind::HeadersOnly) {
      t->stoppedAfterHeaders = true;
      return 0;  // the size is all that was wanted: stop before the body
    }
    long code = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
    if (code >= 400) return n;  // an error page is not the payload
    if (!t->limitKnown && !t->SetLimit()) return 0;
    // Checked before storing, so neither memory nor file exceeds the limit: with 700 received and
    // a limit of 800, a chunk of 200 is refused whole.
    if (t->received + n > t->limit) {
      t->overflow = "the body is longer than the " + std::to_string(t->limit) + " bytes allowed";
      return 0;
    }
    t->received += n;
    if (t->self->_kind == Kind::Body) {
      t->self->_body.insert(t->self->_body.end(), data, data + n);
      return n;
    }
    size_t written = 0;
    while (written < n) {
      // A write may take fewer bytes than offered, so the loop goes on from what was written and
      // repeats an interrupted call.
      ssize_t w = ::write(t->fd, data + written, n - written);
      if (w < 0) {
        if (errno == EINTR) continue;
        t->overflow = std::string("cannot write the download: ") + std::strerror(errno);
        return 0;
      }
      written += static_cast<size_t>(w);
    }
    return n;
  }

  // A non-zero result makes curl end the transfer. This is how Abort takes effect without another
  // thread touching the easy handle.
  static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->self->_abort.load() ? 1 : 0;
  }

  // A kept connection that the server closed meanwhile fails before anything arrives; the
  // request then goes once more on a new connection.
  bool ShouldRetry(CURLcode result) const {
    if (retried || self->_abort.load() || received > 0) return false;
    if (result != CURLE_SEND_ERROR && result != CURLE_RECV_ERROR && result != CURLE_GOT_NOTHING) return false;
    long connects = 0;
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    // No new connection means a kept one was used, and code 0 means no status line arrived.
    return connects == 0 && code == 0;
  }

  void PrepareRetry() {
    retried = true;
    limitKnown = false;
    stoppedAfterHeaders = false;
    overflow.clear();
    errbuf[0] = '\0';
    self->_headers.clear();
    self->_body.clear();
    // Truncating does not move the file offset, so the seek is needed as well. If either fails,
    // the text stays in overflow and the request fails even if the second transfer succeeds.
    if (fd >= 0 && (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)) overflow = "cannot restart the download";
    // Without this curl could pick another kept connection that is just as dead.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  }

  // A size is asked for with HEAD, which keeps the connection; a server that refuses HEAD or
  // answers it without a length is asked once more with a GET stopped before the body.
  bool ShouldAskWithGet(CURLcode result) const {
    if (self->_kind != Kind::HeadersOnly || askedWithGet || self->_abort.load() || result != CURLE_OK) return false;
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return code >= 400 || !self->GetResponseHeader("Content-Length");
  }

  void PrepareGet() {
    askedWithGet = true;
    errbuf[0] = '\0';
    self->_headers.clear();
    // With the body switched on again, OnBody stops the transfer at the first body bytes.
    curl_easy_setopt(easy, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }

  bool retried = false;
  bool askedWithGet = false;
};

// One thread drives every transfer through one multi handle, so connections, TLS sessions
// and the parsed trusted roots are reused from request to request. The thread ends when
// it has nothing to do and starts again with the next request.
class TransferThread {
 public:
  static TransferThread& Get() {
    // Never destroyed: requests may outlive static destruction at exit.
    static TransferThread* instance = new TransferThread();
    return *instance;
  }

  // The list and _running change under one lock, so a thread about to stop either sees the new
  // request or has already cleared the flag, and a new thread is started here.
  void Add(WebRequest* request) {
    std::lock_guard lock(_lock);
    _toAdd.push_back(request);
    if (!_running) {
      // A thread that stopped let go of everything when it cleared _running under the lock.
      _running = true;
      std::thread([this] { Run(); }).detach();
    }
    curl_multi_wakeup(_multi);
  }

  void Wake() { curl_multi_wakeup(_multi); }

  std::size_t InFlight() {
    std::lock_guard lock(_lock);
    return _toAdd.size() + _active.size();
  }

  // Returns once the thread no longer uses the request.
  void Forget(WebRequest* request) {
    std::unique_lock lock(_lock);
    if (!Knows(request)) return;
    _toForget.push_back(request);
    curl_multi_wakeup(_multi);
    // Must not be reached on the transfer thread for a request it still knows: that thread would
    // wait for a change only it can make.
    _changed.wait(lock, [&] { return !Knows(request); });
  }

 private:
  TransferThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
  }

  bool Knows(WebRequest* request) const {
    return std::find(_toAdd.begin(), _toAdd.end(), request) != _toAdd.end() ||
           std::any_of(_active.begin(), _active.end(), [&](const auto& a) { return a.second == request; });
  }

  // Each pass takes over the lists under the lock, then does the network work without it, so Add
  // and InFlight need not wait for a transfer.
  void Run() {
    while (true) {
      {
        std::lock_guard lock(_lock);
        // Additions go before removals because a request may be queued and destroyed between two
        // passes. In the other order its removal would find nothing, and Forget would wait until
        // the transfer ended by itself.
        for (WebRequest* r : _toAdd) {
          curl_multi_add_handle(_multi, r->_transfer->easy);
          _active[r->_transfer->easy] = r;
        }
        _toAdd.clear();
        for (WebRequest* r : _toForget) {
          auto it = std::find_if(_active.begin(), _active.end(), [&](const auto& a) { return a.second == r; });
          if (it == _active.end()) continue;
          curl_multi_remove_handle(_multi, it->first);
          _active.erase(it);
        }
        _toForget.clear();
        _changed.notify_all();
        if (_active.empty()) {
          _running = false;
          return;
        }
      }
      int running = 0;
      curl_multi_perform(_multi, &running);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(_multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Both values are copied out first, since the message is no longer valid once the handle
        // is removed from the multi handle.
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        WebRequest* r = nullptr;
        {
          std::lock_guard lock(_lock);
          auto it = _active.find(easy);
          if (it != _active.end()) r = it->second;
        }
        if (!r) continue;
        // A finished handle has to be removed before it can be added again for a second try.
        curl_multi_remove_handle(_multi, easy);
        if (r->_transfer->ShouldRetry(result)) {
          r->_transfer->PrepareRetry();
          curl_multi_add_handle(_multi, easy);
          continue;
        }
        if (r->_transfer->ShouldAskWithGet(result)) {
          r->_transfer->PrepareGet();
          curl_multi_add_handle(_multi, easy);
          continue;
        }
        // Finished and marked done while still known: a request being destroyed waits in
        // Forget until it is no longer known, so nothing here may touch it afterwards.
        r->Finish(result);
        r->MarkDone();
        {
          std::lock_guard lock(_lock);
          _active.erase(easy);
          _changed.notify_all();
        }
      }
      // Sleeps until a socket is ready, a curl timer is due or curl_multi_wakeup is called, for
      // one second at most.
      curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
  }

  CURLM* _multi = nullptr;
  std::mutex _lock;
  std::condition_variable _changed;
  std::vector<WebRequest*> _toAdd;
  std::vector<WebRequest*> _toForget;
  std::map<CURL*, WebRequest*> _active;
  bool _running = false;
};

WebRequest::WebRequest(Kind kind, std::string url) : _kind(kind), _url(std::move(url)) {}

WebRequest::~WebRequest() {
  // _transfer is set just before Add, so a request without one was never known to the transfer
  // thread.
  if (_transfer) TransferThread::Get().Forget(this);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return Start(std::shared_ptr<WebRequest>(new WebRequest(Kind::Body, std::move(url))));
}

std::shared_ptr<WebRequest> WebRequest::GetHeaders(std::string url) {
  return Start(std::shared_ptr<WebRequest>(new WebRequest(Kind::HeadersOnly, std::move(url))));
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::filesystem::path target,
                                                 std::optional<std::uint64_t> maxBytes) {
  auto r = std::shared_ptr<WebRequest>(new WebRequest(Kind::ToFile, std::move(url)));
  r->_target = std::move(target);
  r->_maxBytes = maxBytes;
  return Start(std::move(r));
}

// Failures found here do not throw: the request comes back already done, with its error set and
// its completion posted like any other.
std::shared_ptr<WebRequest> WebRequest::Start(std::shared_ptr<WebRequest> request) {
  TransferThread::Get();  // the library is set up before the first handle
  WebRequest& r = *request;
  std::string protocols = engine::net::AllowedProtocols(r._url, r._error);
  std::shared_ptr<const engine::net::RootStore> roots;
  if (!protocols.empty()) {
    try {
      roots = TrustedRoots::Store();
    } catch (const std::exception& e) {
      r._error = e.what();
    }
  }
  auto t = std::make_unique<Transfer>();
  t->self = &r;
  if (r._error.empty() && r._kind == Kind::ToFile) {
    // What an interrupted download of this file left behind goes before the next one starts.
    engine::files::RemoveStaleTemporaries(r._target, "download");
    auto temp = engine::files::TemporaryFileFor(r._target, "download");
    // O_CLOEXEC keeps the descriptor out of programs the process starts, and 0600 lets only the
    // owner read or write the file.
    t->fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (t->fd < 0)
      r._error = "cannot create a file for the download in " + r._target.parent_path().string() + ": " + std::strerror(errno);
    else
      t->temp = temp;
  }
  if (!r._error.empty()) {
    r.MarkDone();
    return request;
  }

  CURL* easy = curl_easy_init();
  t->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, r._url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols.c_str());
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, Limits::connectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Together with the line above, this ends a transfer that stays below one byte a second for
  // stallSeconds. No total time is set, so a long but steady download may continue.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, Limits::stallSeconds);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errbuf);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  // curl calls the progress function only with this switched off; without it Abort would have no
  // effect on a running transfer.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());
  if (r._kind == Kind::HeadersOnly) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  // The roots were parsed once; every new TLS connection shares them and no file is read.
  t->roots = std::move(roots);
  t->roots->UseForCurl(easy);
  // Has to come before Add, because Run reads _transfer on its own thread at once. After Add the
  // handle belongs to that thread.
  r._transfer = std::move(t);
  TransferThread::Get().Add(&r);
  return request;
}

// The first cause that applies names the error: an abort, then a callback's text, then curl's
// result, then the HTTP status. An oversized body is thus reported by its size, not as curl's
// write error.
void WebRequest::Finish(int curlResult) {
  Transfer& t = *_transfer;
  auto result = static_cast<CURLcode>(curlResult);
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &_responseCode);
  if (_abort.load()) {
    _error = "Request aborted";
  } else if (!t.overflow.empty()) {
    _error = t.overflow;
  } else if (result != CURLE_OK && !(result == CURLE_WRITE_ERROR && t.stoppedAfterHeaders)) {
    // The buffer holds the transfer's first complaint, which need not be what ended it.
    _error = std::string(curl_easy_strerror(result)) + (t.errbuf[0] ? " (" + std::string(t.errbuf) + ")" : "");
  } else if (_responseCode >= 400) {
    _error = "HTTP error " + std::to_string(_responseCode);
  }
  if (_kind == Kind::ToFile) {
    // Flushed before the rename, so the target name is not given to data that has yet to reach the
    // disk.
    if (_error.empty() && ::fsync(t.fd) != 0) _error = std::string("cannot write the download: ") + std::strerror(errno);
    ::close(t.fd);
    t.fd = -1;
    std::error_code ec;
    if (_error.empty()) {
      // Replaces an existing target in one step, so a reader finds either the old file or the
      // complete new one.
      std::filesystem::rename(t.temp, _target, ec);
      if (ec) _error = "cannot move the download into place: " + ec.message();
    }
    if (!_error.empty()) std::filesystem::remove(t.temp, ec);
    t.temp.clear();
  }
  // A failed request keeps no partial body, so data() is empty whenever error() is not.
  if (!_error.empty()) _body.clear();
}

void WebRequest::MarkDone() {
  std::weak_ptr<WebRequest> weak = weak_from_this();
  // Pairs with the acquire load in isDone(): a thread that sees true also sees the error, status,
  // headers and body written before it.
  _done.store(true, std::memory_order_release);
  engine::MainThread::Post([weak] {
    if (auto alive = weak.lock(); alive && alive->_onComplete) {
      // The copy keeps the function alive while it runs, even if it sets another callback through
      // OnComplete.
      auto callback = alive->_onComplete;
      callback(*alive);
    }
  });
}

std::size_t WebRequest::InFlight() { return TransferThread::Get().InFlight(); }

// No lock guards the callback, and the action posted by MarkDone reads it on the main thread. Set
// it on that thread before the action runs, or it is not called.
void WebRequest::OnComplete(std::function<void(WebRequest&)> callback) { _onComplete = std::move(callback); }

void WebRequest::Abort() {
  // The flag is set before the wake-up, so the woken thread finds it. A request that has already
  // finished keeps its outcome.
  _abort.store(true);
  TransferThread::Get().Wake();
}

// Returns the first match if a header is repeated. The transfer thread changes the list while the
// request runs, so other threads should ask only once it is done.
std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  for (const auto& [k, v] : _headers)
    if (IEquals(k, name)) return v;
  return std::nullopt;
}

}  // namespace Zorlek
