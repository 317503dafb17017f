// The release client against scripted services on 127.0.0.1 and 127.0.0.2.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "backend/update/ota.h"
#include "backend/update/trusted_roots.h"
#include "backend/update/web_request.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/backend/backend_fixture.h"

namespace {

using kuvo::testing::BackendTest;
using kuvo::testing::PayloadServer;
using kuvo::testing::Reply;
using kuvo::testing::Resource;
using kuvo::testing::ScriptedChannelServer;
using kuvo::testing::TestAuthority;
using Zorlek::Error;
using Zorlek::Ota;

// Drives the Ota client against scripted servers and checks what it sends, how it retries, and
// what it reports. The fixture sets the port and host, then collects the client's release and
// error events in two vectors. A test scripts the server's replies, makes a request, pumps until
// either vector has an entry, and compares the outcome with the calls the server recorded. Further
// tests cover the client's main-thread action queue, its hand-over of server dates, and payload
// downloads over HTTP and HTTPS.
class OtaTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    Ota::PORT = std::to_string(service.port());
    ota = Ota::Instance();
    ota->SetHost("127.0.0.1");
    ota->OnReceiveReleaseInfo.Add([this](const Zorlek::ReleaseInfo& r) { releases.push_back(r); });
    // The exception pointer can be null, as when a reply holds no release, so that case is
    // recorded as "(none)" and Describe is not called.
    ota->OnReceiveError.Add(
        [this](Error e, std::exception_ptr f) { errors.push_back({e, f ? Zorlek::Describe(f) : "(none)"}); });
  }
  // True once a request has ended either way. A test making several requests must call Clear
  // between them, or the old result ends the next wait at once.
  bool Settled() const { return !releases.empty() || !errors.empty(); }
  void Clear() {
    releases.clear();
    errors.clear();
  }

  ScriptedChannelServer service;
  Ota* ota = nullptr;
  std::vector<Zorlek::ReleaseInfo> releases;
  std::vector<std::pair<Error, std::string>> errors;
};

TEST_F(OtaTest, RequestsCarryTheirFields) {
  struct Case {
    bool next;
    std::string label;
    std::string version;
    std::string sent;
  };
  // NextRelease cleans the version and GetRelease sends it as given. In the third row the outer
  // spaces and the inner NUL go but the inner space stays, giving "1 2"; " 3 " through GetRelease
  // keeps both spaces. The explicit length of 6 is needed because a plain literal would end at its
  // first NUL.
  const Case cases[] = {
      {true, "kuvo-app-environment", "0", "0"},
      {true, "abc", std::string("\0 7\t\n\0", 6), "7"},
      {true, "abc", std::string(" 1\0 2 ", 6), "1 2"},
      {false, "abc", " 3 ", " 3 "},
      {false, "production-kuvo-primary-channel", "4", "4"},
  };
  for (const auto& c : cases) {
    Clear();
    if (c.next)
      ota->GetNextReleaseInfo(c.label, c.version);
    else
      ota->GetReleaseInfo(c.label, c.version);
    ASSERT_TRUE(Pump([&] { return Settled(); })) << c.label;
    // The server keeps its calls across rounds, so the last entry belongs to this one.
    auto call = service.calls().back();
    EXPECT_EQ(call.method, c.next ? "NextRelease" : "GetRelease");
    EXPECT_EQ(call.label, c.label);
    EXPECT_EQ(call.version, c.sent);
    EXPECT_EQ(call.delivery, zorlek::update::CDN);
    EXPECT_TRUE(call.labelIsRequester);
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].channel_label(), c.label);
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(OtaTest, FailedAttemptsAreRetriedAfterASecond) {
  // Two failures and then a default reply, which succeeds: three calls, one release, and neither
  // failure is reported.
  service.Script({Reply::Failure(), Reply::Failure(grpc::StatusCode::INTERNAL), Reply{}});
  double start = engine::Time::timeAsDouble();
  ota->GetNextReleaseInfo("kuvo-dino-list", "0");
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  EXPECT_EQ(releases.size(), 1u);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(service.callCount(), 3u);
  EXPECT_EQ(ota->attemptCount(), 3);
  // Three attempts have two pauses between them, so at least 2 seconds must pass.
  EXPECT_GE(engine::Time::timeAsDouble() - start, 2.0);
}

