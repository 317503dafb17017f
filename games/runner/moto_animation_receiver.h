#pragma once
// Relays the bike model's animation events to the motorbike.
#include "platform/engine/object.h"

namespace ca::zepho {

namespace runner {
class MotoController;
}

class MotoAnimationReceiver : public engine::Behaviour {
 public:
  void Awake() override;
  void StrafeEnd();
  void SlideEnd();
  void HitEnd() {}

 private:
  engine::Ref<runner::MotoController> _controller;
};

}  // namespace ca::zepho
