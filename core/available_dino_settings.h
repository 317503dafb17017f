#pragma once
// Which dinosaurs are released: the CMS file "kuvo-dino-list" releases them in dated
// groups, and the groups become an ordered list of marker-id lists (newest start first)
// that the catalogue uses to show and order dinosaurs. A group whose start lies after the
// server date is kept as an empty list, so a group's index never depends on the date.
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_text.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class AvailableDinoSettings {
 public:
  static inline const std::string DATETIME_FORMAT = "dd/MM/yyyy HH:mm:ss";
  static inline const std::string FILENAME = "kuvo-dino-list";

  struct AvailableDino {
    std::string _vuforiaID;
  };
  struct AvailableDinoList {
    std::string _startDate;
    std::vector<AvailableDino> _dinos;
  };

  // The available groups, newest start date first.
  static inline std::vector<std::vector<std::string>> _availableVuforiaIDs;

  // Start-up: reads the CMS file (waiting, a frame at a time, while a writer holds it) and
  // builds the groups with the server date of that moment. A missing file outside editor
  // runs calls `callback` and reports "Available dinos not exist" through `stepFailed`; an
  // unreadable one gives no groups.
  static engine::Routine GetAvailableDinoListFromfile(bool editorSkipCMS, std::function<void()> callback,
                                                      std::function<void(const std::string&)> stepFailed = {});
  // The position of the first group holding the marker id; INT_MAX when none does.
  static int GetIndex(const std::string& obj);

  // The file's groups; none when the text is not such an array or a start date does not
  // read as DATETIME_FORMAT. JSON null is an empty list.
  static std::optional<std::vector<AvailableDinoList>> ParseDinoList(std::string_view json);
  // Orders the groups (newest first, equal dates in file order) and keeps the ids of those
  // that have started by `serverDate`.
  static std::vector<std::vector<std::string>> BuildGroups(std::vector<AvailableDinoList> lists, UtcTime serverDate);
};

// An authoring aid of the editor; nothing at run time reads it.
class AvailableDinoListCreator : public engine::ScriptableObject {
 public:
  std::vector<std::vector<std::string>> _availableVuforiaIDs;
  void FromJson(const nlohmann::json& doc) override;
};

}  // namespace ca::zepho
