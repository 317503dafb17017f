/*
 * Holds the game windows and runner prices on one shared instance and answers queries about them.
 * UpdateFromZorlek replaces the whole list from the CMS file once it has been read and parsed;
 * until then the queries use the list in force. Availability compares the stored times, which
 * carry no zone, with local wall-clock time from a clock that can be replaced.
 */
#include "core/weekly/game_list_settings.h"

#include <ctime>
#include <memory>

#include "core/catalogue/asset_fields.h"
#include "core/date_text.h"
#include "core/weekly/cms_json_file.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ca::zepho {
namespace {

std::chrono::sys_seconds DeviceLocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // Adding the zone offset makes the local wall-clock reading look like UTC, so it compares
  // directly with the parsed dates: 12:00 UTC at an offset of 7200 seconds becomes 14:00.
  return std::chrono::sys_seconds{std::chrono::seconds{now + local.tm_gmtoff}};
}

GameListSettings::LocalClock& Clock() {
  static GameListSettings::LocalClock clock;
  return clock;
}

const bool kResets = [] {
  // An engine reset drops a replaced clock, so the device's clock is in use again.
  engine::Engine::onReset().Add([] { Clock() = nullptr; });
  return true;
}();

const nlohmann::json& List(const nlohmann::json& doc, const char* name) {
  static const nlohmann::json none = nlohmann::json::array();
  auto it = doc.find(name);
  if (it == doc.end() || it->is_null()) return none;
  if (!it->is_array()) fields::Fail(name, "not a list");
  return *it;
}

}  // namespace

GameListSettings::AvailableGame GameListSettings::AvailableGame::FromJson(const nlohmann::json& doc) {
  if (!doc.is_object()) throw std::invalid_argument("the game list is not a JSON object");
  // Filled locally and returned whole, so a throw halfway leaves the caller's list untouched.
  AvailableGame games;
  for (const auto& g : List(doc, "_availables")) {
    if (!g.is_object()) fields::Fail("_availables", "an entry is not an object");
    Game game;
    fields::Read(g, "_gameName", game._gameName);
    fields::Read(g, "_startTime", game._startTime);
    fields::Read(g, "_endTime", game._endTime);
    games._availables.push_back(std::move(game));
  }
  for (const auto& r : List(doc, "_runner")) {
    if (!r.is_object()) fields::Fail("_runner", "an entry is not an object");
    runner::ScrollMapData data;
    fields::Read(r, "_cost", data._cost);
    fields::Read(r, "_vumarkID", data._vumarkID);
    fields::Read(r, "_lastDino", data._lastDino);
    games._runner.push_back(std::move(data));
  }
  return games;
}

nlohmann::ordered_json GameListSettings::AvailableGame::ToJson() const {
  nlohmann::ordered_json doc;
  doc["_availables"] = nlohmann::ordered_json::array();
  for (const auto& g : _availables) {
    doc["_availables"].push_back({{"_gameName", g._gameName}, {"_startTime", g._startTime}, {"_endTime", g._endTime}});
  }
  doc["_runner"] = nlohmann::ordered_json::array();
  for (const auto& r : _runner) {
    doc["_runner"].push_back({{"_cost", r._cost}, {"_vumarkID", r._vumarkID}, {"_lastDino", r._lastDino}});
  }
  return doc;
}

void GameListSettings::FromJson(const nlohmann::json& doc) {
  if (auto it = doc.find("_games"); it != doc.end() && !it->is_null()) _games = AvailableGame::FromJson(*it);
}

engine::Routine GameListSettings::UpdateFromZorlek(bool skipCMS) {
  (void)kResets;
  if (skipCMS || !CmsJsonFile::Exists(FILE_NAME)) co_return;
  auto doc = std::make_shared<std::optional<nlohmann::json>>();
  co_await CmsJsonFile::Read(FILE_NAME, doc);
  if (!*doc) co_return;
  try {
    Instance()->_games = AvailableGame::FromJson(**doc);
  } catch (const std::exception&) {
    // A malformed list keeps the one in force.
  }
}

// The reference points into the live list; an update replaces its elements, so do not keep
// references to them across one.
const std::vector<runner::ScrollMapData>& GameListSettings::GetPrice() { return Instance()->_games._runner; }

std::optional<std::int32_t> GameListSettings::GetJoinedPrice(std::int64_t index) {
  if (index < 0) return std::nullopt;
  for (const auto& group : GetPrice()) {
    auto n = static_cast<std::int64_t>(group._cost.size());
    if (index < n) return group._cost[static_cast<size_t>(index)];
    // Makes the index relative to the next group: with groups of 3 and 2 prices, index 4 becomes 1
    // and yields the second price of the second group, while 5 runs past the end.
    index -= n;
  }
  return std::nullopt;
}

bool GameListSettings::IsGameAvailable(const std::string& gameName) {
  for (const auto& game : Instance()->_games._availables) {
    if (game._gameName != gameName) continue;
    auto start = date_text::ParseCmsDate(game._startTime);
    auto end = date_text::ParseCmsDate(game._endTime);
    // The first entry with the name decides; an unreadable date at either end counts as
    // unavailable.
    if (!start || !end) return false;
    auto now = Clock() ? Clock()() : DeviceLocalNow();
    return now >= *start && now <= *end;
  }
  return false;
}

std::string GameListSettings::Log() {
  std::string text = Instance()->_games.ToJson().dump();
  engine::Debug::Log(text);
  return text;
}

// An empty function brings back the device's clock.
void GameListSettings::SetLocalClock(LocalClock clock) { Clock() = std::move(clock); }

}  // namespace ca::zepho
