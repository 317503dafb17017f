#pragma once
// The chain of "what's new" popups on the home screen, as far as the home cheats reach it:
// each cheat makes the next check find something new.
#include "platform/engine/object.h"

namespace ca::zepho {

class WhatsNewPopupLoader : public engine::Behaviour {
 public:
  static constexpr const char* AVAILABLE_GAMES = "AvailableGames";
  static constexpr const char* LAST_VIDEO = "LastVideo";
  static constexpr const char* DINO_COUNT = "DinoCount";

  // Appends "/test" to the known game list.
  void CheatTestGame();
  void CheatTestVideo();
  void CheatTestDinos();
};

}  // namespace ca::zepho
