/*
 * Checks that analytics records stay in a file between runs until an upload has succeeded. Clients
 * built from the same settings share one folder, so a second client in a test plays the part of
 * the next run. Upload answers arrive through callbacks while frames are stepped, so a test
 * waiting for one has to keep stepping. A local ingest server records the bodies it accepts or
 * fails on request, and a bare listening socket plays a server that stays silent.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/analytics/events_client.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ingest_server.h"

using namespace engine;
using namespace engine::analytics;
using kuvo::testing::EngineTest;

namespace {

using kuvo::testing::IngestServer;

class EventsClientTest : public EngineTest {
 protected:
  // The folder lies under the test's data folder and is the same on each call, which is what lets
  // a later client find an earlier one's buffer.
  ClientSettings Settings(const std::string& endpoint) {
    ClientSettings s;
    s.appKey = "00000000-0000-0000-0000-000000000000";
    s.defaultDatabase = "vobo_facts_dev";
    s.endpoint = endpoint;
    s.encryptionKey = "testbufkeyx";
    s.folder = dataFolder() / "analytics";
    return s;
  }
  // Steps frames until the upload's answer has arrived.
  bool WaitForAnswer(bool& answered) {
    // Gives up after 300 rounds of at least 5 ms, about 1.5 s of real time, and then returns false
    // so that the caller's ASSERT fails instead of hanging.
    for (int i = 0; i < 300 && !answered; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return answered;
  }
};

TEST(BufferCryptoTest, RoundTripsAndRejectsAWrongKeyOrAChange) {
  std::string plain = R"([{"event_name":"session_start"}])";
  std::string sealed = EncryptBuffer(plain, "abcdefghijk");
  EXPECT_EQ(sealed.find("session_start"), std::string::npos) << "the buffer is not stored in the clear";
  EXPECT_EQ(DecryptBuffer(sealed, "abcdefghijk"), plain);
  // The wrong key differs from the right one in its last character only.
  EXPECT_THROW(DecryptBuffer(sealed, "abcdefghijz"), std::runtime_error);
  std::string changed = sealed;
  // Flips a single bit of the last byte; even that must make decryption throw rather than return
  // altered text.
  changed.back() ^= 1;
  EXPECT_THROW(DecryptBuffer(changed, "abcdefghijk"), std::runtime_error);
  // Input too short to be a sealed buffer has to end in the same exception type.
  EXPECT_THROW(DecryptBuffer("short", "abcdefghijk"), std::runtime_error);
}

// Plain http is accepted for loopback hosts only, and loopback does not excuse another scheme such
// as ftp. The constructor does the refusing, so no client exists for a bad endpoint.
TEST_F(EventsClientTest, EndpointsMustBeHttpsOrLoopback) {
  struct Case {
    const char* endpoint;
    bool accepted;
  } cases[] = {{"https://ingest.example.org/v1", true},
               {"http://127.0.0.1:9/x", true},
               {"http://localhost:9/x", true},
               {"http://ingest.example.org/v1", false},
               {"ftp://127.0.0.1/x", false},
               {"not a url", false}};
  for (auto& c : cases) {
    if (c.accepted) {
      EXPECT_NO_THROW(EventsClient(Settings(c.endpoint))) << c.endpoint;
    } else {
      EXPECT_THROW(EventsClient(Settings(c.endpoint)), std::invalid_argument) << c.endpoint;
    }
  }
}

TEST_F(EventsClientTest, BufferedRecordsSurviveARestartAndTheFirstRunIsRemembered) {
  {
    // The inner scope destroys this client before the next one opens the same folder. No upload is
    // started, so the endpoint is not contacted.
    EventsClient client(Settings("http://127.0.0.1:9/x"));
    EXPECT_TRUE(client.IsFirstRun());
    client.AddRecord("all_events", {{"event_name", "new_install"}}, nullptr, nullptr);
    client.ClearFirstRun();
  }
  EventsClient again(Settings("http://127.0.0.1:9/x"));
  EXPECT_FALSE(again.IsFirstRun());
  ASSERT_EQ(again.bufferedCount(), 1u);
  EXPECT_EQ(again.BufferedRecords()[0]["record"]["event_name"], "new_install");
}

TEST_F(EventsClientTest, ASuccessfulUploadEmptiesTheBufferAndAFailedOneKeepsIt) {
  IngestServer server;
  EventsClient client(Settings(server.url()));
  client.Decorate({true, true, true, true, true, true});
  client.StartSession();
  client.AddRecord("all_events", {{"event_name", "session_start"}}, nullptr, nullptr);

  // Makes the server fail the next request only; the second upload then goes through.
  server._failNext = 1;
  bool answered = false, failed = false;
  // Both callbacks set answered, so the wait ends either way, and failed tells the two outcomes
  // apart.
  client.Upload([&] { answered = true; }, [&](const ClientError&) { answered = failed = true; });
  ASSERT_TRUE(WaitForAnswer(answered));
  EXPECT_TRUE(failed);
  EXPECT_EQ(client.bufferedCount(), 1u);

  // Both flags must be cleared, or the second wait would return at once on the first upload's
  // answer.
  answered = failed = false;
  client.Upload([&] { answered = true; }, [&](const ClientError&) { answered = failed = true; });
  ASSERT_TRUE(WaitForAnswer(answered));
  EXPECT_FALSE(failed);
  EXPECT_EQ(client.bufferedCount(), 0u);
  auto bodies = server.bodies();
  // One body for two uploads: the failed request is not among those the server kept.
  ASSERT_EQ(bodies.size(), 1u);
  auto& body = bodies[0];
  EXPECT_EQ(body["database"], "vobo_facts_dev");
  auto& record = body["records"][0]["record"];
  EXPECT_EQ(body["records"][0]["table"], "all_events");
  EXPECT_EQ(record["event_name"], "session_start");
  // AddRecord was given the event name alone; the client adds these members itself. Their values
  // depend on the machine, so only their presence is checked.
  for (const char* member : {"record_id", "installation_id", "app_version", "device_model", "locale"})
    EXPECT_TRUE(record.contains(member)) << member;
  EXPECT_EQ(server.appKey(), "00000000-0000-0000-0000-000000000000");

  // The emptied buffer is what a restart finds.
  EventsClient again(Settings(server.url()));
  EXPECT_EQ(again.bufferedCount(), 0u);
}

TEST_F(EventsClientTest, AnUnreadableBufferIsSetAsideNotLost) {
  LogCapture log;
  // The file must be in place before the client is built, because the constructor reads the
  // buffer. The log capture starts earlier still, to catch the warning given there.
  files::WriteAllBytesAtomic(dataFolder() / "analytics" / "events.bin", std::string("garbage"));
  EventsClient client(Settings("http://127.0.0.1:9/x"));
  EXPECT_EQ(client.bufferedCount(), 0u);
  EXPECT_TRUE(std::filesystem::exists(dataFolder() / "analytics" / "events.bin.unreadable"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "analytics buffer"));
}

// A server that takes the connection and never answers: the quit must not wait for it.
TEST_F(EventsClientTest, ClosingStopsAnUploadThatHangsAndKeepsItsRecords) {
  // The socket listens but accept is never called. The system completes the connection from the
  // backlog, so the client connects and then waits for an answer.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  // Zero-initialised, so the port is 0 and the system picks a free one; getsockname reads it back
  // for the endpoint.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t len = sizeof addr;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  const std::string endpoint = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/ingest";

  {
    auto settings = Settings(endpoint);
    // Far longer than the test, so the upload cannot end through its own timeout and Close has to
    // stop it.
    settings.timeoutSeconds = 600;
    EventsClient client(settings);
    client.AddRecord("all_events", {{"event_name", "session_end"}}, nullptr, nullptr);
    // Both callbacks may be null; the test asks the client for its state instead.
    client.Upload(nullptr, nullptr);
    EXPECT_TRUE(client.uploading());
    // Allows the upload 20 ms and then abandons it. Its record stays buffered because no success
    // was reported.
    client.Close(std::chrono::milliseconds(20));
    EXPECT_FALSE(client.uploading());
    EXPECT_EQ(client.bufferedCount(), 1u);
  }
  EventsClient again(Settings(endpoint));
  EXPECT_EQ(again.bufferedCount(), 1u) << "the next run sends it";
  ::close(listener);
}

}  // namespace
