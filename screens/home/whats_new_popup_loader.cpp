#include "screens/home/whats_new_popup_loader.h"

#include "platform/engine/prefs.h"

namespace ca::zepho {

void WhatsNewPopupLoader::CheatTestGame() {
  engine::PlayerPrefs::SetString(AVAILABLE_GAMES, engine::PlayerPrefs::GetString(AVAILABLE_GAMES) + "/test");
}

void WhatsNewPopupLoader::CheatTestVideo() { engine::PlayerPrefs::SetString(LAST_VIDEO, "DifferentVideo"); }

void WhatsNewPopupLoader::CheatTestDinos() { engine::PlayerPrefs::SetInt(DINO_COUNT, 1); }

}  // namespace ca::zepho
