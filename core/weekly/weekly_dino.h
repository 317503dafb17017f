#pragma once
// The entries of the weekly schedules ("kuvo-dino-of-the-week"): when an entry takes
// effect, and the marker ids of its dinosaurs.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ca::zepho {

struct WeeklyDino {
  WeeklyDino() = default;
  WeeklyDino(std::string start, const std::vector<std::string>* vuforiaID)
      : _start(std::move(start)), _vuforiaID(vuforiaID ? *vuforiaID : std::vector<std::string>{}) {}

  std::string _start;  // "dd/MM/yyyy HH:mm:ss", universal time
  std::vector<std::string> _vuforiaID;
};

struct WeeklyDinoData {
  WeeklyDinoData() = default;
  WeeklyDinoData(const std::vector<WeeklyDino>* dOTW, const std::vector<WeeklyDino>* mOTW) {
    if (dOTW && mOTW) {
      _dOTW = *dOTW;
      _mOTW = *mOTW;
    }
  }

  std::vector<WeeklyDino> _dOTW;
  std::vector<WeeklyDino> _mOTW;

  // Members by field name; unknown members are ignored, absent ones stay empty. Throws
  // std::invalid_argument on a member of the wrong kind.
  static WeeklyDinoData FromJson(const nlohmann::json& doc);
  // One schedule list (an authored default or a file's).
  static std::vector<WeeklyDino> ListFromJson(const nlohmann::json& list, const char* name);
};

}  // namespace ca::zepho
