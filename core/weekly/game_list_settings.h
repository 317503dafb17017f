#pragma once
// The game list from the CMS file "kuvo-game-list": availability windows of the games and
// the runner's cage price lists. The authored list stays in force when the file is absent
// or unreadable.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/kit/unique_scriptable_object.h"
#include "games/runner/scroll_map_data.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class GameListSettings : public UniqueScriptableObject<GameListSettings> {
 public:
  static inline const std::string DATETIME_FORMAT = "dd/MM/yyyy HH:mm:ss";
  static inline const std::string FILE_NAME = "kuvo-game-list";

  struct Game {
    std::string _gameName;
    std::string _startTime;  // "dd/MM/yyyy HH:mm:ss", both ends included
    std::string _endTime;
  };
  struct AvailableGame {
    std::vector<Game> _availables;
    std::vector<runner::ScrollMapData> _runner;

    // Members by field name; throws std::invalid_argument on a member of the wrong kind.
    static AvailableGame FromJson(const nlohmann::json& doc);
    nlohmann::ordered_json ToJson() const;
  };

  // The authored list: "_games".
  void FromJson(const nlohmann::json& doc) override;

  static engine::Routine UpdateFromZorlek(bool skipCMS);
  static const std::vector<runner::ScrollMapData>& GetPrice();
  // The price at `index` of every group's prices joined in order; none outside the list.
  static std::optional<std::int32_t> GetJoinedPrice(std::int64_t index);
  // Whether the device's local clock lies in the game's window; false for an unknown game.
  static bool IsGameAvailable(const std::string& gameName);
  // The list as JSON text (an authoring aid: the text goes to the log).
  static std::string Log();

  // The device's local wall-clock time, as seconds since the epoch (tests replace it).
  using LocalClock = std::function<std::chrono::sys_seconds()>;
  static void SetLocalClock(LocalClock clock);

  AvailableGame _games;
};

}  // namespace ca::zepho
