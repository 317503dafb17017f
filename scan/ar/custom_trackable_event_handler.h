#pragma once
// The ground-plane stage's tracking handler: when tracking is found (or simulated) it
// switches on every renderer and canvas under the stage, inactive objects included, then
// tells its listeners.
#include "platform/ar/anchor_stage.h"

namespace ca::zepho {

class CustomTrackableEventHandler : public engine::ar::TrackingEventHandler {
 public:
  void OnTrackingFound() override;
  // The same handling without tracking (the lab cheat, a scene that places by itself).
  void SimulateTrackingFound() { OnTrackingFound(); }
};

}  // namespace ca::zepho
