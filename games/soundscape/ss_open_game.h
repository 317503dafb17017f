#pragma once
// The button of one soundscape theme: behind the loading window it loads the theme's data
// and opens the game window made for the device (phone or tablet) with it.
#include "framework/ui/window_reference.h"
#include "games/soundscape/sound_scape_data.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class SSOpenGame : public engine::Behaviour {
 public:
  void Start() override;
  void OnClick();
  void OpenRuvUdedozGame(const ui::WindowReference& window);

  // Template settings.
  SoundScapeReference _data;
  ui::WindowReference _loading;
  ui::WindowReference _game;
  ui::WindowReference _gameTablet;
};

}  // namespace ca::zepho
