/*
 * Runs the set of open missions on the body. Init reads the total for the dinosaur's badge, fills
 * a bag of mission kinds and creates the first missions; Update turns a tap into a started mission
 * and remembers it as the current one. Complete() and Cancel() act on that current mission, and
 * Complete() decides from the completed and open counts whether to add another regular mission,
 * add the habitat mission or add nothing. Init has to run before the rest, since it sets the game,
 * the total and the bag.
 */
#include "games/nurturing/missions_controller.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/mission_base.h"
#include "games/nurturing/mission_basic.h"
#include "games/nurturing/mission_food.h"
#include "games/nurturing/time_controller.h"
#include "games/nurturing/vertices_selector.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/render/camera_projection.h"
#include "platform/ui/camera.h"
#include "screens/utilities/primary_pointer.h"

namespace ca::zepho::nurturing {

namespace {
bool PointerWentDown() {
  for (const auto& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  // The mouse counts only while no finger is on the screen.
  return engine::Input::touchCount() == 0 && engine::Input::GetMouseButtonDown(0);
}
}  // namespace

bool MissionsController::Init() {
  _game = GameManager::Instance();
  _verticesSelector = engine::GameObject::FindObjectOfType<VerticesSelector>(true);
  _badge = GameManager::StoredBadge(_game ? _game->_dino : nullptr);
  int entries = 0;
  for (const auto& entry : _amountPerBadge) {
    if (entry._badge != _badge) continue;
    ++entries;
    _total = entry._amount;
  }
  // Zero entries would leave no total and two would make it ambiguous, so both stop the setup
  // before a mission is created.
  if (entries != 1) {
    engine::Debug::LogError("The missions need exactly one amount for the dinosaur's badge");
    return false;
  }
  // The bag holds each available kind's type; GetNewMissionPrefab takes one out per draw, so it
  // must be filled before the first CreateMission().
  _baseMissionsToDo.clear();
  for (const MissionTemplate* mission : Candidates()) _baseMissionsToDo.push_back(mission->type);
  if (!_food.empty()) _baseMissionsToDo.push_back(_food.type);
  for (int i = 0; i < _maxAtOnce; ++i) CreateMission();
  // Taps are ignored and the indicators stay off until InMission(false) is called.
  InMission(true);
  return true;
}

std::vector<const MissionTemplate*> MissionsController::Candidates() const {
  std::vector<const MissionTemplate*> out;
  for (const auto& mission : _basics) {
    // Stops at the first shard template instead of skipping it, so templates listed after it are
    // left out too. The order of _basics therefore matters at badge None.
    if (_badge == NurturingBadge::None && mission.type == typeid(ShardController)) break;
    out.push_back(&mission);
  }
  return out;
}

MissionBase* MissionsController::_currentMission() const { return _current.get(); }

std::vector<MissionBase*> MissionsController::_openMissions() const {
  std::vector<MissionBase*> out;
  for (const auto& m : _currentMissions)
    if (auto* mission = m.get()) out.push_back(mission);
  return out;
}

const MissionTemplate* MissionsController::GetNewMissionPrefab() {
  // Once the regular missions are done, the habitat template is the only answer.
  if (_completed >= _total) return &_habitat;
  std::vector<const MissionTemplate*> candidates = Candidates();
  bool foodOpen = false;
  for (auto* mission : _openMissions())
    if (dynamic_cast<MissionFood*>(mission)) foodOpen = true;
  if (!foodOpen && !_food.empty()) {
    if (_debugForceFoodIfAvailable) return &_food;
    candidates.push_back(&_food);
  }
  if (candidates.empty()) return nullptr;
  // With the bag used up, the draw is free and kinds may repeat.
  if (_baseMissionsToDo.empty())
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  size_t drawn = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_baseMissionsToDo.size())));
  std::type_index type = _baseMissionsToDo[drawn];
  // The drawn kind leaves the bag even if no candidate matches it below.
  _baseMissionsToDo.erase(_baseMissionsToDo.begin() + static_cast<long>(drawn));
  for (const MissionTemplate* c : candidates)
    if (c->type == type) return c;
  // A kind with no candidate now (a food mission already open): any candidate.
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

