#include "tools/kuvo-backend/backend_server.h"

#include <arpa/inet.h>
#include <grpcpp/grpcpp.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "backend/update/trusted_roots.h"
#include "platform/engine/files.h"
#include "update/channel.grpc.pb.h"

namespace kuvo::backend {

namespace {

// The largest analytics upload the backend takes.
constexpr std::size_t kMaxIngestBytes = 8 * 1024 * 1024;
// Content files go out in pieces of this size.
constexpr std::size_t kContentPiece = 64 * 1024;

using zorlek::update::ReleaseInfo;

bool BindsOn(const std::string& host, int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  bool ok = inet_pton(AF_INET, host.c_str(), &addr.sin_addr) == 1 &&
            ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return ok;
}

int BoundPort(const std::string& host) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = 0;
  int port = 0;
  if (inet_pton(AF_INET, host.c_str(), &addr.sin_addr) == 1 &&
      ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    socklen_t len = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) port = ntohs(addr.sin_port);
  }
  ::close(fd);
  return port;
}

// Answers with the file at `relative` inside `folder`, read as it is sent: bundles run to
// megabytes, and a copy per request in memory would add up over a burst of fetches.
void ServeContentFile(const std::filesystem::path& folder, std::string relative, httplib::Response& response) {
  // A folder's address ("video/en/gallery/") answers with its "index.json", as documents
  // addressed by folder are kept.
  if (!relative.empty() && relative.back() == '/') relative += "index.json";
  // A NUL would cut the name short when it reaches the file system.
  if (relative.find('\0') != std::string::npos || !engine::files::IsSafeRelativePath(relative)) {
    response.status = 400;
    return;
  }
  const std::filesystem::path file = folder / relative;
  std::error_code ec;
  const bool isFile = std::filesystem::is_regular_file(file, ec);
  const auto size = isFile ? std::filesystem::file_size(file, ec) : 0;
  auto in = std::make_shared<std::ifstream>();
  if (isFile && !ec) in->open(file, std::ios::binary);
  if (!in->is_open()) {
    response.status = 404;
    return;
  }
  auto piece = std::make_shared<std::vector<char>>(kContentPiece);
  const bool json = file.extension() == ".json";
  response.set_content_provider(
      static_cast<std::size_t>(size), json ? "application/json" : "application/octet-stream",
      [in, piece](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        in->clear();
        in->seekg(static_cast<std::streamoff>(offset));
        in->read(piece->data(), static_cast<std::streamsize>(std::min(length, piece->size())));
        auto got = static_cast<std::size_t>(in->gcount());
        // A file that shrank meanwhile ends the answer short rather than padding it.
        return got > 0 && sink.write(piece->data(), got);
      });
}

}  // namespace

