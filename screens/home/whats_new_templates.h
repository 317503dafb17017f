#pragma once
// The what's-new chain's popups and update window, under their addresses, and the chain
// itself as the globe of the main scene's home view carries it.
//
// Object names inside, for tests and the app host:
//   NewGameAvailable, NewDinosAvailable, NewVideosAvailable: "Panel/Title", "Panel/Text",
//     "Panel/Go" (to the section), "Panel/Close" (back)
//   UpdateWindow: "Panel/Title", "Panel/Text", "Panel/Go" (the store page)
#include "platform/engine/object.h"
#include "screens/screen_addresses.h"

namespace ca::zepho {
class RotateWorldAnimation;
class WhatsNewPopupLoader;
}  // namespace ca::zepho

namespace ca::zepho::ui {

namespace screens {
inline constexpr ScreenAddress UPDATE_WINDOW{"window:UpdateWindow", "17099c070e581ce4dc6ceee56f2a7783"};
inline constexpr ScreenAddress NEW_GAME_AVAILABLE{"window:NewGameAvailable", "96da54e251e009e14e66856ec5d4a19a"};
inline constexpr ScreenAddress NEW_DINOS_AVAILABLE{"window:NewDinosAvailable", "2dae97002ce4b84872e802d0fac39693"};
inline constexpr ScreenAddress NEW_VIDEOS_AVAILABLE{"window:NewVideosAvailable", "f4776604645a673e930f845aedc8bf61"};
}  // namespace screens

class WhatsNewTemplates {
 public:
  // The game names of the release, a data asset.
  static constexpr const char* AVAILABLE_GAMES_ASSET = "whatsnew/AvailableGames";
  static constexpr const char* STORE_IOS = "https://store.kuvo.invalid/ios/kuvo";
  static constexpr const char* STORE_GOOGLE = "https://store.kuvo.invalid/android/kuvo";
  static constexpr const char* STORE_CHINA = "https://store.kuvo.invalid/cn/kuvo";

  static void Register();
  // The update check and the chain on `holder`, following the intro's `rotation`.
  static WhatsNewPopupLoader* AddChain(engine::GameObject& holder, RotateWorldAnimation* rotation);
};

}  // namespace ca::zepho::ui
