#pragma once
// A help topic: its button opens the shared instructions dialog with the topic's help (help
// dialogs carry no action buttons; they close with their close button). The runner's topic
// ends on a page whose button downloads and starts the runner game.
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class Instructions;

class HelpButton : public engine::Behaviour {
 public:
  // Subscribes the topic to its button, through the virtual slot.
  void Awake() override;
  virtual void OpenInstructionWindow();

  bool _landscape = false;
  const Instructions* _helpData = nullptr;
};

// The topics that always use the portrait dialog.
class HelpButtonIosAndroid : public HelpButton {
 public:
  void OpenInstructionWindow() override;
};

class OpenRunnerHelpPage : public HelpButton {
 public:
  void OpenInstructionWindow() override;
  void DownloadRunner();

  ui::WindowReference _loading;
  engine::content::AssetLabelReference _label;
  engine::content::AssetReference _tuto;
  engine::content::AssetReference _scrollmap;

 private:
  // Runs on the menu shell (the scene load replaces whatever lies under the dialog); takes
  // what it needs by value.
  static engine::Routine RunnerRoutine(ui::WindowReference loading, engine::content::AssetReference tuto,
                                       engine::content::AssetReference scrollmap);
};

}  // namespace ca::zepho
