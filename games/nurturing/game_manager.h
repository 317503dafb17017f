#pragma once
// The nurturing (care) game's manager and mission controller, as far as the debug cheats
// drive them: ending the game, completing and forcing missions.
#include <cstdint>
#include <string>
#include <vector>

#include "games/game_manager_base.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho::nurturing {

class GameManager : public GameManagerBase<GameManager> {
 public:
  // Ends the game; a win first raises the current dinosaur's nurturing badge one level
  // (none to easy, easy to medium, medium or hard to hard).
  void End(bool win);
};

class MissionsController : public engine::Behaviour {
 public:
  static inline const std::string GOOD_ANSWER = "GoodAnswer";
  static inline const std::string FOOD = "food";
  static inline const std::string HABITAT = "habitat";

  // The missions on the dinosaur's body; a basic mission is "basic<index>".
  std::vector<std::string> _missions;
  // How many missions the controller shows at once.
  int _missionsAtOnce = 1;
  int _completedCount = 0;
  int _totalMissions = 5;
  bool _inMission = false;
  bool _timerOver = false;

  engine::Event<>& _onMissionCompleted() { return _completedEvent; }
  engine::Event<>& _onTimeOver() { return _timeOverEvent; }

  // Completes the current mission: the good-answer sound, the mission removed and counted.
  void Complete();
  // Replaces the missions by copies of the basic mission at `index` (or of the food
  // mission), as many as are shown at once, and leaves the in-mission state.
  void ForceMission(int index, bool isBasicMission);
  // Jumps to the last mission, the habitat.
  void ForceMissionHabitat();

 private:
  engine::Event<> _completedEvent;
  engine::Event<> _timeOverEvent;
};

}  // namespace ca::zepho::nurturing
