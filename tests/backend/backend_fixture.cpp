/*
 * Supplies what backend tests talk to: a gRPC release channel with scripted answers, an HTTP or
 * HTTPS file server that can misbehave on request, and the certificates both present. The servers
 * answer on their own threads while the test thread steps frames, so scripts, recorded calls and
 * resources are reached under a lock. BackendTest makes the client trust the test authority and
 * afterwards puts the client's static settings back to fixed values.
 */
#include "tests/backend/backend_fixture.h"

#include <grpcpp/grpcpp.h>
#include <httplib.h>

#include "backend/update/ota.h"
#include "backend/update/trusted_roots.h"
#include "backend/update/web_request.h"
#include "platform/engine/files.h"
#include "tools/kuvo-backend/backend_server.h"

namespace kuvo::testing {

namespace {

// Creates an authority and a server certificate signed by it that covers both loopback addresses
// and localhost. The authority's certificate also goes to a file, because the client takes its
// extra roots as a path.
TestAuthority MakeAuthority(const std::string& name) {
  TestAuthority t;
  t.authority = backend::MakeAuthority(name, 2);
  t.server = backend::MakeServerCertificate(t.authority, {"127.0.0.1", "127.0.0.2"}, {"localhost"}, 2);
  t.caFile = MakeTempFolder("kuvo-test-ca") / "ca.pem";
  engine::files::WriteAllBytesAtomic(t.caFile, t.authority.certificatePem);
  return t;
}

}  // namespace

// Built on first use and then shared by the whole process, so the keys are generated once and the
// file path stays the same between tests.
const TestAuthority& TestAuthority::Trusted() {
  static const TestAuthority t = MakeAuthority("Test authority");
  return t;
}

// Made the same way as the trusted one, but BackendTest does not add its root, so a server using
// it presents a certificate the client has no reason to accept.
const TestAuthority& TestAuthority::Stranger() {
  static const TestAuthority t = MakeAuthority("Unknown authority");
  return t;
}

// Turns both kinds of release call into a RecordedCall and lets the owner decide the answer. It
// runs on gRPC's threads, not on the test's.
class ScriptedChannelServer::Service final : public zorlek::update::Channel::Service {
 public:
  explicit Service(ScriptedChannelServer& owner) : _owner(owner) {}

  grpc::Status NextRelease(grpc::ServerContext* context, const zorlek::update::NextReleaseReq* request,
                           zorlek::update::NextReleaseRes* reply) override {
    // The fifth field tells whether the caller identified itself by channel label; the request for
    // a fixed release has no such choice and records true.
    RecordedCall call{"NextRelease", request->channel_label(), request->current_version(), request->delivery(),
                      request->requester_case() == zorlek::update::NextReleaseReq::kChannelLabel, Host(context)};
    return Serve(context, call, [reply] { return reply->mutable_release(); });
  }

  grpc::Status GetRelease(grpc::ServerContext* context, const zorlek::update::GetReleaseReq* request,
                          zorlek::update::GetReleaseRes* reply) override {
    RecordedCall call{"GetRelease", request->channel_label(), request->version(), request->delivery(), true,
                      Host(context)};
    return Serve(context, call, [reply] { return reply->mutable_release_info(); });
  }

 private:
  static std::string Host(grpc::ServerContext* context) {
    auto authority = context->ExperimentalGetAuthority();
    std::string host(authority.data(), authority.size());
    return host.substr(0, host.rfind(':'));
  }

  // The release is passed as a function because asking for the mutable message already marks it as
  // present. It is called for a Release reply alone, so an Empty reply really has no release in
  // it.
  template <typename MakeRelease>
  grpc::Status Serve(grpc::ServerContext* context, const RecordedCall& call, MakeRelease release) {
    // The owner's lock is held only inside Answer, so a call that hangs below does not block other
    // calls or the test's reads.
    Reply r = _owner.Answer(call);
    // Done before the switch, so failed and empty replies carry the date as well.
    if (r.date) context->AddInitialMetadata("date", *r.date);
    switch (r.kind) {
      case Reply::Kind::Release: {
        auto* info = release();
        // A reply without a label echoes the one asked for; a scripted label lets a test answer
        // with the wrong channel.
        info->set_channel_label(r.label.empty() ? call.label : r.label);
        info->set_version(r.version);
        info->set_payload_url(r.url);
        return grpc::Status::OK;
      }
      case Reply::Kind::Empty:
        return grpc::Status::OK;
      case Reply::Kind::Fail:
        return {r.code, "scripted failure"};
      case Reply::Kind::Hang: {
        // The wait ends when the call is cancelled or after 20 seconds, so a client that never
        // lets go cannot hold the thread forever. Only a cancelled call is reported to the owner.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!context->IsCancelled() && std::chrono::steady_clock::now() < until)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (context->IsCancelled()) _owner.MarkCancelled();
        return {grpc::StatusCode::CANCELLED, "hung"};
      }
    }
    return grpc::Status::OK;
  }

