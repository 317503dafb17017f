/*
 * Opens the instructions dialog for a help topic and, for the runner, starts the game from the
 * dialog. A tap calls the virtual OpenInstructionWindow, which packs the topic's help into
 * Instructions::Options for OpenHelp. The runner's path goes on from the last page's button to
 * DownloadRunner and from there to RunnerRoutine.
 */
#include "screens/help/help_button.h"

#include <any>

#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "screens/cards/card_flow.h"
#include "screens/games/game_launch.h"
#include "screens/menu/menu_hud.h"
#include "screens/windows/instructions.h"

namespace ca::zepho {

using ui::UI;

namespace {

void OpenHelp(const ui::WindowReference* window, Instructions::Options options) {
  if (!window) {
    engine::Debug::LogError("There is no instructions window to show the help in");
    return;
  }
  UI::Open(*window, std::any(std::move(options)));
}

}  // namespace

void HelpButton::Awake() {
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick().AddScoped(this, [this] { OpenInstructionWindow(); });
}

void HelpButton::OpenInstructionWindow() {
  OpenHelp(_landscape ? ui::KuvoUIContent::GetInstructionsWindowLandscape() : ui::KuvoUIContent::GetInstructionsWindow(),
           Instructions::Options(_helpData, {}, {}));
}

void HelpButtonIosAndroid::OpenInstructionWindow() {
  OpenHelp(ui::KuvoUIContent::GetInstructionsWindow(), Instructions::Options(_helpData, {}, {}));
}

void OpenRunnerHelpPage::OpenInstructionWindow() {
  // The callback is tied to the last page by its index, counted from zero: with 4 pages it is 3.
  // Null help data counts as 0 pages.
  const int pages = _helpData ? static_cast<int>(_helpData->_instructions.size()) : 0;
  engine::Ref<OpenRunnerHelpPage> self(this);
  std::vector<Instructions::PageSpecificCallbacks> lastPage;
  lastPage.emplace_back(std::vector<Instructions::Action>{[self] {
                          if (auto* s = self.get()) s->DownloadRunner();
                        }},
                        pages - 1);
  OpenHelp(ui::KuvoUIContent::GetInstructionsWindow(), Instructions::Options(_helpData, std::move(lastPage), {}));
}

void OpenRunnerHelpPage::DownloadRunner() {
  ui::MenuHUD::Block();
  // The download ends later, when this button may be gone, so the lambda works on copies and does
  // not touch the members.
  ui::WindowReference loading = _loading;
  engine::content::AssetReference tuto = _tuto, scrollmap = _scrollmap;
  card_flow::DownloadLabel(
      _label,
      [loading, tuto, scrollmap] {
        // The routine needs a host other than this button; without a menu shell the UI instance
        // takes its place.
        engine::Behaviour* host = UI::GetWindow<ui::MenuHUD>();
        if (!host) host = UI::Instance();
        if (host) host->StartCoroutine(RunnerRoutine(loading, tuto, scrollmap));
      },
      [] { ui::MenuHUD::UnBlock(); });
}

engine::Routine OpenRunnerHelpPage::RunnerRoutine(ui::WindowReference loading, engine::content::AssetReference tuto,
                                                  engine::content::AssetReference scrollmap) {
  // Not a coroutine itself: it passes on the routine that OpenRunner makes.
  return game_launch::OpenRunner(std::move(loading), std::move(tuto), std::move(scrollmap));
}

}  // namespace ca::zepho
