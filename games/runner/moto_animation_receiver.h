#pragma once
// Relays the bike model's animation events to the motorbike.
#include "platform/engine/object.h"
#include "platform/ui/animator.h"

namespace ca::zepho {

namespace runner {
class MotoController;
}

class MotoAnimationReceiver : public engine::Behaviour, public engine::ui::AnimationEventReceiver {
 public:
  void Awake() override;
  // "StrafeEnd", "SlideEnd" and "HitEnd" of the bike model's clips.
  bool OnAnimationEvent(const engine::ui::AnimationEvent& event) override;
  void StrafeEnd();
  void SlideEnd();
  void HitEnd() {}

 private:
  engine::Ref<runner::MotoController> _controller;
};

}  // namespace ca::zepho
