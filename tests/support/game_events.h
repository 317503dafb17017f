#pragma once
// A game's start and end analytics events as "<event> <status> <detail>", where the detail is
// the record's field a game grades its end by ("badge" for the care game, "trophy" for the
// truck game). The events go to an ingest server on 127.0.0.1, which the caller keeps for as
// long as it records.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/analytics/analytics.h"
#include "tests/support/ingest_server.h"

namespace kuvo::testing {

inline std::unique_ptr<IngestServer> RecordGameEvents(std::vector<std::string>& events, std::string detail) {
  auto ingest = std::make_unique<IngestServer>();
  std::string url = ingest->url();
  ca::zepho::Analytics::SetClientConfiguration([url](engine::analytics::ClientSettings& s) { s.endpoint = url; });
  ca::zepho::Analytics::_onEventRecorded().Add([&events, detail](const nlohmann::ordered_json& r) {
    std::string name = r.value("event_name", "");
    if (name != "game_start" && name != "game_end") return;
    events.push_back(name + " " + r.value("status", "") + " " + r.value(detail, ""));
  });
  ca::zepho::Analytics::StartTime();
  ca::zepho::Analytics::Instance()->Initialize();
  return ingest;
}

}  // namespace kuvo::testing
