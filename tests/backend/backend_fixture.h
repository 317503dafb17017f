#pragma once
// Servers the backend tests start on this machine: a scripted release-channel service over
// gRPC with TLS on 127.0.0.1 and 127.0.0.2 (same port), and a payload server over HTTPS
// (or plain HTTP) on 127.0.0.1, both presenting certificates of a test authority.
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tools/kuvo-backend/certificates.h"
#include "update/channel.grpc.pb.h"

namespace grpc {
class Server;
}
namespace httplib {
class Server;
}

namespace kuvo::testing {

// A certificate authority and a server certificate for 127.0.0.1, 127.0.0.2 and localhost,
// with the authority's certificate in a file.
struct TestAuthority {
  backend::KeyPair authority;
  backend::KeyPair server;
  std::filesystem::path caFile;
  static const TestAuthority& Trusted();
  // Another authority, which the client is never told about.
  static const TestAuthority& Stranger();
};

// What the scripted service answers to one call.
struct Reply {
  enum class Kind { Release, Empty, Fail, Hang };
  Kind kind = Kind::Release;
  std::string label;  // empty: the label asked for
  std::string version = "1";
  std::string url;
  grpc::StatusCode code = grpc::StatusCode::UNAVAILABLE;
  std::optional<std::string> date;

  static Reply Failure(grpc::StatusCode code = grpc::StatusCode::UNAVAILABLE) {
    Reply r;
    r.kind = Kind::Fail;
    r.code = code;
    return r;
  }
  static Reply Of(Kind kind) {
    Reply r;
    r.kind = kind;
    return r;
  }
  Reply Dated(std::string value) const {
    Reply r = *this;
    r.date = std::move(value);
    return r;
  }
};

struct RecordedCall {
  std::string method;  // "NextRelease" or "GetRelease"
  std::string label;
  std::string version;  // current_version or version
  zorlek::update::Delivery delivery = zorlek::update::NONE;
  bool labelIsRequester = false;
  std::string host;  // the address the call arrived on
};

class ScriptedChannelServer {
 public:
  explicit ScriptedChannelServer(const TestAuthority& tls = TestAuthority::Trusted());
  ~ScriptedChannelServer();

  int port() const { return _port; }
  // Answers in order; once the script is used up, `otherwise` answers (by default a
  // release of the label asked for, version "1", with the URL from `urls`).
  void Script(std::vector<Reply> replies);
  void SetResponder(std::function<Reply(const RecordedCall&)> respond);
  std::map<std::string, std::string> urls;  // label -> payload URL
  std::vector<RecordedCall> calls() const;
  size_t callCount() const;
  bool sawCancellation() const { return _cancelled.load(); }

  // Internal: the service answers through this.
  Reply Answer(const RecordedCall& call);
  void MarkCancelled() { _cancelled = true; }

 private:
  class Service;
  mutable std::mutex _lock;
  std::deque<Reply> _script;
  std::function<Reply(const RecordedCall&)> _respond;
  std::vector<RecordedCall> _calls;
  std::atomic<bool> _cancelled{false};
  std::unique_ptr<Service> _service;
  std::unique_ptr<grpc::Server> _server;
  int _port = 0;
};

// Files served by path, each with a way of being served.
struct Resource {
  enum class Mode { Normal, NoLength, Stall };
  std::string body;
  int status = 200;
  Mode mode = Mode::Normal;
  // Answers HEAD with this status instead (0: as GET, without the body).
  int headStatus = 0;
};

class PayloadServer {
 public:
  // `idleSeconds`: how long a kept connection may wait for its next request before the
  // server closes it; 0: one request per connection, closed after its answer.
  explicit PayloadServer(bool tls = true, int idleSeconds = 0);
  ~PayloadServer();
  int port() const { return _port; }
  std::string Url(const std::string& path) const;
  void Put(const std::string& path, Resource resource);
  // The requests seen, as "GET /path" or "HEAD /path".
  std::vector<std::string> requests() const;
  // Requests of `path` by any method.
  size_t CountRequests(const std::string& path) const;

 private:
  bool _tls;
  mutable std::mutex _lock;
  std::map<std::string, Resource> _resources;
  std::vector<std::string> _requests;
  std::atomic<bool> _stopping{false};
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;
};

// An engine test whose release client trusts the test authority and dials the scripted
// service's port.
class BackendTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Steps frames until `done` holds or `wallSeconds` of real time have passed.
  static bool Pump(const std::function<bool()>& done, double wallSeconds = 20);
};

}  // namespace kuvo::testing