TEST_F(OtaTest, ThreeFailuresEndInOneError) {
  // The three failures have different statuses, so the check for NOT_FOUND shows that the reported
  // error is that of the last attempt.
  service.Script({Reply::Failure(), Reply::Failure(grpc::StatusCode::INTERNAL),
                  Reply::Failure(grpc::StatusCode::NOT_FOUND)});
  ota->GetReleaseInfo("kuvo-dino-list", "2");
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  // Keeps running after the first error so that a fourth call or a second error would have time to
  // show up.
  Step(90);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, Error::INVALID_SERVER_RESPONSE);
  EXPECT_NE(errors[0].second.find("NOT_FOUND"), std::string::npos) << errors[0].second;
  EXPECT_TRUE(releases.empty());
  EXPECT_EQ(service.callCount(), 3u);
}

// A successful reply without a release is a final answer and not a failed attempt: one call, no
// retry, and an error that carries no exception.
TEST_F(OtaTest, AReplyWithoutAReleaseIsMissingFiles) {
  service.Script({Reply::Of(Reply::Kind::Empty)});
  ota->GetNextReleaseInfo("kuvo-game-list", "0");
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  Step(60);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, Error::MISSING_CMS_FILES);
  EXPECT_EQ(errors[0].second, "(none)");
  EXPECT_EQ(service.callCount(), 1u);
}

TEST_F(OtaTest, AReleaseOfAnotherChannelIsNotAccepted) {
  // A responder answers the retries in the same way as the first call, so the wrong label comes
  // back on all three attempts.
  service.SetResponder([](const kuvo::testing::RecordedCall&) {
    Reply r;
    r.label = "x-../../DinoUnlocks.bin";
    return r;
  });
  ota->GetNextReleaseInfo("production-kuvo-dino-list", "0");
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, Error::INVALID_SERVER_RESPONSE);
  // The mismatch counts as a failed attempt, and the error names the label that was received. No
  // release event may fire, so handlers never see a label that was not asked for.
  EXPECT_NE(errors[0].second.find("DinoUnlocks"), std::string::npos);
  EXPECT_TRUE(releases.empty());
  EXPECT_EQ(service.callCount(), 3u);
}

// Verification is on: a server whose certificate does not chain to a trusted root is
// never talked to, whichever roots the client holds.
TEST_F(OtaTest, AServerWithAnUntrustedCertificateFails) {
  struct Case {
    const char* name;
    bool stranger;
    bool extraRoots;
  };
  // The first case has a server from an unknown authority while the client holds the test
  // authority's roots. The second uses the fixture's usual server but takes that authority away
  // from the client with an empty path.
  const Case cases[] = {{"unknown authority", true, true}, {"default roots only", false, false}};
  for (const auto& c : cases) {
    Clear();
    ScriptedChannelServer stranger(TestAuthority::Stranger());
    ScriptedChannelServer& target = c.stranger ? stranger : service;
    Zorlek::TrustedRoots::SetExtraRootsFile(c.extraRoots ? TestAuthority::Trusted().caFile : std::filesystem::path());
    Ota::PORT = std::to_string(target.port());
    ota->SetHost("127.0.0.1");
    // The count must not move: the connection fails during the TLS handshake, before a request can
    // reach the service.
    size_t before = target.callCount();
    ota->GetNextReleaseInfo("kuvo-app-environment", "0");
    ASSERT_TRUE(Pump([&] { return Settled(); })) << c.name;
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_EQ(errors[0].first, Error::INVALID_SERVER_RESPONSE) << c.name;
    EXPECT_NE(errors[0].second.find("UNAVAILABLE"), std::string::npos) << errors[0].second;
    EXPECT_EQ(target.callCount(), before) << c.name;
  }
}

