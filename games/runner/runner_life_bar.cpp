#include "games/runner/runner_life_bar.h"

namespace ca::zepho {

void RunnerLifeBar::AnimateIn(bool fromGameManager) { _requests.push_back(fromGameManager); }

}  // namespace ca::zepho
