/*
 * Turns the weekly schedule's JSON into entry lists, with FromJson handing each known member to
 * ListFromJson. A wrong kind of value throws, so a caller gets either complete data or none.
 */
#include "core/weekly/weekly_dino.h"

#include <stdexcept>

#include "core/catalogue/asset_fields.h"

namespace ca::zepho {

std::vector<WeeklyDino> WeeklyDinoData::ListFromJson(const nlohmann::json& list, const char* name) {
  std::vector<WeeklyDino> out;
  // An explicit null counts as an empty list rather than an error.
  if (list.is_null()) return out;
  if (!list.is_array()) fields::Fail(name, "not a list");
  for (const auto& e : list) {
    if (!e.is_object()) fields::Fail(name, "an entry is not an object");
    WeeklyDino entry;
    fields::Read(e, "_start", entry._start);
    fields::Read(e, "_vuforiaID", entry._vuforiaID);
    out.push_back(std::move(entry));
  }
  return out;
}

WeeklyDinoData WeeklyDinoData::FromJson(const nlohmann::json& doc) {
  // On a non-object, find returns end() for both members, so without this check an array would
  // pass as a valid but empty schedule.
  if (!doc.is_object()) throw std::invalid_argument("the weekly schedule is not a JSON object");
  WeeklyDinoData data;
  if (auto it = doc.find("_dOTW"); it != doc.end()) data._dOTW = ListFromJson(*it, "_dOTW");
  if (auto it = doc.find("_mOTW"); it != doc.end()) data._mOTW = ListFromJson(*it, "_mOTW");
  return data;
}

}  // namespace ca::zepho