  ScriptedChannelServer& _owner;
};

ScriptedChannelServer::ScriptedChannelServer(const TestAuthority& tls) {
  // The port has to be free on both addresses, because the client dials the same port whichever
  // host it uses.
  _port = backend::FindFreePort({"127.0.0.1", "127.0.0.2"});
  _service = std::make_unique<Service>(*this);
  backend::KeyPair chain = tls.server;
  // The server's own certificate must come first in the chain, followed by the authority that
  // signed it.
  chain.certificatePem += tls.authority.certificatePem;
  auto credentials = backend::MakeServerCredentials(chain);
  grpc::ServerBuilder builder;
  for (const char* host : {"127.0.0.1", "127.0.0.2"})
    builder.AddListeningPort(std::string(host) + ":" + std::to_string(_port), credentials);
  builder.RegisterService(_service.get());
  _server = builder.BuildAndStart();
  if (!_server) throw std::runtime_error("the scripted service did not start");
}

ScriptedChannelServer::~ScriptedChannelServer() {
  // Calls still running after 200 ms are cancelled, which also ends a hanging reply. Wait then
  // returns once the handlers are done, before the service they use is destroyed.
  _server->Shutdown(std::chrono::system_clock::now() + std::chrono::milliseconds(200));
  _server->Wait();
}

void ScriptedChannelServer::Script(std::vector<Reply> replies) {
  std::lock_guard lock(_lock);
  // Replaces whatever is left of an earlier script; each call then uses up one reply from the
  // front.
  _script.assign(replies.begin(), replies.end());
}

void ScriptedChannelServer::SetResponder(std::function<Reply(const RecordedCall&)> respond) {
  std::lock_guard lock(_lock);
  _respond = std::move(respond);
}

// Records the call, then looks for an answer in a fixed order: the script, the responder, and last
// a default reply. A scripted release without a URL gets the one registered for its label.
Reply ScriptedChannelServer::Answer(const RecordedCall& call) {
  std::lock_guard lock(_lock);
  _calls.push_back(call);
  if (!_script.empty()) {
    Reply r = _script.front();
    _script.pop_front();
    if (r.kind == Reply::Kind::Release && r.url.empty() && urls.count(call.label)) r.url = urls.at(call.label);
    return r;
  }
  // The responder runs with the lock held, so calls are answered one at a time and its own state
  // needs no further locking against other calls.
  if (_respond) return _respond(call);
  Reply r;
  if (auto it = urls.find(call.label); it != urls.end()) r.url = it->second;
  return r;
}

std::vector<RecordedCall> ScriptedChannelServer::calls() const {
  std::lock_guard lock(_lock);
  return _calls;
}

size_t ScriptedChannelServer::callCount() const {
  std::lock_guard lock(_lock);
  return _calls.size();
}

PayloadServer::PayloadServer(bool tls, int idleSeconds) : _tls(tls) {
  if (tls) {
    backend::KeyPair chain = TestAuthority::Trusted().server;
    chain.certificatePem += TestAuthority::Trusted().authority.certificatePem;
    _server = backend::MakeHttpsServer(chain);
  } else {
    _server = std::make_unique<httplib::Server>();
    _server->set_tcp_nodelay(true);
  }
  // The server waits this long for every request on a connection, the first one too, so a
  // loaded machine's client gets its time to send it. Stopping waits for connections
  // still open: by default none stays open after its answer.
  if (idleSeconds > 0) {
    _server->set_keep_alive_timeout(idleSeconds);
  } else {
    _server->set_keep_alive_timeout(30);
    // One request per connection, so the server closes it after the answer and stopping need not
    // sit out the 30 seconds.
    _server->set_keep_alive_max_count(1);
  }
  _server->Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
    // Copied while the lock is held, so the body can be sent after the lock is released even if a
    // test replaces the resource meanwhile.
    Resource resource;
    {
      std::lock_guard lock(_lock);
      // Recorded before the lookup, so requests for unknown paths are counted too.
      _requests.push_back(request.method + " " + request.path);
      auto it = _resources.find(request.path);
      if (it == _resources.end()) {
        response.status = 404;
        return;
      }
      resource = it->second;
    }
    response.status = resource.status;
    // A headStatus other than 0 applies to HEAD alone, so a server can refuse HEAD and still
    // answer GET; with 0 both are treated alike.
    if (request.method == "HEAD" && resource.headStatus != 0) {
      response.status = resource.headStatus;
      return;
    }
    switch (resource.mode) {
      case Resource::Mode::Normal:
        response.set_content(resource.body, "application/octet-stream");
        break;
      case Resource::Mode::NoLength:
        // Chunked sending leaves out the length, so the client cannot know the size beforehand.
        // The body is captured by value because the provider runs after this handler has returned.
        response.set_chunked_content_provider("application/octet-stream",
                                              [body = resource.body](size_t, httplib::DataSink& sink) {
                                                sink.write(body.data(), body.size());
                                                sink.done();
                                                return true;
                                              });
        break;
      case Resource::Mode::Stall:
        // Announces the whole body, sends a little of it, then goes quiet.
        response.set_content_provider(resource.body.size(), "application/octet-stream",
                                      [this, body = resource.body](size_t offset, size_t, httplib::DataSink& sink) {
                                        // The first call sends one byte, so the next one comes
                                        // with offset 1 and goes quiet. Returning false then
                                        // breaks off the transfer short of the announced length.
                                        if (offset == 0) {
                                          sink.write(body.data(), 1);
                                          return true;
                                        }
                                        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
                                        while (!_stopping && std::chrono::steady_clock::now() < until)
                                          std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                        return false;
                                      });
        break;
    }
  });
  // Binding before the thread starts makes the port known, and a failure reportable, in the
  // constructor.
  _port = _server->bind_to_any_port("127.0.0.1");
  if (_port <= 0) throw std::runtime_error("the payload server did not start");
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // Waits up to about two seconds for the loop to run, so that a very short test does not stop a
  // server that has not started yet.
  for (int i = 0; i < 2000 && !_server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PayloadServer::~PayloadServer() {
  // Set first, so that a stalled transfer gives up within about 10 ms instead of keeping stop and
  // join waiting for up to 15 seconds.
  _stopping = true;
  _server->stop();
  _thread.join();
}

std::string PayloadServer::Url(const std::string& path) const {
  return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
}

void PayloadServer::Put(const std::string& path, Resource resource) {
  std::lock_guard lock(_lock);
  _resources[path] = std::move(resource);
}

std::vector<std::string> PayloadServer::requests() const {
  std::lock_guard lock(_lock);
  return _requests;
}

size_t PayloadServer::CountRequests(const std::string& path) const {
  std::lock_guard lock(_lock);
  // Counts GET and HEAD alike. The space in front makes the whole path match: "GET /x/a" is not
  // counted for "/a".
  return std::count_if(_requests.begin(), _requests.end(),
                       [&](const std::string& r) { return r.ends_with(" " + path); });
}

void BackendTest::SetUp() {
  EngineTest::SetUp();
  Zorlek::TrustedRoots::SetExtraRootsFile(TestAuthority::Trusted().caFile);
}

void BackendTest::TearDown() {
  // The engine goes down first, so the settings below change when the test's objects are no longer
  // using them. They are static and would otherwise carry over into the next test.
  EngineTest::TearDown();
  Zorlek::TrustedRoots::SetExtraRootsFile({});
  Zorlek::Ota::PORT = "700";
  Zorlek::Ota::SetServerDateReceiver({});
  Zorlek::WebRequest::Limits::stallSeconds = 30;
  Zorlek::WebRequest::Limits::maxBodyBytes = 256ull * 1024 * 1024;
}

bool BackendTest::Pump(const std::function<bool()>& done, double wallSeconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  // The condition is checked before the clock, so one that already holds needs no frame, and one
  // met by the last step still counts. The limit is real time because the servers do not follow
  // the engine's frames.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace kuvo::testing
