/*
 * Shows one of two sets of buttons according to _gameOpen. Init and ShowGameOption set the flag
 * and then call ShowPage, which brings the buttons and the title in line with it.
 */
#include "screens/help/help_window.h"

#include "framework/ui/ui.h"
#include "screens/utilities/extensions.h"

namespace ca::zepho {

void HelpWindow::Init(const std::any& /*parameter*/) {
  // The window opens on the topics even if it was left on the games page.
  _gameOpen = false;
  ShowPage();
}

void HelpWindow::ShowGameOption() {
  _gameOpen = !_gameOpen;
  ShowPage();
}

void HelpWindow::ShowPage() {
  for (auto& b : _gameBtns)
    if (auto* o = b.get()) o->SetActive(_gameOpen);
  for (auto& b : _mainBtns)
    if (auto* o = b.get()) o->SetActive(!_gameOpen);
  Extensions::SetTranslatedText(_titleText.get(), _gameOpen ? _gameTitle : helpTitle);
}

ui::WindowHandlePtr HelpWindow::BackButton() {
  if (_gameOpen)
    StartCoroutine(BackToTopics());
  else
    ui::UI::Open(_settingsWindow, {}, {}, true, false);
  return nullptr;
}

engine::Routine HelpWindow::BackToTopics() {
  ShowGameOption();
  co_await engine::NextFrame();
}

}  // namespace ca::zepho
