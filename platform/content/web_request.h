#pragma once
// HTTP GET requests.
//
// Transfers run on one transfer thread, in one HTTP multi handle, so they progress at the
// network's speed whatever the frame rate and reuse their connections; a body that arrived
// is completed by its handler on the cache worker (a bundle is checked, compressed and
// stored there). The engine polls once a frame (at the input step): progress and
// completions are read then, and every completion is raised on the main thread. Only https is allowed, also after redirects (plain http
// only to this machine), and TLS peers are verified. A request that cannot reach the network (the device
// reports none) or is aborted completes at the next poll, never inside the call that
// caused it, so a listener can never be re-entered from Abort().
//
// What happens to the body is up to the request's download handler: keep it in memory,
// write it to a file atomically, or stream a content bundle into the bundle cache. A
// handler's ReceiveContentLength, ReceiveData and Complete run on those threads, one at a
// time; Prepare, Abandon and Dispose on the main thread, never while the others may run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/async_operation.h"

namespace engine::content {

class AssetBundle;
class WebRequest;
struct WebRequestTransfer;

enum class WebRequestResult { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4 };

// Receives a request's body.
class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;
  // Before the transfer. True with `servedLocally` set: the body need not be fetched
  // (the request then completes without any transfer). False fails the request.
  virtual bool Prepare(WebRequest& request, bool& servedLocally, std::string& error);
  // The expected length, when the server tells it (before the first data).
  virtual bool ReceiveContentLength(std::uint64_t /*length*/, std::string& /*error*/) { return true; }
  virtual bool ReceiveData(const char* data, std::size_t size, std::string& error) = 0;
  // The whole body arrived with a success status; false fails the request.
  virtual bool Complete(std::string& /*error*/) { return true; }
  // The transfer failed or was aborted: drop what was received.
  virtual void Abandon() {}
  virtual void Dispose() { Abandon(); }
};

class DownloadHandlerBuffer : public DownloadHandler {
 public:
  // `limit` bytes at most (0: no limit); a longer body fails the request.
  explicit DownloadHandlerBuffer(std::size_t limit = 0) : _limit(limit) {}
  bool ReceiveData(const char* data, std::size_t size, std::string& error) override;
  void Abandon() override { _data.clear(); }
  const std::string& text() const { return _data; }

 private:
  std::size_t _limit = 0;
  std::string _data;
};

// Writes the body to a file: into a temporary file beside it, renamed into place only
// once the whole body has arrived.
class DownloadHandlerFile : public DownloadHandler {
 public:
  explicit DownloadHandlerFile(std::filesystem::path path) : _path(std::move(path)) {}
  ~DownloadHandlerFile() override;
  bool Prepare(WebRequest& request, bool& servedLocally, std::string& error) override;
  bool ReceiveData(const char* data, std::size_t size, std::string& error) override;
  bool Complete(std::string& error) override;
  void Abandon() override;

 private:
  std::filesystem::path _path, _temp;
  int _fd = -1;
};

// A bundle version in the bundle cache.
struct CachedAssetBundle {
  std::string name;
  std::string hash;
};

// Receives a content bundle. With a cache entry the bundle is streamed into the bundle
// cache (CRC-checked before it counts as cached), and a version already cached is loaded
// from there without any transfer; without one it is read in memory.
class DownloadHandlerAssetBundle : public DownloadHandler {
 public:
  DownloadHandlerAssetBundle(std::string bundleName, std::uint32_t crc);
  DownloadHandlerAssetBundle(CachedAssetBundle entry, std::uint32_t crc);
  ~DownloadHandlerAssetBundle() override;

  bool Prepare(WebRequest& request, bool& servedLocally, std::string& error) override;
  bool ReceiveContentLength(std::uint64_t length, std::string& error) override;
  bool ReceiveData(const char* data, std::size_t size, std::string& error) override;
  bool Complete(std::string& error) override;
  void Abandon() override;
  void Dispose() override;

  // The loaded bundle once the request succeeded.
  const std::shared_ptr<AssetBundle>& assetBundle() const { return _bundle; }
  bool cached() const { return _useCache; }

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  std::string _name;
  CachedAssetBundle _entry;
  bool _useCache = false;
  std::uint32_t _crc = 0;
  std::shared_ptr<AssetBundle> _bundle;
};

class WebRequestAsyncOperation : public AsyncOperation {
 public:
  explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : _request(std::move(request)) {}
  const std::shared_ptr<WebRequest>& webRequest() const { return _request; }

