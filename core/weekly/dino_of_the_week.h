#pragma once
// The dinosaur of the week, chosen by the server date from the "_dOTW" schedule of the CMS
// file "kuvo-dino-of-the-week" (the authored schedule when the file is absent or
// unreadable), with an authored fallback dinosaur. The choice is cached for the run.
#include <cstdint>
#include <string>
#include <vector>

#include "core/weekly/weekly_dino.h"
#include "framework/kit/unique_scriptable_object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class DinosaurBase;

class DinoOfTheWeek : public UniqueScriptableObject<DinoOfTheWeek> {
 public:
  static inline const std::string DATETIME_FORMAT = "dd/MM/yyyy HH:mm:ss";
  static inline const std::string FILE_NAME = "kuvo-dino-of-the-week";

  // The authored fields: "_defaultDOTWVuforiaID" and "_listDOTW".
  void FromJson(const nlohmann::json& doc) override;

  // Start-up: reads the schedule (unless `skipCMS`) and makes the choice.
  static engine::Routine GetDOTW(bool skipCMS);
  static DinosaurBase* Current();
  // A debug step: the next entry of the schedule (after the last comes the first).
  static DinosaurBase* GetNextDinoOfTheWeek();

  std::string _defaultDOTWVuforiaID = "M101";
  std::vector<WeeklyDino> _listDOTW;
  DinosaurBase* _dotw = nullptr;
  std::int32_t _currentIndex = 0;

 private:
  static DinosaurBase* Fallback();
  static DinosaurBase* FindUpdated(const WeeklyDino& entry);
};

}  // namespace ca::zepho
