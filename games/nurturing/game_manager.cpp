#include "games/nurturing/game_manager.h"

#include "core/audio/audio.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"

namespace ca::zepho::nurturing {

void GameManager::End(bool win) {
  MarkEnded(win);
  if (!win) return;
  auto* dino = dynamic_cast<DinosaurOrvinet*>(DinoSelection::_current());
  if (!dino) return;
  using Badge = UnlockedOrvinetDino::NurturingBadge;
  Badge badge = DinosaurDatabase::GetNurturingBadge(dino);
  Badge next = badge == Badge::None ? Badge::Easy : badge == Badge::Easy ? Badge::Medium : Badge::Hard;
  DinosaurDatabase::SetNurturingBadge(dino, next);
}

void MissionsController::Complete() {
  Audio::PlaySound(GOOD_ANSWER);
  if (!_missions.empty()) _missions.erase(_missions.begin());
  ++_completedCount;
  _completedEvent.Invoke();
}

void MissionsController::ForceMission(int index, bool isBasicMission) {
  _missions.clear();
  for (int i = 0; i < _missionsAtOnce; ++i) _missions.push_back(isBasicMission ? "basic" + std::to_string(index) : FOOD);
  _inMission = false;
}

void MissionsController::ForceMissionHabitat() {
  if (_inMission) {
    _completedCount = _totalMissions - 1;
    Complete();
    return;
  }
  _completedCount = _totalMissions;
  _missions.clear();
  _timerOver = true;
  _timeOverEvent.Invoke();
  _missions.push_back(HABITAT);
  _inMission = false;
}

}  // namespace ca::zepho::nurturing
