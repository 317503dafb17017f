#pragma once
// The pulse under a globe icon: the glow, then the inner ring, appear one after the other.
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class PulseAnimation : public engine::Behaviour {
 public:
  void Play();

  float _animationDelay = 0.15f;
  engine::Ref<engine::GameObject> _innerRing;
  engine::Ref<engine::GameObject> _glow;

 private:
  engine::Routine PlayRoutine();
};

class PulseAnimationController : public engine::Behaviour {
 public:
  // A copy of the pulse template under `t`, playing; none (reported) when the template
  // carries no pulse.
  PulseAnimation* Init(engine::Transform* t);

  engine::content::PrefabAsset _pulse;
};

}  // namespace ca::zepho
