#pragma once
// The release-channel client: one TLS channel to the chosen backend host, asking for the
// release of a channel (the next after a version, or a given version), with retries, the
// server's date taken from the first reply, and a release's payload fetched from its URL.
//
// Threads: a call's completion arrives on a gRPC thread and is handed to the main thread,
// where the reply is checked and the outcome queued. Results and errors reach subscribers
// only from that queue, which is drained once a frame under the queue's lock; enqueueing
// takes the same lock. Destroying the client cancels its calls in flight; nothing of a
// destroyed client is called back.
#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <grpcpp/channel.h>
#include <grpcpp/security/credentials.h>

#include "backend/update/error.h"
#include "framework/kit/singleton.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "update/channel.grpc.pb.h"

namespace Zorlek {

using ReleaseInfo = zorlek::update::ReleaseInfo;
using ReleaseMetadata = zorlek::update::ReleaseMetadata;

namespace CMS {
struct ManifestResponseObject;
// Receives the parsed manifest, or none (nullptr).
using OnManifestDownloadCompleteEventHandler = std::function<void(const ManifestResponseObject*)>;
}  // namespace CMS

// A call that ended with a status other than OK.
class RpcError : public std::runtime_error {
 public:
  RpcError(const std::string& method, const grpc::Status& status);
  grpc::StatusCode code() const { return _code; }

 private:
  grpc::StatusCode _code;
};

class Ota : public ca::zepho::Singleton<Ota> {
 public:
  static constexpr int MAX_ATTEMPTS = 3;
  static inline std::string DATE_HEADER = "date";
  // The port appended to the host; a setting, so that a local backend can listen elsewhere.
  static inline std::string PORT = "700";

  // Exactly one of payload and error is set; releaseInfo and callback pass through.
  using OnDownloadCompleteEventHandler =
      std::function<void(const std::vector<std::uint8_t>* payload, const std::string* error,
                         const ReleaseInfo& releaseInfo, const CMS::OnManifestDownloadCompleteEventHandler& callback)>;
  using OnListReleases = std::function<void(const std::string& channelLabel, const std::vector<ReleaseInfo>& releases)>;

  engine::Event<const ReleaseInfo&> OnReceiveReleaseInfo;
  // Declared for the publishing side; never raised.
  engine::Event<const ReleaseMetadata&> OnUploadCompleted;
  engine::Event<Error, std::exception_ptr> OnReceiveError;
  OnListReleases OnListReleasesHandler;

  // Deadline of a call, in seconds.
  int timeoutSeconds = 3000;

  // The server's date rides on the replies' headers; the app's date keeper takes it from
  // here. `acquired` says whether a date has been taken in this run (then headers are no
  // longer read); `parse` gets the value of the first "date" header and may throw, which
  // fails the attempt.
  struct ServerDateReceiver {
    bool (*acquired)() = nullptr;
    void (*parse)(const std::string& value) = nullptr;
  };
  static void SetServerDateReceiver(ServerDateReceiver receiver);

  ~Ota() override;

  // A new TLS channel to host:PORT; no connection is made yet.
  void SetHost(const std::string& host);
  // Cancels the calls in flight and lets the channel go, so nothing reconnects until the
  // next SetHost.
  void Shutdown();
  // Calls sent and not yet answered, over every client.
  static int CallsInFlight() { return _inFlight.load(); }
  // The newest release after `currentVersion` (NUL characters removed, blanks trimmed).
  void GetNextReleaseInfo(std::string_view channelLabel, std::string_view currentVersion);
  // The release `version` of a channel.
  void GetReleaseInfo(std::string_view channelLabel, std::string_view version);
  // Fetches the release's payload; `callback` gets the bytes or the error text.
  void DownloadPayload(const ReleaseInfo& releaseInfo, OnDownloadCompleteEventHandler callback,
                       CMS::OnManifestDownloadCompleteEventHandler callback2);

  // Queue the raising of the events on the client.
  static void DidReceiveReleaseInfo(const ReleaseInfo& releaseInfo);
  static void DidReceiveError(Error error, std::exception_ptr failure);

  // Runs `action` in the next drain, on the main thread. Safe from any thread.
  void Execute(std::function<void()> action);
  // Queues `action` after that many milliseconds (the timer runs on a thread of its own).
  void ExecuteAfter(int milliseconds, std::function<void()> action);

  const std::string& host() const { return _host; }
  // A channel is set (SetHost) and not shut down.
  bool hasChannel() const { return channel != nullptr; }
  int attemptCount() const { return _attemptCount; }
  size_t queuedActions() const;
  size_t callsInFlight() const;

  void Update() override;
  void OnDestroy() override;

 private:
  enum class Method { NextRelease, GetRelease };
  struct Outcome;
  struct CallRecord;

  engine::Routine RequestRoutine(Method method, std::string label, std::string version, int attempt);
  engine::Routine PayloadRoutine(ReleaseInfo releaseInfo, OnDownloadCompleteEventHandler callback,
                                 CMS::OnManifestDownloadCompleteEventHandler callback2);
  void StartRequest(Method method, std::string label, std::string version, int attempt);
  void StartCall(Method method, const std::string& label, const std::string& version, int attempt);
  void OnCallFinished(Method method, const std::string& label, const std::string& version, int attempt,
                      const Outcome& outcome);
  void CancelCalls();

  mutable std::recursive_mutex _queueLock;
  std::deque<std::function<void()>> _queue;
  int _attemptCount = 0;
  std::shared_ptr<grpc::ChannelCredentials> sslCredentials;
  std::shared_ptr<grpc::Channel> channel;
  std::shared_ptr<zorlek::update::Channel::Stub> stub;
  static inline std::atomic<int> _inFlight{0};
  std::string _host;

  mutable std::mutex _callsLock;
  std::vector<std::weak_ptr<CallRecord>> _calls;
  std::vector<std::jthread> _timers;
};

}  // namespace Zorlek
