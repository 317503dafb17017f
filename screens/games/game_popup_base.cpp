#include "screens/games/game_popup_base.h"

#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "platform/engine/application.h"
#include "screens/games/game_windows.h"

namespace ca::zepho {

using engine::operator co_await;

void GamePopupBase::Start() {
  if (auto* icon = _dinoIcon.get()) icon->Init(DinoSelection::_current(), {});
}

void GamePopupBase::Replay() {
  if (_clicked) return;
  _clicked = true;
  StartCoroutine(LoadRoutine(ReplayRoutine()));
}

engine::Routine GamePopupBase::LoadRoutine(engine::Routine next) {
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  auto loading = ui::UI::Open(_loading, {}, {}, true, false);
  co_await loading;
  co_await next;
}

engine::Routine GamePopupBase::ReplayRoutine() {
  auto scene = GameWindows::LoadScene(_gameScene);
  // Polled rather than awaited: the waiting predicate an awaited handle makes is a
  // temporary of the suspension, whose lifetime the compiler mishandles.
  while (scene.keepWaiting()) co_await engine::NextFrame();
  ui::UI::CloseInstant(this);
}

void GamePopupBase::QuitGame() {
  if (_clicked) return;
  _clicked = true;
  GameWindows::BackToMenu(this, _loading, _mainSceneRef);
}

}  // namespace ca::zepho
