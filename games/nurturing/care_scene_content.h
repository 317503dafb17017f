#pragma once
// The care game's content: the set-up window and its picker, the start window, HUD, end and
// pause popups, the three option windows, the mission templates and the care scene itself,
// registered under the addresses the content catalogue gives them; and the body of the
// sample Orvinet models (a skinned mesh with authored vertex colours). The host and the tests
// register the same content through Register(). GUIDs are the MD5 of the address.
#include <memory>

#include "platform/engine/object.h"
#include "platform/world/mesh.h"
#include "screens/screen_addresses.h"

namespace ca::zepho {
class GameShortcut;
class Marker;
}

namespace ca::zepho::nurturing {

namespace addresses {
inline constexpr ui::ScreenAddress SETUP{"window:SetupNurturing", "402052245ead16e2c7bfa8f11cfdee71"};
inline constexpr ui::ScreenAddress PICKER{"window:NurturingDinoSelection", "42543e251f9dd609a8d00e114695e0fa"};
inline constexpr ui::ScreenAddress INSTRUCTIONS{"window:NurturingInstructions", "3cd77d98f701baff49b7714b3930e3fb"};
inline constexpr ui::ScreenAddress LOADING{"window:NurturingLoading", "9aec08c449e139ea3c2456f31b708c42"};
// The scan window the picker's "Scan" button opens.
inline constexpr ui::ScreenAddress SCAN{"window:NurturingScan", "747a4dd069a207b6874d4487aaffbea3"};
inline constexpr ui::ScreenAddress BASIC_WINDOW{"window:NurturingBasicWindow", "419972d723bb8839c13c9b90249db784"};
inline constexpr ui::ScreenAddress FOOD_WINDOW{"window:NurturingFoodWindow", "ad5783425af4e1f2ff13e14d33a4acce"};
inline constexpr ui::ScreenAddress HABITAT_WINDOW{"window:NurturingHabitatWindow", "d67ad00af8d8b1901d0a7df7d46e5500"};
inline constexpr ui::ScreenAddress CARE_SCENE{"nurturing:CareRoom", "eb1eaee88677d24966537f82380fdd4a"};
// The game's content label.
inline constexpr const char* LABEL = "game-nurturing";
}  // namespace addresses

class CareSceneContent {
 public:
  // Registers every template and the care scene.
  static void Register();
  // The sample body: a box 2 wide, 1 high and 4 long on two bones (the rear half on the
  // second), flanks painted body red, the head point green at (0, 1, 2) and the habitat
  // point blue at (0, 0.5, -2).
  static std::shared_ptr<engine::Mesh> SampleBody();
  // Gives a sample model's skinned body that mesh and its two bones.
  static void DressSampleBody(engine::GameObject& modelRoot);
  // The dialog the ways into the game show before the download (a data asset).
  static constexpr const char* INSTRUCTIONS_DATA = "nurturing/Instructions_Nurturing";
  // The ways into the game: a dinosaur card's shortcut and the globe's access marker get
  // the game's instructions, content label, loading window and set-up window.
  static void WireShortcut(GameShortcut& shortcut);
  static void WireAccess(Marker& access);
};

}  // namespace ca::zepho::nurturing
