#pragma once
// Watches, once a frame, whether the internet is reachable and tells NetworkStatus when
// the answer flips. A change between carrier data and a local network (both reachable)
// is not a flip. While the app is paused nothing is watched; on resume the watch starts
// again from the state of that moment, so a change that happened during the pause is not
// reported.
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho::mobile {

class NetworkStatusListener : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  bool watching() const { return _routine.IsRunning(); }

 private:
  void StartWatching();
  engine::Routine Watch();
  engine::Coroutine _routine;
};

}  // namespace ca::zepho::mobile