MissionBase* MissionsController::Instantiate(const MissionTemplate& mission) {
  if (mission.empty()) return nullptr;
  engine::GameObject* o = engine::GameObject::Instantiate(mission.name, mission.build, transform());
  auto* base = o ? o->GetComponent<MissionBase>() : nullptr;
  if (!base) {
    engine::Debug::LogError("The mission template " + mission.name + " has no mission");
    if (o) engine::Object::Destroy(o);
    return nullptr;
  }
  // Init must find a place before the mission is listed; a failed copy is destroyed and never
  // counts as open.
  if (!base->Init(this)) {
    engine::Debug::LogError("The mission " + mission.name + " finds no place on the body");
    engine::Object::Destroy(o);
    return nullptr;
  }
  _currentMissions.emplace_back(base);
  return base;
}

MissionBase* MissionsController::CreateMission() {
  const MissionTemplate* mission = GetNewMissionPrefab();
  return mission ? Instantiate(*mission) : nullptr;
}

void MissionsController::InMission(bool inMission) {
  _inMission = inMission;
  // Indicators show only between missions.
  for (auto* mission : _openMissions()) mission->SetIndicator(!inMission);
}

void MissionsController::Update() {
  auto* game = _game.get();
  if (!game || game->_paused || _inMission || !PointerWentDown()) return;
  auto* camera = engine::Camera::main();
  if (!camera) return;
  engine::render::Ray ray = engine::render::ScreenPointToRay(*camera, PrimaryPointer::Position());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, 100.f, _layer)) return;
  // The collider may sit on a child of the mission object, so the search goes up through the
  // parents.
  auto* mission = hit.collider ? hit.collider->GetComponentInParent<MissionBase>() : nullptr;
  if (!mission) return;
  // Set before the start, because Complete() and Cancel() work on _current.
  _current = mission;
  mission->StartMission();
}

void MissionsController::Cancel() {
  if (auto* current = _current.get()) current->EndMission(false);
}

void MissionsController::StartHabitatMission() {
  auto* game = _game.get();
  if (auto* timer = game ? game->GetComponentInChildren<TimeController>(true) : nullptr) timer->TimeOver();
  // Hidden before the habitat mission is created; the other way round, it would be in the open
  // list and be hidden too.
  for (auto* mission : _openMissions()) mission->gameObject()->SetActive(false);
  Instantiate(_habitat);
}

void MissionsController::Complete() {
  MissionBase* current = _current.get();
  if (!current) return;  // the testers' panel may ask with no mission running
  Audio::PlaySound(GOOD_ANSWER);
  // Fetched while the mission is still there; the vertex is needed after EndMission().
  VertexPtr vertex = current->_vertexData();
  // Removed before counting, so the finished mission does not count as open. Empty references are
  // dropped as well.
  _currentMissions.erase(std::remove_if(_currentMissions.begin(), _currentMissions.end(),
                                        [current](const engine::Ref<MissionBase>& m) { return m.get() == current || !m; }),
                         _currentMissions.end());
  ++_completed;
  _completedEvent.Invoke();
  // Refreshed before CreateMission(), so a new mission is placed using the updated vertices.
  if (auto* selector = _verticesSelector.get()) selector->BakeMeshAndRefreshVertices();
  int open = static_cast<int>(_openMissions().size());
  // Completed plus open never needs to exceed the total. With a total of 5 and 3 at once, the
  // first completion gives 1 + 2 = 3 and adds one; the third gives 3 + 2 = 5 and adds none; the
  // fifth reaches the total and brings the habitat mission.
  if (_completed + open < _total && open < _maxAtOnce) {
    CreateMission();
  } else if (_completed == _total) {
    StartHabitatMission();
  }
  current->EndMission(true);
  if (auto* selector = _verticesSelector.get()) selector->CompleteVertex(vertex);
}

void MissionsController::ForceMission(int index, bool isBasicMission) {
  // The index matters only for basic missions; food ignores it.
  if (isBasicMission && (index < 0 || index >= static_cast<int>(_basics.size()))) return;
  for (auto* mission : _openMissions()) engine::Object::Destroy(mission->gameObject());
  // Cleared at once, so the destroyed missions are not listed beside the new ones.
  _currentMissions.clear();
  const MissionTemplate& mission = isBasicMission ? _basics[static_cast<size_t>(index)] : _food;
  for (int i = 0; i < _maxAtOnce; ++i) Instantiate(mission);
  InMission(false);
}

void MissionsController::ForceMissionHabitat() {
  if (_inMission && _current) {
    // One short of the total, because Complete() adds one: with 5 it goes from 4 to 5 and takes
    // the habitat branch.
    _completed = _total - 1;
    Complete();
    return;
  }
  _completed = _total;
  StartHabitatMission();
  InMission(false);
}

}  // namespace ca::zepho::nurturing
