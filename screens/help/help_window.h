#pragma once
// The help menu: its help topics, with a sub-page for the games. Back on the games page goes
// back to the topics; back on the topics returns to the settings page.
#include <string>
#include <vector>

#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class HelpWindow : public ui::Window {
 public:
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }

  // The games topic: flips between the topics and the games page.
  void ShowGameOption();
  bool gameOpen() const { return _gameOpen; }

  std::vector<engine::Ref<engine::GameObject>> _mainBtns;
  std::vector<engine::Ref<engine::GameObject>> _gameBtns;
  ui::WindowReference _settingsWindow;
  std::string helpTitle;
  std::string _gameTitle;
  engine::Ref<engine::ui::Text> _titleText;

 private:
  void ShowPage();
  engine::Routine BackToTopics();

  bool _gameOpen = false;
};

}  // namespace ca::zepho
