#pragma once
// The runner HUD's life bar, as far as the game flow drives it: it is shown by animating in,
// either at once or, from the game manager at the end of the tutorial, once the rampage that
// may be running has ended.
#include <vector>

#include "platform/engine/object.h"

namespace ca::zepho {

class RunnerLifeBar : public engine::Behaviour {
 public:
  void AnimateIn(bool fromGameManager);

  // Each request to animate in, with whether it came from the game manager.
  const std::vector<bool>& _animateInRequests() const { return _requests; }

 private:
  std::vector<bool> _requests;
};

}  // namespace ca::zepho