std::string HttpDate(std::chrono::system_clock::time_point when) {
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  ::gmtime_r(&t, &tm);
  static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[tm.tm_wday], tm.tm_mday,
                months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

int FindFreePort(const std::vector<std::string>& hosts) {
  for (int tries = 0; tries < 50; ++tries) {
    int port = BoundPort(hosts.empty() ? std::string("127.0.0.1") : hosts.front());
    if (port == 0) continue;
    bool everywhere = true;
    for (const auto& host : hosts) everywhere = everywhere && BindsOn(host, port);
    if (everywhere) return port;
  }
  throw std::runtime_error("no free port");
}

std::shared_ptr<grpc::ServerCredentials> MakeServerCredentials(const KeyPair& server) {
  grpc::SslServerCredentialsOptions options;
  options.pem_key_cert_pairs.push_back({server.privateKeyPem, server.certificatePem});
  return grpc::SslServerCredentials(options);
}

std::unique_ptr<httplib::SSLServer> MakeHttpsServer(const KeyPair& server) {
  BIO* certBio = BIO_new_mem_buf(server.certificatePem.data(), static_cast<int>(server.certificatePem.size()));
  BIO* keyBio = BIO_new_mem_buf(server.privateKeyPem.data(), static_cast<int>(server.privateKeyPem.size()));
  X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
  EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
  BIO_free(certBio);
  BIO_free(keyBio);
  std::unique_ptr<httplib::SSLServer> https;
  if (cert && key) https = std::make_unique<httplib::SSLServer>(cert, key);
  X509_free(cert);
  EVP_PKEY_free(key);
  if (!https || !https->is_valid()) throw std::runtime_error("cannot set up the payload server's TLS");
  // Headers and body go out in separate writes; without this each answer waits on a delayed ACK.
  https->set_tcp_nodelay(true);
  // A port another server listens on is refused rather than shared: two servers on one
  // port would each answer part of the connections. Ports left in TIME_WAIT are reused.
  https->set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Connections are kept for the burst of requests of a fetch; a short idle time also
  // keeps stopping quick, since a stop waits for idle connections to time out.
  https->set_keep_alive_max_count(1000);
  https->set_keep_alive_timeout(1);
  return https;
}

class BackendServer::Service final : public zorlek::update::Channel::Service {
 public:
  explicit Service(const BackendServer& owner) : _owner(owner) {}

  grpc::Status NextRelease(grpc::ServerContext* context, const zorlek::update::NextReleaseReq* request,
                           zorlek::update::NextReleaseRes* reply) override {
    context->AddInitialMetadata("date", _owner.Date());
    if (request->requester_case() != zorlek::update::NextReleaseReq::kChannelLabel)
      return {grpc::StatusCode::INVALID_ARGUMENT, "releases are asked for by channel label"};
    // The newest release is the next one for any caller: there is nothing after it.
    const StoredRelease* newest = _owner.store().Newest(request->channel_label());
    if (!newest) return {grpc::StatusCode::NOT_FOUND, "no channel " + request->channel_label()};
    Fill(*newest, request->delivery(), *reply->mutable_release());
    return grpc::Status::OK;
  }

  grpc::Status GetRelease(grpc::ServerContext* context, const zorlek::update::GetReleaseReq* request,
                          zorlek::update::GetReleaseRes* reply) override {
    context->AddInitialMetadata("date", _owner.Date());
    const StoredRelease* release = _owner.store().Find(request->channel_label(), request->version());
    if (!release)
      return {grpc::StatusCode::NOT_FOUND,
              "no release " + request->version() + " of channel " + request->channel_label()};
    Fill(*release, request->delivery(), *reply->mutable_release_info());
    return grpc::Status::OK;
  }

  grpc::Status GetChannel(grpc::ServerContext* context, const zorlek::update::GetChannelReq* request,
                          zorlek::update::GetChannelRes* reply) override {
    context->AddInitialMetadata("date", _owner.Date());
    const StoredRelease* newest = _owner.store().Newest(request->label());
    if (!newest) return {grpc::StatusCode::NOT_FOUND, "no channel " + request->label()};
    reply->mutable_channel_info()->set_label(request->label());
    reply->mutable_channel_info()->set_head_version(newest->version);
    return grpc::Status::OK;
  }

  grpc::Status ListReleases(grpc::ServerContext* context, const zorlek::update::ListReleasesReq* request,
                            zorlek::update::ListReleasesRes* reply) override {
    context->AddInitialMetadata("date", _owner.Date());
    const auto* releases = _owner.store().Releases(request->channel_label());
    if (!releases) return {grpc::StatusCode::NOT_FOUND, "no channel " + request->channel_label()};
    for (const auto& r : *releases) Fill(r, zorlek::update::CDN, *reply->add_releases());
    return grpc::Status::OK;
  }

 private:
  void Fill(const StoredRelease& release, zorlek::update::Delivery delivery, ReleaseInfo& info) const {
    info.set_checksum(release.checksum);
    info.set_channel_label(release.label);
    info.set_version(release.version);
    info.set_summary(release.summary);
    info.set_release_notes(release.releaseNotes);
    for (const auto& v : release.upgradeFrom) info.add_upgrade_from(v);
    info.set_released(true);
    if (release.releasedAt) info.mutable_released_at()->set_seconds(*release.releasedAt);
    if (delivery == zorlek::update::INCLUDED)
      info.set_payload_bytes(engine::files::ReadAllText(release.payloadFile));
    else
      info.set_payload_url(_owner.PayloadUrl(release));
  }

  const BackendServer& _owner;
};

BackendServer::BackendServer(BackendOptions options) : _options(std::move(options)) {}

BackendServer::~BackendServer() { Stop(); }

std::string BackendServer::Date() const {
  return _options.fixedDate.empty() ? HttpDate(std::chrono::system_clock::now()) : _options.fixedDate;
}

std::string BackendServer::IngestUrl() const {
  return "https://" + _options.hosts.front() + ":" + std::to_string(_payloadPort) + "/ingest";
}

std::vector<std::string> BackendServer::IngestedUploads() const {
  std::lock_guard lock(_ingestMutex);
  std::vector<std::string> uploads;
  std::ifstream in(IngestFile());
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) uploads.push_back(line);
  return uploads;
}

std::string BackendServer::ContentUrl() const {
  return "https://" + _options.hosts.front() + ":" + std::to_string(_payloadPort) + "/content/";
}

std::string BackendServer::PayloadUrl(const StoredRelease& release) const {
  return "https://" + _options.hosts.front() + ":" + std::to_string(_payloadPort) + "/" + release.label + "/" +
         release.version + "/" + release.payloadName;
}

