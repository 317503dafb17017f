#pragma once
// The trail keeper: it finds the trail point nearest the truck (every 12th frame), tells when
// the truck faces the wrong way, leaves the trail sideways or is stuck, counts the trouble
// time down and after 5 seconds of it puts the truck back on the trail with a silent pause of
// 2 seconds. It also places the truck at the start of every run. Its own transform is a
// marker kept on the nearest trail point. The warning is kept as state (side, U-turn, stuck,
// countdown) for the warning window to show.
#include <string>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho::orvinet {

class WheelVehicleSimplified;

class TruckOrvinet : public engine::Behaviour {
 public:
  static constexpr int FRAME_UPDATE_RATE = 12;
  engine::Ref<WheelVehicleSimplified> _truck;
  float _timeBeforeReset = 5;
  float _maxDistance = 2.5f;
  float _timeBeforeUnpausing = 2;
  int _positionsToRemove = 10;
  float _respawnHeight = 0.2f;
  float _maxAngleWrongDirection = 90;
  float _startToEndWeight = 1;
  float _closestPathWeight = 1;
  float _minVelocity = 1;
  float _truckRadius = 1.5f;  // cleared of obstacles around a placed truck
  float _MaxDistance() const { return _maxDistance; }

  // The dropped trail points of every path (the main path first) and the index of the main
  // path's last point, where the branches begin.
  void Initialize(const std::vector<engine::Vector3>& positions, int mainPathLastIndex);
  const std::vector<engine::Vector3>& _positions() const { return _trail; }
  int _mainPathLastIndex() const { return _mainLast; }

  void PlaceTruck(int index);
  void ToggleTruckPhysics(bool enabled);
  engine::Vector3 FindNearestPosition();
  bool CheckWrongDirection() const;
  void CenterTruck();
  void CenterOver();
  void ResetWarnings();
  float FindTrackHeight(engine::Vector3 position, engine::Vector3& resetPos) const;

  // The warning shown: side > 0 the truck is left of the trail (the arrow points right),
  // < 0 right of it; the U-turn sign; whether the countdown runs and the number it shows.
  int _warningSide() const { return _side; }
  bool _warningUturn() const { return _uturn; }
  bool _countdownActive() const { return _countdown; }
  std::string _countdownText() const;
  float _timeOutside() const { return _outside; }
  int _nearestIndex() const { return _nearest; }
  float _distance() const { return _dist; }

  void Update() override;

 private:
  void SetWarning(float side, bool uturn, bool stuck);
  void UpdateCountdown(bool active, float seconds);
  engine::Routine CenterOverAfter(float seconds);
  std::vector<engine::Vector3> _trail;
  int _mainLast = -1;
  engine::Vector3 _endPosition;
  bool _initialized = false;
  float _outside = 0;
  int _nearest = 1;
  float _dist = 0;
  int _side = 0;
  bool _uturn = false;
  bool _offRoad = false;
  bool _countdown = false;
  float _countdownSeconds = 0;
};

}  // namespace ca::zepho::orvinet
