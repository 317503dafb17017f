#pragma once
// The runner's HUD window, as far as the game flow reaches it: its life bar.
#include "framework/ui/window.h"
#include "games/runner/runner_life_bar.h"

namespace ca::zepho::runner {

class HUD : public ui::Window {
 public:
  engine::Ref<RunnerLifeBar> _lifeBar;

  void Awake() override;
  void AnimateLifeBar(bool fromGameManager);
};

}  // namespace ca::zepho::runner
