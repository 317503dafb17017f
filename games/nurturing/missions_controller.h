#pragma once
// The missions of a run: how many the badge asks for, which kinds and in what order (each
// kind once before any kind again; no shard missions at badge None; at most one food mission
// open), at most `_maxAtOnce` open on the body, the one the user taps started, completions
// counted, and after the last regular one the countdown stopped and the final habitat
// mission added.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/catalogue/unlock_records.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho::nurturing {

class GameManager;
class MissionBase;
class VerticesSelector;

// A mission template: its name, its kind, and the builder of a copy.
struct MissionTemplate {
  std::string name;
  std::type_index type = typeid(void);
  std::function<void(engine::GameObject&)> build;
  bool empty() const { return !build; }
};

class MissionsController : public engine::Behaviour {
 public:
  using NurturingBadge = UnlockedOrvinetDino::NurturingBadge;
  static inline const std::string GOOD_ANSWER = "GoodAnswer";

  struct AmountPerBadge {
    NurturingBadge _badge = NurturingBadge::None;
    int _amount = 0;
  };

  // False (logged) when the badge has not exactly one amount, or no mission can be placed.
  bool Init();
  void Update() override;

  MissionBase* CreateMission();
  const MissionTemplate* GetNewMissionPrefab();
  void InMission(bool inMission);
  void Cancel();
  void Complete();
  bool IsHabitatMission() const { return _completed == _total; }

  // Debug entry points of the testers' panel.
  void ForceMission(int index, bool isBasicMission);
  void ForceMissionHabitat();

  engine::Event<>& _onMissionCompleted() { return _completedEvent; }
  int _totalToDo() const { return _total; }
  int _completedCount() const { return _completed; }
  bool _isInMission() const { return _inMission; }
  MissionBase* _currentMission() const;
  std::vector<MissionBase*> _openMissions() const;

  int _maxAtOnce = 3;
  int _layer = 1;
  MissionTemplate _food;
  MissionTemplate _habitat;
  std::vector<MissionTemplate> _basics;
  std::vector<AmountPerBadge> _amountPerBadge;
  bool _debugForceFoodIfAvailable = false;

 private:
  // The tool templates of this badge: at badge None up to the first shard mission.
  std::vector<const MissionTemplate*> Candidates() const;
  MissionBase* Instantiate(const MissionTemplate& mission);
  // Stops the countdown, hides the open missions and adds the habitat mission.
  void StartHabitatMission();

  engine::Event<> _completedEvent;
  int _total = 0;
  int _completed = 0;
  bool _inMission = false;
  NurturingBadge _badge = NurturingBadge::None;
  engine::Ref<GameManager> _game;
  engine::Ref<MissionBase> _current;
  std::vector<engine::Ref<MissionBase>> _currentMissions;
  std::vector<std::type_index> _baseMissionsToDo;
  engine::Ref<VerticesSelector> _verticesSelector;
};

}  // namespace ca::zepho::nurturing
