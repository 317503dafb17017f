#include "games/runner/hud.h"

namespace ca::zepho::runner {

void HUD::Awake() {
  ui::Window::Awake();
  if (!_lifeBar) _lifeBar = GetComponentInChildren<RunnerLifeBar>(true);
}

void HUD::AnimateLifeBar(bool fromGameManager) {
  if (auto* bar = _lifeBar.get()) bar->AnimateIn(fromGameManager);
}

}  // namespace ca::zepho::runner
