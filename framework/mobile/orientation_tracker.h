#pragma once
// Shows a portrait child in portrait and a landscape child in landscape, following the
// orientation service while enabled. Either child may be left empty.
#include "framework/mobile/orientation.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho::mobile {

class OrientationTracker : public engine::Behaviour {
 public:
  // The two children, as the template sets them.
  void Configure(engine::GameObject* portrait, engine::GameObject* landscape);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(Orientation orientation);
  engine::Ref<engine::GameObject> _portrait;
  engine::Ref<engine::GameObject> _landscape;
  engine::ListenerId _subscription = 0;
};

}  // namespace ca::zepho::mobile