 private:
  friend class WebRequest;
  void Update(float p) { SetProgress(p); }
  void Done(bool failed) { Finish(failed); }
  std::shared_ptr<WebRequest> _request;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  explicit WebRequest(std::string url, std::shared_ptr<DownloadHandler> handler = nullptr);
  virtual ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, std::uint32_t crc);
  static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, CachedAssetBundle entry, std::uint32_t crc);

  const std::string& url() const { return _url; }
  // Seconds for the whole transfer; 0: no limit.
  int timeout() const { return _timeout; }
  void SetTimeout(int seconds) { _timeout = seconds < 0 ? 0 : seconds; }
  int redirectLimit() const { return _redirectLimit; }
  void SetRedirectLimit(int limit) { _redirectLimit = limit < 0 ? 0 : limit; }
  // Whether redirects are followed (the default). A request that carries a secret in a
  // header turns it off, so the header cannot reach whatever host a redirect names; the
  // redirect then ends the request as a protocol error.
  bool followRedirects() const { return _followRedirects; }
  void SetFollowRedirects(bool follow) { _followRedirects = follow; }
  // A header sent with the request (a later one of the same name replaces it). Values are
  // never logged.
  void SetRequestHeader(const std::string& name, const std::string& value);
  const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return _requestHeaders; }
  // The size to report progress against when the server gives no length.
  void SetExpectedSize(std::uint64_t bytes) { _expected = bytes; }
  const std::shared_ptr<DownloadHandler>& downloadHandler() const { return _handler; }
  void SetDownloadHandler(std::shared_ptr<DownloadHandler> h) { _handler = std::move(h); }
  bool disposeDownloadHandlerOnDispose() const { return _disposeHandler; }
  void SetDisposeDownloadHandlerOnDispose(bool v) { _disposeHandler = v; }

  // Starts the request (once); the operation completes when it ends.
  std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
  // Stops the transfer; the request completes as failed with "Request aborted" at the
  // next poll. Nothing happens to a request that has already ended.
  virtual void Abort();
  void Dispose();

  bool isDone() const { return _result != WebRequestResult::InProgress; }
  bool isSent() const { return _sent; }
  bool wasAborted() const { return _aborted; }
  WebRequestResult result() const { return _result; }
  const std::string& error() const { return _error; }
  long responseCode() const { return _responseCode; }
  std::uint64_t downloadedBytes() const { return _downloaded; }
  float downloadProgress() const;
  std::shared_ptr<WebRequestAsyncOperation> operation() const { return _operation.lock(); }
  std::uint64_t expectedSize() const { return _expected; }

  // Polls the transfers (the engine does it once a frame; the host and tests may call
  // it more often). WaitForNetwork blocks until a transfer has ended or `ms` passed, and
  // tells whether one has (its completion is raised at the next poll).
  static void PollAll();
  static bool WaitForNetwork(int ms);
  static std::size_t ActiveCount();

  // PEM roots trusted besides the system's (a private content host brings its own); none:
  // the system's alone. Parsed once per setting and kept in memory. Verification of the
  // peer is always on. Applies to requests started afterwards.
  static void SetExtraRootsPem(std::optional<std::string> pem);
  static std::optional<std::string> extraRootsPem();

 protected:
  // Starts the transfer. The default runs it over HTTP; a test double may do anything and
  // end it with Complete().
  virtual void Begin();
  // Stops a running transfer (Abort). The default detaches it from the HTTP handle.
  virtual void Cancel();
  // Ends the request at once: runs the handler's Complete on success, then the listeners.
  void Complete(WebRequestResult result, std::string error);
  // Ends the request at the next poll.
  void CompleteLater(WebRequestResult result, std::string error);
  void ReportProgress(std::uint64_t downloaded, std::uint64_t total);

 private:
  // Records the outcome and tells the operation (the handler has had its say).
  void Deliver(WebRequestResult result, std::string error);
  std::string _url;
  std::shared_ptr<DownloadHandler> _handler;
  // Weak: whoever waits keeps the operation; the pump keeps the request while it runs.
  std::weak_ptr<WebRequestAsyncOperation> _operation;
  int _timeout = 0;
  int _redirectLimit = 0;
  bool _followRedirects = true;
  std::vector<std::pair<std::string, std::string>> _requestHeaders;
  std::uint64_t _expected = 0, _total = 0, _downloaded = 0;
  long _responseCode = 0;
  bool _sent = false, _aborted = false, _disposeHandler = true;
  WebRequestResult _result = WebRequestResult::InProgress;
  std::string _error;
  std::shared_ptr<WebRequestTransfer> _transfer;  // while the transfer threads have it
};

}  // namespace engine::content