TEST_F(OtaTest, TheOtherHostIsReachedThroughItsOwnChannel) {
  ota->SetHost("127.0.0.2");
  EXPECT_EQ(ota->host(), "127.0.0.2");
  ota->GetNextReleaseInfo("kuvo-app-environment", "0");
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(service.calls().back().host, "127.0.0.2");
}

// Stands in for the holder of the server date. The first callback says whether a date is already
// held and the second receives a header's text. The state is static, so Receiver() resets it for
// each test that installs it.
struct FakeDateKeeper {
  static inline std::vector<std::string> seen;
  static inline bool acquired = false;
  static inline bool failWrites = false;
  static Ota::ServerDateReceiver Receiver() {
    seen.clear();
    acquired = false;
    failWrites = false;
    return {[] { return acquired; },
            [](const std::string& v) {
              // Recorded before the possible throw, so failed writes are counted too.
              seen.push_back(v);
              // Throwing here leaves acquired false, so the next attempt offers the date again.
              if (failWrites) throw std::runtime_error("cannot store the date");
              if (v.starts_with("Fri,")) acquired = true;
            }};
  }
};

TEST_F(OtaTest, DateHeadersAreReadUntilOneParses) {
  Ota::SetServerDateReceiver(FakeDateKeeper::Receiver());
  // The first reply has no date and hands nothing over. The second is handed over but not
  // accepted, so reading goes on; the third is accepted, and the fourth is therefore never passed
  // on. That leaves two entries in seen after four requests.
  service.Script({Reply{}, Reply{}.Dated("18 Dec 2026"), Reply{}.Dated("Fri, 18 Dec 2026 09:41:04 GMT"),
                  Reply{}.Dated("Sat, 19 Dec 2026 09:41:04 GMT")});
  for (int i = 0; i < 4; ++i) {
    Clear();
    ota->GetNextReleaseInfo("kuvo-app-environment", "0");
    ASSERT_TRUE(Pump([&] { return Settled(); }));
    EXPECT_EQ(releases.size(), 1u);
  }
  EXPECT_EQ(FakeDateKeeper::seen, (std::vector<std::string>{"18 Dec 2026", "Fri, 18 Dec 2026 09:41:04 GMT"}));
}

TEST_F(OtaTest, FailingToStoreTheDateFailsTheAttempt) {
  Ota::SetServerDateReceiver(FakeDateKeeper::Receiver());
  // Must come after Receiver(), which sets the flag back to false.
  FakeDateKeeper::failWrites = true;
  Reply dated = Reply{}.Dated("Fri, 18 Dec 2026 09:41:04 GMT");
  service.SetResponder([dated](const kuvo::testing::RecordedCall&) { return dated; });
  ota->GetNextReleaseInfo("kuvo-app-environment", "0");
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, Error::INVALID_SERVER_RESPONSE);
  EXPECT_EQ(errors[0].second, "cannot store the date");
  // One write per attempt: a write that throws spoils an otherwise good reply and is retried like
  // any other failure, and the exception's own text ends up in the error.
  EXPECT_EQ(FakeDateKeeper::seen.size(), 3u);
}

TEST_F(OtaTest, DestroyingTheClientCancelsItsCall) {
  service.Script({Reply::Of(Reply::Kind::Hang)});
  ota->GetNextReleaseInfo("kuvo-app-environment", "0");
  // Waits until the request has reached the server, so that there is a running call to cancel.
  ASSERT_TRUE(Pump([&] { return service.callCount() == 1; }));
  EXPECT_EQ(ota->callsInFlight(), 1u);
  engine::Object::Destroy(ota->gameObject());
  Step();
  ASSERT_TRUE(Pump([&] { return service.sawCancellation(); }));
  // A cancelled call must stay silent: no event and no retry in the steps that follow.
  Step(60);
  EXPECT_FALSE(Settled());
  EXPECT_EQ(service.callCount(), 1u);
}

