/*
 * Opens a theme in three chained steps: the loading window, then the theme data, then the game
 * window with that data as its parameter. Each step starts in the completion callback of the one
 * before. The loading layer is closed on both outcomes, after the game window's open callback or
 * at once when the load fails.
 */
#include "games/soundscape/ss_open_game.h"

#include "framework/mobile/screen_info.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"

namespace ca::zepho {

void SSOpenGame::Start() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick().AddScoped(this, [this] { OnClick(); });
}

void SSOpenGame::OnClick() { OpenRuvUdedozGame(mobile::ScreenInfo::_isTablet() ? _gameTablet : _game); }

void SSOpenGame::OpenRuvUdedozGame(const ui::WindowReference& window) {
  // The callbacks capture copies, not this, so they do not depend on the button still existing
  // when they run.
  SoundScapeReference data = _data;
  ui::WindowReference game = window;
  ui::UI::Open(_loading, {}, [data, game] {
    auto load = engine::content::Addressables::LoadAssetAsync<SoundScapeData>(engine::content::ContentKey(data));
    load.OnCompleted([game](engine::content::AsyncOperationHandle<std::shared_ptr<SoundScapeData>> done) {
      if (done.Status() != engine::content::AsyncOperationStatus::Succeeded || !done.Result()) {
        // The loading window must not stay up over a theme that never comes.
        engine::Debug::LogError("The soundscape theme did not load: " + done.OperationException());
        ui::UI::Close(ui::WindowLayers::Loading);
        return;
      }
      ui::UI::Open(game, std::any(done.Result()), [] { ui::UI::Close(ui::WindowLayers::Loading); });
    });
  });
}

}  // namespace ca::zepho
