#pragma once
// The analytics facade on the sample catalogue, with an ingest server on 127.0.0.1 that
// stores the uploads it receives (and can be told to fail), and the records the facade
// hands to the SDK, in order. Real time is set by the tests, so every "time_spent" is exact.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/analytics/analytics.h"
#include "core/selection/dino_selection.h"
#include "platform/engine/engine.h"
#include "tests/support/catalogue_fixture.h"

namespace kuvo::testing {

class IngestServer {
 public:
  IngestServer() {
    _server.Post("/ingest", [this](const httplib::Request& req, httplib::Response& res) {
      if (_failNext > 0) {
        --_failNext;
        res.status = 503;
        return;
      }
      std::lock_guard lock(_mutex);
      _bodies.push_back(nlohmann::json::parse(req.body));
      res.status = 200;
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~IngestServer() {
    _server.stop();
    _thread.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/ingest"; }
  std::vector<nlohmann::json> bodies() const {
    std::lock_guard lock(_mutex);
    return _bodies;
  }
  size_t count() const {
    std::lock_guard lock(_mutex);
    return _bodies.size();
  }
  // The event names of one upload, in order.
  static std::vector<std::string> EventNames(const nlohmann::json& body) {
    std::vector<std::string> names;
    for (const auto& r : body["records"]) names.push_back(r["record"]["event_name"].get<std::string>());
    return names;
  }
  std::atomic<int> _failNext{0};

 private:
  mutable std::mutex _mutex;
  std::vector<nlohmann::json> _bodies;
  httplib::Server _server;
  int _port = 0;
  std::thread _thread;
};

class AnalyticsTest : public CatalogueTest {
 protected:
  static constexpr double kStart = 1000.0;

  void SetUp() override {
    CatalogueTest::SetUp();
    ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
    ingest = std::make_unique<IngestServer>();
    Configure();
  }
  void TearDown() override {
    CatalogueTest::TearDown();
    ingest.reset();
  }

  // The SDK posts to the test's server; the records are collected as they are made.
  void Configure() {
    std::string url = ingest->url();
    ca::zepho::Analytics::SetClientConfiguration(
        [url](engine::analytics::ClientSettings& s) { s.endpoint = url; });
    ca::zepho::Analytics::_onEventRecorded().Add(
        [this](const nlohmann::ordered_json& r) { records.push_back(r); });
  }

  // Start-up: the timers start, then step 3 initialises the SDK (which uploads).
  void Initialize() {
    At(kStart);
    ca::zepho::Analytics::StartTime();
    ca::zepho::Analytics::Instance()->Initialize();
  }

  static void At(double seconds) { engine::Time::SetRealtimeSinceStartup(seconds); }

  // Steps frames (without moving real time) until the server holds `uploads` uploads and
  // no upload is running; false after five seconds of wall time.
  bool WaitForUploads(size_t uploads) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      double t = engine::Time::realtimeSinceStartupAsDouble();
      Step();
      At(t);
      auto* client = ca::zepho::Analytics::_Client();
      if (ingest->count() >= uploads && client && !client->uploading() && engine::MainThread::Pending() == 0)
        return ingest->count() == uploads;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // The records made since the last call, as compact texts.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    for (auto& r : records) out.push_back(r.dump());
    records.clear();
    return out;
  }

  std::unique_ptr<IngestServer> ingest;
  std::vector<nlohmann::ordered_json> records;
};

}  // namespace kuvo::testing