TEST_F(OtaTest, QueuedActionsRunInOrderInTheNextDrain) {
  std::vector<std::string> ran;
  auto mainThread = std::this_thread::get_id();
  ota->Execute([&] { ran.push_back(std::this_thread::get_id() == mainThread ? "a" : "a?"); });
  ota->Execute([&] {
    ran.push_back("b");
    ota->Execute([&] { ran.push_back("b2"); });  // queued during the drain: same frame
  });
  ota->Execute({});  // empty entries are skipped
  // Execute only queues, even when called on the main thread; the actions run in the next step.
  EXPECT_TRUE(ran.empty());
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b2"}));

  // A failing action ends this frame's drain; the rest waits for the next one.
  ran.clear();
  ota->Execute([&] { ran.push_back("c"); });
  ota->Execute([&] { throw std::runtime_error("handler failed"); });
  ota->Execute([&] { ran.push_back("d"); });
  // Has to exist before the step, since the exception is logged there and does not leave the
  // drain.
  engine::LogCapture log;
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"c"}));
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "handler failed"));
  // "c" ran and the throwing action was taken off the queue, which leaves "d" alone. It is neither
  // lost nor held back by a repeat of the failure.
  EXPECT_EQ(ota->queuedActions(), 1u);
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"c", "d"}));

  std::thread::id timerRanOn;
  ota->ExecuteAfter(5, [&] { timerRanOn = std::this_thread::get_id(); });
  // A default thread id matches no running thread, so a changed value means that the action has
  // run.
  ASSERT_TRUE(Pump([&] { return timerRanOn != std::thread::id(); }));
  EXPECT_EQ(timerRanOn, mainThread);
}

TEST_F(OtaTest, PayloadsComeAsBytesOrAnErrorText) {
  PayloadServer https;
  PayloadServer http(false);
  https.Put("/manifest", {"{\"channels\":[]}"});
  https.Put("/broken", {"oops", 500});
  http.Put("/local", {"plain"});
  https.Put("/stalled", {std::string(100, 'x'), 200, Resource::Mode::Stall});
  // Shortens the stall limit before any request starts, so that the stalled download fails
  // quickly.
  Zorlek::WebRequest::Limits::stallSeconds = 1;
  struct Case {
    std::string url;
    std::optional<std::string> bytes;
    std::string error;
  };
  // Plain HTTP works for the loopback server but is refused for another host, and file addresses
  // are refused too. The 500 reply has a body, "oops", yet it must arrive as an error without
  // bytes.
  const Case cases[] = {
      {https.Url("/manifest"), "{\"channels\":[]}", ""},
      {http.Url("/local"), "plain", ""},
      {https.Url("/broken"), std::nullopt, "500"},
      {https.Url("/stalled"), std::nullopt, "Timeout was reached"},
      {"http://192.0.2.1/manifest", std::nullopt, "URL scheme not allowed: http"},
      {"file:///etc/hostname", std::nullopt, "URL scheme not allowed: file"},
      {"", std::nullopt, "invalid URL"},
  };
  for (const auto& c : cases) {
    Zorlek::ReleaseInfo info;
    info.set_payload_url(c.url);
    bool called = false;
    std::optional<std::string> bytes;
    std::string error;
    ota->DownloadPayload(
        info,
        [&](const std::vector<std::uint8_t>* payload, const std::string* e, const Zorlek::ReleaseInfo& r,
            const Zorlek::CMS::OnManifestDownloadCompleteEventHandler& passed) {
          called = true;
          EXPECT_EQ(r.payload_url(), c.url);
          // The manifest handler given to DownloadPayload is handed on to this callback and not
          // called in its place, so only its presence is checked.
          EXPECT_TRUE(static_cast<bool>(passed));
          // Exactly one of the two pointers is set: bytes on success, text on failure.
          EXPECT_NE(payload == nullptr, e == nullptr);
          if (payload) bytes = std::string(payload->begin(), payload->end());
          if (e) error = *e;
        },
        [](const Zorlek::CMS::ManifestResponseObject*) {});
    ASSERT_TRUE(Pump([&] { return called; })) << c.url;
    EXPECT_EQ(bytes, c.bytes) << c.url;
    if (!c.error.empty()) {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.url << ": " << error;
    }
  }
}

}  // namespace
