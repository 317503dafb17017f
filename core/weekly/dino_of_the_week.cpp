/*
 * Picks one dinosaur from a dated schedule and caches it in _dotw on the shared instance. GetDOTW
 * clears the cache, may replace the schedule from the CMS file and then calls Current, which
 * searches the schedule and otherwise takes the default. The catalogue must be filled, and the
 * server date known, before that call for a scheduled entry to be chosen.
 */
#include "core/weekly/dino_of_the_week.h"

#include <memory>

#include "core/catalogue/asset_fields.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/date_text.h"
#include "core/server_date.h"
#include "core/weekly/cms_json_file.h"

namespace ca::zepho {

void DinoOfTheWeek::FromJson(const nlohmann::json& doc) {
  fields::Read(doc, "_defaultDOTWVuforiaID", _defaultDOTWVuforiaID);
  if (auto it = doc.find("_listDOTW"); it != doc.end()) _listDOTW = WeeklyDinoData::ListFromJson(*it, "_listDOTW");
}

DinosaurBase* DinoOfTheWeek::Fallback() {
  // Searches _allDinos, while scheduled entries are looked up in _allUpdatedDinos; an unknown id
  // gives null.
  DinosaurBase* const* d = Lookup(DinosaurDatabase::_allDinos, Instance()->_defaultDOTWVuforiaID);
  return d ? *d : nullptr;
}

// Only the first id of an entry counts, looked up among the current lines' dinosaurs.
DinosaurBase* DinoOfTheWeek::FindUpdated(const WeeklyDino& entry) {
  if (entry._vuforiaID.empty()) return nullptr;
  for (DinosaurBase* d : DinosaurDatabase::_allUpdatedDinos) {
    if (d->GetVuforiaID() == entry._vuforiaID.front()) return d;
  }
  return nullptr;
}

engine::Routine DinoOfTheWeek::GetDOTW(bool skipCMS) {
  DinoOfTheWeek* self = Instance();
  self->_dotw = nullptr;
  if (skipCMS) {
    self->_dotw = Fallback();
  } else if (CmsJsonFile::Exists(FILE_NAME)) {
    auto doc = std::make_shared<std::optional<nlohmann::json>>();
    co_await CmsJsonFile::Read(FILE_NAME, doc);
    if (*doc) {
      try {
        Instance()->_listDOTW = WeeklyDinoData::FromJson(**doc)._dOTW;
      } catch (const std::exception&) {
        // A malformed schedule keeps the one in force.
      }
    }
  }
  Current();
}

DinosaurBase* DinoOfTheWeek::Current() {
  DinoOfTheWeek* self = Instance();
  if (self->_dotw) return self->_dotw;
  // Nothing is cached while the catalogue is empty, so a later call can still choose.
  if (DinosaurDatabase::_allDinos.empty()) return nullptr;
  if (ServerDateFetch::dateKnown()) {
    // The last suitable entry in file order wins, not the latest start.
    for (int index = static_cast<int>(self->_listDOTW.size()) - 1; index >= 0; --index) {
      const WeeklyDino& entry = self->_listDOTW[static_cast<size_t>(index)];
      auto start = date_text::ParseCmsDate(entry._start);
      if (!start || entry._vuforiaID.empty()) break;
      // With starts on 1, 8 and 15 June and a server date of 10 June, the third entry is skipped
      // and the second is tried.
      if (*start > ServerDateFetch::_date) continue;
      if (DinosaurBase* d = FindUpdated(entry)) {
        self->_currentIndex = index;
        self->_dotw = d;
        return d;
      }
    }
  }
  self->_dotw = Fallback();
  return self->_dotw;
}

DinosaurBase* DinoOfTheWeek::GetNextDinoOfTheWeek() {
  DinoOfTheWeek* self = Instance();
  if (self->_listDOTW.empty()) return Fallback();
  int count = static_cast<int>(self->_listDOTW.size());
  // With three entries, index 2 wraps to 0. The index moves even when the entry's dinosaur is not
  // found, so the next call tries the one after it.
  self->_currentIndex = (self->_currentIndex + 1) % count;
  if (self->_currentIndex < 0) self->_currentIndex = 0;
  if (DinosaurBase* d = FindUpdated(self->_listDOTW[static_cast<size_t>(self->_currentIndex)])) {
    self->_dotw = d;
    return d;
  }
  return Fallback();
}

}  // namespace ca::zepho
