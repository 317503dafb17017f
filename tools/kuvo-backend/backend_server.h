#pragma once
// The local backend: serves a channel folder as the release-channel service over gRPC with
// TLS, and the releases' payloads over HTTPS, both on this machine only. Every answer
// carries a "date" header. The TLS certificates come from the backend's own authority,
// whose certificate ("ca.pem" in the state folder) the app host is told to trust.
//
// The payload server also takes the app's analytics uploads: a POST of one JSON object
// with a "records" array to "/ingest" is appended, as one line, to "ingest.jsonl" in the
// state folder (the answer is 200; anything else gets 400 and is not kept).
//
// With a content folder, it also serves the content bundles: GET "/content/<path>" answers
// with the file at that path inside the folder, "<path>/index.json" for a path ending in "/"
// (404 for what is not a file there, 400 for a path that would leave the folder).
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <functional>
#include <vector>

#include "tools/kuvo-backend/certificates.h"
#include "tools/kuvo-backend/channel_store.h"

namespace grpc {
class Server;
class ServerCredentials;
}  // namespace grpc
namespace httplib {
class SSLServer;
}

namespace kuvo::backend {

struct BackendOptions {
  std::filesystem::path channelsFolder;
  // Where the authority is kept (made on first start).
  std::filesystem::path stateFolder;
  // Loopback addresses to listen on; the payload URLs name the first.
  std::vector<std::string> hosts{"127.0.0.1"};
  // The release-channel port; 0 picks a free one (the same on every host).
  int port = 700;
  // The payload port; 0 picks a free one.
  int payloadPort = 0;
  // An HTTP date to answer with instead of the clock's ("Fri, 18 Dec 2026 09:41:04 GMT").
  std::string fixedDate;
  // The folder served under "/content/"; empty: no content is served.
  std::filesystem::path contentFolder;
  // Told of each analytics upload once it is kept: how many records, and the event name
  // of each ("" where a record has none). Called on the payload server's thread.
  std::function<void(const std::vector<std::string>& eventNames)> onIngested;
};

// "Fri, 18 Dec 2026 09:41:04 GMT".
std::string HttpDate(std::chrono::system_clock::time_point when);
// A port that is free on every one of the hosts at this moment.
int FindFreePort(const std::vector<std::string>& hosts);
// TLS server credentials for gRPC from a certificate chain and its key.
std::shared_ptr<grpc::ServerCredentials> MakeServerCredentials(const KeyPair& server);
// An HTTPS server (cpp-httplib) presenting the given certificate.
std::unique_ptr<httplib::SSLServer> MakeHttpsServer(const KeyPair& server);

class BackendServer {
 public:
  explicit BackendServer(BackendOptions options);
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Loads the channels, makes the certificates and starts listening. Throws
  // std::runtime_error when a host is not a loopback address, a port cannot be bound or
  // the content folder (when one is set) does not exist.
  void Start();
  void Stop();

  int port() const { return _port; }
  int payloadPort() const { return _payloadPort; }
  std::filesystem::path authorityFile() const { return _options.stateFolder / "ca.pem"; }
  const ChannelStore& store() const { return _store; }
  std::string PayloadUrl(const StoredRelease& release) const;
  std::string Date() const;
  // "https://<first host>:<payload port>/ingest", and where what it receives is kept.
  std::string IngestUrl() const;
  std::filesystem::path IngestFile() const { return _options.stateFolder / "ingest.jsonl"; }
  // The uploads received so far, oldest first.
  std::vector<std::string> IngestedUploads() const;
  // "https://<first host>:<payload port>/content/".
  std::string ContentUrl() const;

 private:
  class Service;
  BackendOptions _options;
  ChannelStore _store;
  int _port = 0;
  int _payloadPort = 0;
  std::unique_ptr<Service> _service;
  std::unique_ptr<grpc::Server> _grpc;
  std::unique_ptr<httplib::SSLServer> _https;
  std::thread _httpsThread;
  mutable std::mutex _ingestMutex;
};

}  // namespace kuvo::backend
