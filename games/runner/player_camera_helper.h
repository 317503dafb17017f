#pragma once
// The rider camera's helper, as far as the rider and the bike drive it: the tilt of a lane
// change, the crash shake and the slide offset are asked for here.
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class PlayerCameraHelper : public engine::Behaviour {
 public:
  // Roll of a lane change, in degrees.
  float _eulersZ = 5.f;
  // Time into the current lane-change tilt, and the roll it ends at.
  float _strafeTimer = 0;
  float _endTilt = 0;

  void OnCrash() { ++_crashes; }
  void OnSlide() { _sliding = true; }
  void OnSlideEnd() { _sliding = false; }

  int _crashCount() const { return _crashes; }
  bool _slideOffsetOn() const { return _sliding; }

 private:
  int _crashes = 0;
  bool _sliding = false;
};

}  // namespace ca::zepho::runner
