#pragma once
// HTTP requests of the backend client: a body into memory, the response headers only
// (for a size from "Content-Length"), or a body into a file.
//
// Requests run on one transfer thread, which keeps connections and the trusted roots
// between requests; a request is done when isDone() says so. Routines await it as a polled
// object, and OnComplete hands the finished request to the main thread. Destroying the
// request abandons a transfer still running.
//
// Every request is held to the same rules: https only (plain http only to a loopback
// address), the peer's certificate verified against TrustedRoots, redirects to https only,
// no body larger than it announced nor than the set maximum, and a transfer that stalls
// fails after `stallSeconds`.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zorlek {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  // Settings shared by every request.
  struct Limits {
    static inline std::uint64_t maxBodyBytes = 256ull * 1024 * 1024;
    static inline long stallSeconds = 30;
    static inline long connectTimeoutSeconds = 30;
  };

  // The body into memory.
  static std::shared_ptr<WebRequest> Get(std::string url);
  // The response headers, asked for with HEAD (with GET, its body not read, from a server
  // that refuses HEAD or gives no "Content-Length" to it).
  static std::shared_ptr<WebRequest> GetHeaders(std::string url);
  // The body into `target`: written to a temporary file beside it and moved over it only
  // once the whole body has arrived, so a failed download leaves the old file as it was.
  // `maxBytes` bounds the body further (the size the caller was told to expect).
  static std::shared_ptr<WebRequest> Download(std::string url, std::filesystem::path target,
                                              std::optional<std::uint64_t> maxBytes = std::nullopt);

  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Requests handed to the transfer thread and not yet ended.
  static std::size_t InFlight();

  // Called on the main thread once the request is done (not after it was destroyed).
  void OnComplete(std::function<void(WebRequest&)> callback);
  void Abort();

  bool isDone() const { return _done.load(std::memory_order_acquire); }
  bool keepWaiting() const { return !isDone(); }
  // The transfer completed and the status is not an error status. Read once done.
  bool succeeded() const { return isDone() && _error.empty(); }
  const std::string& error() const { return _error; }
  long responseCode() const { return _responseCode; }
  const std::vector<std::uint8_t>& data() const { return _body; }
  std::string text() const { return std::string(_body.begin(), _body.end()); }
  // A header of the final response, by case-insensitive name.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  const std::string& url() const { return _url; }

 private:
  enum class Kind { Body, HeadersOnly, ToFile };
  struct Transfer;
  friend struct Transfer;
  friend class TransferThread;
  WebRequest(Kind kind, std::string url);
  static std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request);
  // Runs on the transfer thread once the transfer has ended.
  void Finish(int curlResult);
  void MarkDone();

  Kind _kind;
  std::string _url;
  std::filesystem::path _target;
  std::optional<std::uint64_t> _maxBytes;
  std::function<void(WebRequest&)> _onComplete;

  std::atomic<bool> _abort{false};
  std::atomic<bool> _done{false};
  std::unique_ptr<Transfer> _transfer;

  // Written by the request's thread before _done is set.
  std::string _error;
  long _responseCode = 0;
  std::vector<std::uint8_t> _body;
  std::vector<std::pair<std::string, std::string>> _headers;
};

}  // namespace Zorlek
