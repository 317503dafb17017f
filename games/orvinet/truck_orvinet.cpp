/*
 * Follows the truck along the trail and brings it back when it strays. Every 12th frame Update
 * looks up the nearest trail point, and _nearest and _dist from that search feed the direction and
 * distance checks until the next one. Trouble of any kind adds to the same _outside timer, which
 * leads to CenterTruck once it passes the limit. Initialize has to supply the trail first, since
 * Update does nothing without it.
 */
#include "games/orvinet/truck_orvinet.h"

#include <algorithm>
#include <cmath>

#include "games/orvinet/obstacle_remover.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/wheel_vehicle_simplified.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"
#include "platform/physics/rigidbody.h"

namespace ca::zepho::orvinet {

using engine::Vector3;

namespace {
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

void TruckOrvinet::Initialize(const std::vector<Vector3>& positions, int mainPathLastIndex) {
  _trail = positions;
  _mainLast = mainPathLastIndex;
  if (_trail.empty()) return;
  _endPosition = _trail[static_cast<size_t>(std::clamp(mainPathLastIndex, 0, static_cast<int>(_trail.size()) - 1))];
  _initialized = true;
  transform()->SetPosition(FindNearestPosition());
  _dist = 0;
}

// The search starts at index 1, so the chosen point has a predecessor from which the trail's local
// direction can be taken. With fewer than two points, or no truck, the marker stays put and
// _nearest and _dist keep their values.
Vector3 TruckOrvinet::FindNearestPosition() {
  auto* truck = _truck.get();
  if (_trail.size() < 2 || !truck) return transform()->position();
  Vector3 at = truck->transform()->position();
  float best = INFINITY;
  int index = 1;
  for (size_t i = 1; i < _trail.size(); ++i) {
    float d = (_trail[i] - at).sqrMagnitude();
    if (d < best) best = d, index = static_cast<int>(i);
  }
  _nearest = index;
  _dist = std::sqrt(best);
  return _trail[static_cast<size_t>(index)];
}

bool TruckOrvinet::CheckWrongDirection() const {
  auto* truck = _truck.get();
  if (!truck || _nearest < 1 || static_cast<size_t>(_nearest) >= _trail.size()) return false;
  Vector3 local = Flat(_trail[static_cast<size_t>(_nearest)] - _trail[static_cast<size_t>(_nearest) - 1]).normalized();
  Vector3 toEnd = (_endPosition - transform()->position()).normalized();
  // Blends the direction to the trail's end with that of the local segment, so a bend leading away
  // from the end does not alone decide what counts as wrong.
  Vector3 desired = toEnd * _startToEndWeight + local * _closestPathWeight;
  Vector3 facing = Flat(truck->transform()->forward());
  // A zero vector has no angle to compare, so the truck is not reported as facing the wrong way.
  if (desired.magnitude() * facing.magnitude() < 1e-15f) return false;
  return Vector3::Angle(desired, facing) > _maxAngleWrongDirection;
}

void TruckOrvinet::Update() {
  auto* manager = GameManager::Instance();
  if (!_initialized) return;
  if (manager && !manager->_paused) {
    if (engine::Time::frameCount() % FRAME_UPDATE_RATE == 0) transform()->SetPosition(FindNearestPosition());
    const float dt = engine::Time::deltaTime();
    bool warned = true;
    if (CheckWrongDirection()) {
      _outside += dt;
      SetWarning(0, true, false);
    } else if (_dist > _maxDistance && _nearest >= 1) {
      _outside += dt;
      Vector3 p = _trail[static_cast<size_t>(_nearest) - 1];
      Vector3 m = transform()->position();
      Vector3 v = (m - (_truck ? _truck->transform()->position() : m)).normalized();
      // The sign of a cross product on the ground plane. With the marker at the origin, the
      // previous point at z -1 and the truck at x -3, v is (1, 0, 0) and side is 1: the truck is
      // left of the trail.
      float side = (p.x - m.x) * v.z - (p.z - m.z) * v.x;
      SetWarning(side, false, false);
    } else if (_truck && _truck->Velocity() >= _minVelocity) {
      _outside = 0;
      SetWarning(0, false, false);
      UpdateCountdown(false, 0);
      warned = false;
    } else {
      _outside += dt;
      // A slow truck gets one second of grace, so a short stop shows no warning.
      if (_outside > 1) {
        SetWarning(0, false, true);
      } else {
        warned = false;
      }
    }
    if (warned) {
      UpdateCountdown(true, std::nearbyint(_outside));
      if (_outside > _timeBeforeReset) CenterTruck();
    }
  }
  // Wiping the state outside a run keeps time spent waiting for the start from counting towards a
  // reset.
  if (!manager || !manager->_playing) ResetWarnings();
}

void TruckOrvinet::SetWarning(float side, bool uturn, bool stuck) {
  _side = side > 0 ? 1 : (side < 0 ? -1 : 0);
  _offRoad = side != 0;
  // Being stuck shows the same sign as facing the wrong way, and leaving the trail sideways takes
  // precedence over both.
  _uturn = (uturn || stuck) && !_offRoad;
}

void TruckOrvinet::UpdateCountdown(bool active, float seconds) {
  _countdown = active;
  _countdownSeconds = seconds;
}

std::string TruckOrvinet::_countdownText() const {
  if (!_countdown) return "";
  // The seconds arrive already rounded: 2.4 outside becomes 2, and with a limit of 5 the text is
  // "3".
  float shown = std::clamp(_timeBeforeReset - _countdownSeconds, 0.f, _timeBeforeReset);
  if (shown == std::floor(shown)) return std::to_string(static_cast<int>(shown));
  return std::to_string(shown);
}

void TruckOrvinet::ResetWarnings() {
  _outside = 0;
  UpdateCountdown(false, 0);
  SetWarning(0, false, false);
  _dist = 0;
}

float TruckOrvinet::FindTrackHeight(Vector3 position, Vector3& resetPos) const {
  resetPos = position;
  // The 0.5 equals the height at which VehiclePath sets its points above the ground, so with the
  // default _respawnHeight a point at 3.5 gives 3.2.
  resetPos.y = position.y - 0.5f + _respawnHeight;
  return resetPos.y;
}

void TruckOrvinet::CenterTruck() {
  UpdateCountdown(false, 0);
  SetWarning(0, false, false);
  _outside = 0;
  if (auto* manager = GameManager::Instance()) manager->SetPause(true, false, false);
  int index = _nearest;
  // Keeps a reset on the main path at least _positionsToRemove points short of its end: with
  // _mainLast 100, index 95 becomes 90 while 25 stays. Branch points have higher indices and are
  // left alone.
  if (index <= _mainLast) index = std::min(index, _mainLast - _positionsToRemove);
  index = std::clamp(index, 1, static_cast<int>(_trail.size()) - 1);
  Vector3 at;
  FindTrackHeight(_trail[static_cast<size_t>(index)], at);
  Vector3 facing = _trail[static_cast<size_t>(_nearest)] - _trail[static_cast<size_t>(_nearest) - 1];
  if (auto* truck = _truck.get()) truck->ResetTruck(at, facing);
  transform()->SetPosition(FindNearestPosition());
  StartCoroutine(CenterOverAfter(_timeBeforeUnpausing));
}

engine::Routine TruckOrvinet::CenterOverAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  CenterOver();
}

void TruckOrvinet::CenterOver() {
  // Does not override, so a pause the player asked for in the meantime stays.
  if (auto* manager = GameManager::Instance()) manager->SetPause(false, false, false);
}

void TruckOrvinet::PlaceTruck(int index) {
  auto* truck = _truck.get();
  if (!truck || _trail.size() < 2) return;
  // Stops at the last point but one, because the facing is taken from the point after it.
  index = std::clamp(index, 0, static_cast<int>(_trail.size()) - 2);
  truck->gameObject()->SetActive(true);
  Vector3 at;
  FindTrackHeight(_trail[static_cast<size_t>(index)], at);
  truck->ResetTruck(at, _trail[static_cast<size_t>(index) + 1] - _trail[static_cast<size_t>(index)]);
  ResetWarnings();
  if (auto* remover = GetComponentInParent<ObstacleRemover>()) remover->RemoveObstacle(transform(), _truckRadius);
}

void TruckOrvinet::ToggleTruckPhysics(bool enabled) {
  if (auto* truck = _truck.get())
    if (auto* body = truck->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(!enabled);
}

}  // namespace ca::zepho::orvinet
