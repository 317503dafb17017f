/*
 * Keeps this week's mission dinosaurs in a list on the shared instance and refills that list when
 * it is empty. The schedule comes from the authored asset until a CMS file replaces it; GetMOTW
 * clears the list, loads, then lets Current pick an entry by server date. AddDinos turns ids into
 * catalogue pointers, so nothing resolves until the dinosaur database is filled.
 */
#include "core/weekly/mission_of_the_week.h"

#include <algorithm>
#include <memory>

#include "core/catalogue/asset_fields.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/date_text.h"
#include "core/server_date.h"
#include "core/weekly/cms_json_file.h"
#include "core/weekly/dino_of_the_week.h"

namespace ca::zepho {

void MissionOfTheWeek::FromJson(const nlohmann::json& doc) {
  fields::Read(doc, "_defaultOrvinetVuforiaID", _defaultOrvinetVuforiaID);
  if (auto it = doc.find("_listMOTW"); it != doc.end()) _listMOTW = WeeklyDinoData::ListFromJson(*it, "_listMOTW");
}

void MissionOfTheWeek::AddDinos(const std::vector<std::string>& ids) {
  auto& list = Instance()->_dinosMissionOfTheWeek;
  for (const std::string& id : ids) {
    DinosaurBase* const* d = Lookup(DinosaurDatabase::_allDinos, id);
    if (!d) return;
    list.push_back(dynamic_cast<DinosaurOrvinet*>(*d));
  }
}

engine::Routine MissionOfTheWeek::GetMOTW(bool skipCMS) {
  // Current returns a filled list untouched, so the old picks must go before a new schedule can
  // take effect.
  Instance()->_dinosMissionOfTheWeek.clear();
  if (skipCMS) {
    AddDinos(Instance()->_defaultOrvinetVuforiaID);
  } else if (CmsJsonFile::Exists(DinoOfTheWeek::FILE_NAME)) {
    auto doc = std::make_shared<std::optional<nlohmann::json>>();
    co_await CmsJsonFile::Read(DinoOfTheWeek::FILE_NAME, doc);
    if (*doc) {
      try {
        Instance()->_listMOTW = WeeklyDinoData::FromJson(**doc)._mOTW;
      } catch (const std::exception&) {
        // A malformed schedule keeps the one in force.
      }
    }
  }
  Current();
}

const std::vector<DinosaurOrvinet*>& MissionOfTheWeek::Current() {
  MissionOfTheWeek* self = Instance();
  auto& list = self->_dinosMissionOfTheWeek;
  // An empty catalogue would resolve no id, so the choice is left to a later call.
  if (!list.empty() || DinosaurDatabase::_allDinos.empty()) return list;
  if (!ServerDateFetch::dateKnown()) {
    AddDinos(self->_defaultOrvinetVuforiaID);
    return list;
  }
  // Walks back from the end, which relies on ascending start dates: with starts on the 1st, 8th
  // and 15th and a server date of the 10th, the 15th is skipped and index 1 is taken.
  for (int index = static_cast<int>(self->_listMOTW.size()) - 1; index >= 0; --index) {
    const WeeklyDino& entry = self->_listMOTW[static_cast<size_t>(index)];
    auto start = date_text::ParseCmsDate(entry._start);
    if (!start) break;
    if (*start > ServerDateFetch::_date) continue;
    self->_currentIndex = index;
    AddDinos(entry._vuforiaID);
    break;
  }
  // No entry has started: no mission this week, and no fallback.
  return list;
}

bool MissionOfTheWeek::IsOrvinetDino(const DinosaurBase* dino) {
  // The list can hold nulls, and std::find would match one of them against a null argument.
  if (!dino) return false;
  const auto& list = Instance()->_dinosMissionOfTheWeek;
  return std::find(list.begin(), list.end(), dino) != list.end();
}

void MissionOfTheWeek::GetNextMOTW() {
  MissionOfTheWeek* self = Instance();
  self->_dinosMissionOfTheWeek.clear();
  if (self->_listMOTW.empty()) return;
  int count = static_cast<int>(self->_listMOTW.size());
  // Wraps at the end: with three entries, index 2 moves on to 0.
  self->_currentIndex = (self->_currentIndex + 1) % count;
  if (self->_currentIndex < 0) self->_currentIndex = 0;
  AddDinos(self->_listMOTW[static_cast<size_t>(self->_currentIndex)]._vuforiaID);
}

}  // namespace ca::zepho
