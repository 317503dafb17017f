#include "games/runner/tuto_controller.h"

#include "core/progress/game_progress.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/runner/custom_swipe.h"
#include "games/runner/game_manager.h"
#include "games/runner/pattern_controller.h"
#include "games/runner/timer.h"

namespace ca::zepho::runner {

void TutoController::Init() {
  bool done = GameProgress::_IsRunnerTutorialDone();
  if (GameProgress::_restartTuto()) {
    GameProgress::SetTutoRestart(false);
    done = false;
  }
  PatternController* patterns = _patternController.get();
  if (patterns) patterns->InitPool(done);
  if (!done) {
    _swipeList.clear();
    for (CustomSwipe* s : GetComponentsInChildren<CustomSwipe>(true)) _swipeList.emplace_back(s);
    engine::Ref<PatternController> ref(patterns);
    if (auto* t = _timer.get())
      t->Init([ref] {
        if (auto* p = ref.get()) p->NextTuto();
      });
  } else {
    if (auto* gm = GameManager::_instance()) gm->ChangeState();
    if (auto* t = _timer.get()) t->Init({});
  }
}

bool TutoController::CanSwipe() { return ui::UI::GetWindow(ui::WindowLayers::Popup) == nullptr; }

}  // namespace ca::zepho::runner