void BackendServer::Start() {
  if (_options.hosts.empty()) throw std::runtime_error("no host to listen on");
  for (const auto& host : _options.hosts) {
    in_addr addr{};
    // The backend is for this machine only.
    if (inet_pton(AF_INET, host.c_str(), &addr) != 1 || !Zorlek::IsLoopbackHost(host))
      throw std::runtime_error(host + " is not a loopback IPv4 address");
  }
  _store = ChannelStore::Load(_options.channelsFolder);
  if (!_options.contentFolder.empty() && !std::filesystem::is_directory(_options.contentFolder))
    throw std::runtime_error("the content folder " + _options.contentFolder.string() + " does not exist");
  KeyPair authority = LoadOrMakeAuthority(_options.stateFolder);
  KeyPair server = MakeServerCertificate(authority, _options.hosts, {"localhost"}, 30);
  server.certificatePem += authority.certificatePem;  // the chain: server, then authority

  _https = MakeHttpsServer(server);
  // Before the payload route: the first route that matches answers, and content paths such
  // as "/content/production/x.bundle" have the payload route's three segments too.
  if (!_options.contentFolder.empty())
    _https->Get(R"(/content/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
      response.set_header("date", Date());
      ServeContentFile(_options.contentFolder, request.matches[1].str(), response);
    });
  _https->Get(R"(/([A-Za-z0-9._-]+)/([A-Za-z0-9._-]+)/([A-Za-z0-9._-]+))",
              [this](const httplib::Request& request, httplib::Response& response) {
                response.set_header("date", Date());
                const StoredRelease* release = _store.Find(request.matches[1], request.matches[2]);
                if (!release || release->payloadName != request.matches[3]) {
                  response.status = 404;
                  return;
                }
                auto bytes = engine::files::TryReadAllText(release->payloadFile);
                if (!bytes) {
                  response.status = 500;
                  return;
                }
                response.set_content(*bytes, "application/octet-stream");
              });
  // Analytics uploads: kept one per line, re-serialised, so a line is always one whole upload.
  _https->set_payload_max_length(kMaxIngestBytes);
  _https->Post("/ingest", [this](const httplib::Request& request, httplib::Response& response) {
    response.set_header("date", Date());
    auto upload = nlohmann::json::parse(request.body, nullptr, false);
    if (!upload.is_object() || !upload.contains("records") || !upload["records"].is_array()) {
      response.status = 400;
      return;
    }
    std::lock_guard lock(_ingestMutex);
    std::filesystem::create_directories(_options.stateFolder);
    std::ofstream out(IngestFile(), std::ios::app | std::ios::binary);
    out << upload.dump() << '\n';
    out.flush();
    response.status = out ? 200 : 500;
    if (out && _options.onIngested) {
      std::vector<std::string> names;
      // A record is {"record": {..., "event_name"}, "table"}.
      for (const auto& entry : upload["records"]) {
        const auto* record = entry.is_object() && entry.contains("record") ? &entry["record"] : &entry;
        names.push_back(record->is_object() && record->contains("event_name") && (*record)["event_name"].is_string()
                            ? (*record)["event_name"].get<std::string>()
                            : "");
      }
      _options.onIngested(names);
    }
  });
  const std::string& payloadHost = _options.hosts.front();
  if (_options.payloadPort == 0) {
    _payloadPort = _https->bind_to_any_port(payloadHost);
    if (_payloadPort <= 0) throw std::runtime_error("cannot listen for payloads on " + payloadHost);
  } else {
    if (!_https->bind_to_port(payloadHost, _options.payloadPort))
      throw std::runtime_error("the payload port " + payloadHost + ":" + std::to_string(_options.payloadPort) +
                               " is taken (another kuvo-backend?); choose another with --payload-port, or 0 for any");
    _payloadPort = _options.payloadPort;
  }
  _httpsThread = std::thread([this] { _https->listen_after_bind(); });
  // Stopping only takes hold once the server runs.
  for (int i = 0; i < 2000 && !_https->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  _port = _options.port == 0 ? FindFreePort(_options.hosts) : _options.port;
  _service = std::make_unique<Service>(*this);
  grpc::ServerBuilder builder;
  auto credentials = MakeServerCredentials(server);
  std::vector<int> bound(_options.hosts.size(), 0);
  for (size_t i = 0; i < _options.hosts.size(); ++i)
    builder.AddListeningPort(_options.hosts[i] + ":" + std::to_string(_port), credentials, &bound[i]);
  builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);  // a taken port is refused, as above
  builder.RegisterService(_service.get());
  _grpc = builder.BuildAndStart();
  bool allBound = _grpc != nullptr;
  for (int b : bound) allBound = allBound && b == _port;
  if (!allBound) {
    Stop();
    throw std::runtime_error("the release-channel port " + std::to_string(_port) +
                             " is taken (another kuvo-backend?); choose another with --port, or 0 for any");
  }
}

void BackendServer::Stop() {
  if (_grpc) {
    _grpc->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(1));
    _grpc->Wait();
    _grpc.reset();
  }
  if (_https) _https->stop();
  if (_httpsThread.joinable()) _httpsThread.join();
  _https.reset();
}

}  // namespace kuvo::backend
