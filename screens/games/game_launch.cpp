#include "screens/games/game_launch.h"

#include "content/assets_controller.h"
#include "core/analytics/analytics.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::game_launch {

using engine::operator co_await;

void DownloadGame(engine::Behaviour& host, const engine::content::AssetLabelReference& gameLabel,
                  std::function<engine::Routine()> next) {
  ui::MenuHUD::Block();
  auto* controller = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!controller) {
    engine::Debug::LogError("No download controller in the scene for the game '" + gameLabel.labelString() + "'");
    ui::MenuHUD::UnBlock();
    return;
  }
  engine::Ref<engine::Behaviour> self(&host);
  controller->DownloadLabel(
      gameLabel,
      [self, next](const engine::content::AssetLabelReference&) {
        if (auto* me = self.get())
          me->StartCoroutine(next());
        else
          ui::MenuHUD::UnBlock();
      },
      [] { ui::MenuHUD::UnBlock(); }, false);
}

engine::Routine OpenLoading(ui::WindowReference loading) {
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  Analytics::_gameStr = NEW_GAME;
  auto opened = ui::UI::Open(loading, {}, {}, true, false);
  co_await opened;
}

engine::Routine OpenLoadingInLandscape(ui::WindowReference loading) {
  co_await OpenLoading(std::move(loading));
  mobile::DeviceOrientation::Lock(mobile::Orientation::Landscape, false);
}

}  // namespace ca::zepho::game_launch
