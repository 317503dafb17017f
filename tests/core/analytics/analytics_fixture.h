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
#include "tests/support/ingest_server.h"

namespace kuvo::testing {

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
