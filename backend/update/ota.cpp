#include "backend/update/ota.h"

#include <grpcpp/grpcpp.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>

#include "backend/update/trusted_roots.h"
#include "backend/update/web_request.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace Zorlek {

using engine::operator co_await;

namespace {

Ota::ServerDateReceiver& Receiver() {
  static Ota::ServerDateReceiver receiver;
  return receiver;
}

std::string_view StatusName(grpc::StatusCode code) {
  static constexpr std::string_view names[] = {
      "OK",       "CANCELLED",         "UNKNOWN",            "INVALID_ARGUMENT", "DEADLINE_EXCEEDED", "NOT_FOUND",
      "ALREADY_EXISTS", "PERMISSION_DENIED", "RESOURCE_EXHAUSTED", "FAILED_PRECONDITION", "ABORTED", "OUT_OF_RANGE",
      "UNIMPLEMENTED",  "INTERNAL",          "UNAVAILABLE",        "DATA_LOSS",        "UNAUTHENTICATED"};
  auto n = static_cast<int>(code);
  return n >= 0 && n < static_cast<int>(std::size(names)) ? names[n] : "UNKNOWN";
}

// .NET-style Trim: the blanks of the ASCII range at both ends.
std::string CleanVersion(std::string_view version) {
  std::string out;
  out.reserve(version.size());
  for (char c : version)
    if (c != '\0') out.push_back(c);
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  auto first = std::find_if_not(out.begin(), out.end(), blank);
  auto last = std::find_if_not(out.rbegin(), out.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

RpcError::RpcError(const std::string& method, const grpc::Status& status)
    : std::runtime_error(method + " failed: " + std::string(StatusName(status.error_code())) +
                         (status.error_message().empty() ? "" : ": " + status.error_message())),
      _code(status.error_code()) {}

// What a finished call hands to the main thread.
struct Ota::Outcome {
  grpc::Status status;
  bool hasRelease = false;
  ReleaseInfo release;
  std::vector<std::pair<std::string, std::string>> headers;
};

// One call in flight: its context, stub and messages live until its completion has run.
struct Ota::CallRecord {
  grpc::ClientContext context;
  std::shared_ptr<zorlek::update::Channel::Stub> stub;  // the client's, kept for the call
  zorlek::update::NextReleaseReq nextRequest;
  zorlek::update::NextReleaseRes nextReply;
  zorlek::update::GetReleaseReq getRequest;
  zorlek::update::GetReleaseRes getReply;
  std::atomic<bool> finished{false};
};

void Ota::SetServerDateReceiver(ServerDateReceiver receiver) { Receiver() = receiver; }

Ota::~Ota() {
  CancelCalls();
  _timers.clear();
}

void Ota::OnDestroy() {
  CancelCalls();
  _timers.clear();
}

void Ota::SetHost(const std::string& host) {
  _host = host;
  grpc::SslCredentialsOptions options;
  try {
    if (auto roots = TrustedRoots::RootsPem()) options.pem_root_certs = *roots;
  } catch (const std::exception& e) {
    // The calls then verify against the default roots only, and fail against a private host.
    engine::Debug::LogError(e.what());
  }
  sslCredentials = grpc::SslCredentials(options);
  grpc::ChannelArguments args;
  // This machine is never reached through a proxy.
  if (IsLoopbackHost(host)) args.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
  channel = grpc::CreateCustomChannel(host + ":" + PORT, sslCredentials, args);
  // One stub for every call: it is thread-safe, and making one per call costs more than the call.
  stub = zorlek::update::Channel::NewStub(channel);
}

void Ota::Shutdown() {
  // A retry still pending finds no channel and fails at once, without a connection.
  CancelCalls();
  channel.reset();
}

void Ota::GetNextReleaseInfo(std::string_view channelLabel, std::string_view currentVersion) {
  StartRequest(Method::NextRelease, std::string(channelLabel), CleanVersion(currentVersion), 1);
}

void Ota::GetReleaseInfo(std::string_view channelLabel, std::string_view version) {
  StartRequest(Method::GetRelease, std::string(channelLabel), std::string(version), 1);
}

void Ota::StartRequest(Method method, std::string label, std::string version, int attempt) {
  _attemptCount = attempt;
  StartCoroutine(RequestRoutine(method, std::move(label), std::move(version), attempt));
}

engine::Routine Ota::RequestRoutine(Method method, std::string label, std::string version, int attempt) {
  if (attempt > 1) co_await engine::WaitForSeconds(1.f);
  StartCall(method, label, version, attempt);
}

void Ota::StartCall(Method method, const std::string& label, const std::string& version, int attempt) {
  if (!channel) {
    Outcome none;
    none.status = grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "no backend host set");
    OnCallFinished(method, label, version, attempt, none);
    return;
  }
  auto call = std::make_shared<CallRecord>();
  call->stub = stub;
  call->context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(timeoutSeconds));
  {
    std::lock_guard lock(_callsLock);
    std::erase_if(_calls, [](const std::weak_ptr<CallRecord>& c) {
      auto live = c.lock();
      return !live || live->finished.load();
    });
    _calls.push_back(call);
  }

  // Runs on a gRPC thread: it copies what the main thread needs and touches nothing else.
  // The callback holds the call only by address: the record (and its client context) is
  // released on the main thread, never from inside gRPC's own completion.
  engine::Ref<Ota> self(this);
  auto keep = std::make_shared<std::shared_ptr<CallRecord>>(call);
  CallRecord* raw = call.get();
  auto done = [raw, keep, self, method, label, version, attempt](grpc::Status status) mutable {
    auto outcome = std::make_shared<Outcome>();
    outcome->status = std::move(status);
    if (outcome->status.ok()) {
      if (method == Method::NextRelease && raw->nextReply.has_release()) {
        outcome->hasRelease = true;
        outcome->release = raw->nextReply.release();
      } else if (method == Method::GetRelease && raw->getReply.has_release_info()) {
        outcome->hasRelease = true;
        outcome->release = raw->getReply.release_info();
      }
    }
    for (const auto& [key, value] : raw->context.GetServerInitialMetadata())
      outcome->headers.emplace_back(std::string(key.data(), key.size()), std::string(value.data(), value.size()));
    raw->finished.store(true);
    --_inFlight;
    std::shared_ptr<CallRecord> record = std::move(*keep);
    engine::MainThread::Post([self, outcome, method, label, version, attempt, record]() mutable {
      if (Ota* ota = self.get()) ota->OnCallFinished(method, label, version, attempt, *outcome);
      record.reset();
    });
  };

  ++_inFlight;
  if (method == Method::NextRelease) {
    call->nextRequest.set_channel_label(label);
    call->nextRequest.set_current_version(version);
    call->nextRequest.set_delivery(zorlek::update::CDN);
    call->stub->async()->NextRelease(&call->context, &call->nextRequest, &call->nextReply, std::move(done));
  } else {
    call->getRequest.set_version(version);
    call->getRequest.set_channel_label(label);
    call->getRequest.set_delivery(zorlek::update::CDN);
    call->stub->async()->GetRelease(&call->context, &call->getRequest, &call->getReply, std::move(done));
  }
}

void Ota::OnCallFinished(Method method, const std::string& label, const std::string& version, int attempt,
                         const Outcome& outcome) {
  try {
    if (!outcome.status.ok())
      throw RpcError(method == Method::NextRelease ? "NextRelease" : "GetRelease", outcome.status);
    const ServerDateReceiver& receiver = Receiver();
    if (receiver.acquired && receiver.parse && !receiver.acquired()) {
      for (const auto& [key, value] : outcome.headers) {
        if (key == DATE_HEADER) {
          receiver.parse(value);
          break;
        }
      }
    }
    if (!outcome.hasRelease) {
      DidReceiveError(Error::MISSING_CMS_FILES, nullptr);
      return;
    }
    // The reply names files after its label, so it must be the channel that was asked for.
    if (outcome.release.channel_label() != label)
      throw std::runtime_error("the reply's release belongs to channel \"" + outcome.release.channel_label() +
                               "\", not to the channel \"" + label + "\" that was asked for");
    DidReceiveReleaseInfo(outcome.release);
  } catch (...) {
    auto failure = std::current_exception();
    if (attempt >= MAX_ATTEMPTS)
      DidReceiveError(Error::INVALID_SERVER_RESPONSE, failure);
    else
      StartRequest(method, label, version, attempt + 1);
  }
}

void Ota::CancelCalls() {
  std::vector<std::shared_ptr<CallRecord>> live;
  {
    std::lock_guard lock(_callsLock);
    for (auto& c : _calls)
      if (auto call = c.lock()) live.push_back(std::move(call));
    _calls.clear();
  }
  for (auto& call : live)
    if (!call->finished.load()) call->context.TryCancel();
}

size_t Ota::callsInFlight() const {
  std::lock_guard lock(_callsLock);
  return std::count_if(_calls.begin(), _calls.end(), [](const std::weak_ptr<CallRecord>& c) {
    auto live = c.lock();
    return live && !live->finished.load();
  });
}

void Ota::DownloadPayload(const ReleaseInfo& releaseInfo, OnDownloadCompleteEventHandler callback,
                          CMS::OnManifestDownloadCompleteEventHandler callback2) {
  StartCoroutine(PayloadRoutine(releaseInfo, std::move(callback), std::move(callback2)));
}

engine::Routine Ota::PayloadRoutine(ReleaseInfo releaseInfo, OnDownloadCompleteEventHandler callback,
                                    CMS::OnManifestDownloadCompleteEventHandler callback2) {
  auto request = WebRequest::Get(releaseInfo.payload_url());
  co_await request;
  if (!callback) co_return;
  if (request->succeeded()) {
    callback(&request->data(), nullptr, releaseInfo, callback2);
  } else {
    const std::string& error = request->error();
    callback(nullptr, &error, releaseInfo, callback2);
  }
}

void Ota::DidReceiveReleaseInfo(const ReleaseInfo& releaseInfo) {
  Ota* ota = Instance();
  if (!ota) return;
  ota->Execute([ota, releaseInfo] { ota->OnReceiveReleaseInfo.Invoke(releaseInfo); });
}

void Ota::DidReceiveError(Error error, std::exception_ptr failure) {
  Ota* ota = Instance();
  if (!ota) return;
  ota->Execute([ota, error, failure] { ota->OnReceiveError.Invoke(error, failure); });
}

void Ota::Execute(std::function<void()> action) {
  std::lock_guard lock(_queueLock);
  _queue.push_back(std::move(action));
}

void Ota::ExecuteAfter(int milliseconds, std::function<void()> action) {
  _timers.emplace_back([this, milliseconds, action = std::move(action)](std::stop_token stop) {
    std::mutex m;
    std::condition_variable_any wake;
    std::unique_lock lock(m);
    wake.wait_for(lock, stop, std::chrono::milliseconds(milliseconds), [] { return false; });
    if (!stop.stop_requested()) Execute(action);
  });
}

size_t Ota::queuedActions() const {
  std::lock_guard lock(_queueLock);
  return _queue.size();
}

void Ota::Update() {
  std::unique_lock lock(_queueLock);
  while (!_queue.empty()) {
    auto action = std::move(_queue.front());
    _queue.pop_front();
    if (!action) continue;
    try {
      action();
    } catch (const std::exception& e) {
      // The rest waits for the next frame.
      lock.unlock();
      engine::Debug::LogException(e);
      return;
    } catch (...) {
      lock.unlock();
      engine::Debug::LogError("an action of the release client failed");
      return;
    }
  }
}

}  // namespace Zorlek
