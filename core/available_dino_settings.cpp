/*
 * Turns the CMS file of dated dinosaur lists into groups of ids ordered from newest to oldest
 * start date, which GetIndex then searches. GetAvailableDinoListFromfile drives the path: it waits
 * for a locked file, reads it, has ParseDinoList check it and BuildGroups order it, and stores the
 * result in the shared _availableVuforiaIDs. The server date must be set before that, because it
 * decides which lists have begun.
 */
#include "core/available_dino_settings.h"


#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "backend/cms/cms_files.h"
#include "core/server_date.h"
#include "platform/engine/engine.h"
#include "framework/ui/file_helper.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"

namespace ca::zepho {

namespace fs = std::filesystem;

namespace {

// Each engine reset (a new run in tests) starts without groups.
const bool kResets = [] {
  engine::Engine::onReset().Add([] { AvailableDinoSettings::_availableVuforiaIDs.clear(); });
  return true;
}();

}  // namespace

// Accepts or rejects the text as a whole: one bad date or wrongly typed member gives nullopt, not
// a partial result. A JSON null is valid and means no lists, and a list without "_dinos" is kept
// with no ids.
std::optional<std::vector<AvailableDinoSettings::AvailableDinoList>> AvailableDinoSettings::ParseDinoList(
    std::string_view json) {
  try {
    auto doc = nlohmann::json::parse(json);
    std::vector<AvailableDinoList> lists;
    if (doc.is_null()) return lists;
    if (!doc.is_array()) return std::nullopt;
    for (const auto& entry : doc) {
      if (!entry.is_object()) return std::nullopt;
      AvailableDinoList list;
      auto start = entry.find("_startDate");
      if (start == entry.end() || !start->is_string()) return std::nullopt;
      list._startDate = start->get<std::string>();
      if (!date_text::ParseCmsDate(list._startDate)) return std::nullopt;
      if (auto dinos = entry.find("_dinos"); dinos != entry.end() && !dinos->is_null()) {
        if (!dinos->is_array()) return std::nullopt;
        for (const auto& dino : *dinos) {
          if (!dino.is_object()) return std::nullopt;
          auto id = dino.find("_vuforiaID");
          // An entry without an id names no dinosaur.
          if (id == dino.end() || id->is_null()) continue;
          if (!id->is_string()) return std::nullopt;
          list._dinos.push_back({id->get<std::string>()});
        }
      }
      lists.push_back(std::move(list));
    }
    return lists;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A list that has not begun keeps its place as an empty group. With a server date of 10 March and
// lists starting on 1, 8 and 20 March, the result is an empty group, the ids of 8 March and those
// of 1 March, so an id from 8 March has index 1.
std::vector<std::vector<std::string>> AvailableDinoSettings::BuildGroups(std::vector<AvailableDinoList> lists,
                                                                         UtcTime serverDate) {
  std::vector<std::pair<UtcTime, const AvailableDinoList*>> dated;
  for (const auto& list : lists) {
    auto start = date_text::ParseCmsDate(list._startDate);
    if (!start) return {};
    // Points into the by-value parameter, which must not be resized or reordered while dated is in
    // use; only the pairs are sorted.
    dated.emplace_back(*start, &list);
  }
  // Stable, so lists with the same start date keep their order from the file.
  std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::vector<std::string>> groups;
  for (const auto& [start, list] : dated) {
    std::vector<std::string> ids;
    // A list counts as begun from the very moment of its start date.
    if (serverDate >= start)
      for (const auto& dino : list->_dinos) ids.push_back(dino._vuforiaID);
    groups.push_back(std::move(ids));
  }
  return groups;
}

engine::Routine AvailableDinoSettings::GetAvailableDinoListFromfile(bool editorSkipCMS, std::function<void()> callback,
                                                                    std::function<void(const std::string&)> stepFailed) {
  (void)kResets;
  fs::path path = Zorlek::CMS::CmsFolder() / FILENAME;
  std::vector<AvailableDinoList> lists;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    // Shared with the waiting routine, which reports through it that the lock was not released.
    auto gaveUp = std::make_shared<bool>(false);
    if (FileHelper::IsLockedForReading(path)) co_await FileHelper::WaitWhileLocked(path, gaveUp);
    if (*gaveUp) {
      engine::Debug::LogWarning("The CMS file " + FILENAME + " stayed locked; it is not read");
    } else if (auto text = engine::files::TryReadAllText(path)) {
      if (auto parsed = ParseDinoList(*text)) lists = std::move(*parsed);
    }
  } else if (!editorSkipCMS) {
    if (callback) callback();
    if (stepFailed) stepFailed("Available dinos not exist");
  }
  // Reached on every branch, so a missing, locked, unreadable or rejected file replaces the
  // earlier groups with none.
  _availableVuforiaIDs = BuildGroups(std::move(lists), ServerDateFetch::_date);
}

// A lower index means a newer list, and an id found in several groups gets the newest of them.
// INT_MAX makes unknown ids sort after all known ones.
int AvailableDinoSettings::GetIndex(const std::string& obj) {
  for (size_t i = 0; i < _availableVuforiaIDs.size(); ++i) {
    const auto& group = _availableVuforiaIDs[i];
    if (std::find(group.begin(), group.end(), obj) != group.end()) return static_cast<int>(i);
  }
  return INT_MAX;
}

// A missing or non-array member leaves the current groups untouched. A group that is not an array
// becomes an empty one, so that later groups keep their index: [["a", 5], null, ["b"]] gives "a"
// index 0 and "b" index 2, with the 5 skipped.
void AvailableDinoListCreator::FromJson(const nlohmann::json& doc) {
  auto it = doc.find("_availableVuforiaIDs");
  if (it == doc.end() || !it->is_array()) return;
  _availableVuforiaIDs.clear();
  for (const auto& group : *it) {
    std::vector<std::string> ids;
    if (group.is_array())
      for (const auto& id : group)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    _availableVuforiaIDs.push_back(std::move(ids));
  }
}

}  // namespace ca::zepho
