#pragma once
// The mission of the week: a set of Orvinet dinosaurs that the catalogue treats as unlocked
// when asked with its mission override. Chosen by the server date from the "_mOTW" schedule
// of "kuvo-dino-of-the-week"; with an unknown date, the authored fallback set.
//
// The list may hold empty entries: an id of another kind of dinosaur keeps its place empty.
#include <cstdint>
#include <string>
#include <vector>

#include "core/weekly/weekly_dino.h"
#include "framework/kit/unique_scriptable_object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class DinosaurBase;
class DinosaurOrvinet;

class MissionOfTheWeek : public UniqueScriptableObject<MissionOfTheWeek> {
 public:
  static inline const std::string DATETIME_FORMAT = "dd/MM/yyyy HH:mm:ss";

  // The authored fields: "_defaultOrvinetVuforiaID" and "_listMOTW".
  void FromJson(const nlohmann::json& doc) override;

  static engine::Routine GetMOTW(bool skipCMS);
  static const std::vector<DinosaurOrvinet*>& Current();
  static bool IsOrvinetDino(const DinosaurBase* dino);
  // A debug step: the next entry of the schedule, whatever its date.
  static void GetNextMOTW();

  std::vector<std::string> _defaultOrvinetVuforiaID = {"S101", "M102", "S102"};
  std::vector<WeeklyDino> _listMOTW;
  std::vector<DinosaurOrvinet*> _dinosMissionOfTheWeek;
  std::int32_t _currentIndex = 0;

 private:
  // Adds the catalogue's dinosaur of each id, in order, until an id names none.
  static void AddDinos(const std::vector<std::string>& ids);
};

}  // namespace ca::zepho
