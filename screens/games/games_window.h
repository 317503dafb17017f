#pragma once
// The games tab: the section window of the menu shell's Games button, one entry per
// mini-game. Each entry downloads the game's content with the shell blocked, shows the
// game's loading window and then opens the game's set-up window (the nurturing and Orvinet
// games in landscape, the soundscape game) or loads the runner's scene itself: its
// tutorial run until the tutorial is done, its cage map afterwards. A declined or failed
// download leaves the tab open and the shell usable.
#include <functional>

#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/routine.h"

namespace ca::zepho::ui {

class GamesWindow : public Window {
 public:
  struct OpenGameData {
    engine::content::AssetLabelReference _Labelabel;
    WindowReference _loading;
    WindowReference _setup;
  };

  void PlayRunner();
  void Nurturing();
  void Orvinet();
  void PlaySoundScape();

  OpenGameData _runner;
  OpenGameData _nurturing;
  OpenGameData _orvinet;
  OpenGameData _soundScape;
  engine::content::AssetReference _runnerTuto;
  engine::content::AssetReference _runnerScrollmap;

 private:
  void DownloadGame(const engine::content::AssetLabelReference& gameLabel, std::function<engine::Routine()> next);
  engine::Routine GameRoutineLandScape(WindowReference loading, WindowReference setup);
  engine::Routine OpenRunner(WindowReference loading);
  engine::Routine SoundscapeRoutine();
};

}  // namespace ca::zepho::ui

namespace ca::zepho::ui {
// The tab's template, under screens::GAMES_WINDOW: one button per game ("Runner",
// "Nurturing", "Orvinet", "SoundScape"), each wired to the game's content.
void RegisterGamesWindowTemplate();
}  // namespace ca::zepho::ui
