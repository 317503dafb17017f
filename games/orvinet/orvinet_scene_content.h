#pragma once
// The Orvinet game's content: the set-up window with its picker, instructions and loading
// window, the globe marker's dinosaur popup, and the game scene of every paddock (the world
// generator with its trail, terrain, props and eggs, the trail-end dinosaur, the truck with
// its wheels, input and trail keeper, the energy gauge, the game driver and its HUD, start,
// pause and end windows), registered under the addresses the content catalogue gives them.
// The host and the tests register the same content through Register().
#include "platform/engine/object.h"
#include "games/orvinet/orvinet_addresses.h"

namespace ca::zepho {
class GameShortcut;
class Marker;
class OrvinetMarker;
}

namespace ca::zepho::orvinet {

class OrvinetSceneContent {
 public:
  // Registers every template and the game scenes.
  static void Register();
  // The dialog a dinosaur card's shortcut shows before the game's download.
  static constexpr const char* INSTRUCTIONS_DATA = "orvinet/Instructions_Orvinet";
  // The ways into the game: a dinosaur card's shortcut and a globe marker get the game's
  // content label, loading window and set-up window (a card's shortcut its dialog, a mission
  // dinosaur's marker its popup).
  static void WireShortcut(GameShortcut& shortcut);
  static void WireAccess(Marker& access);
  static void WireMarker(OrvinetMarker& marker);
  // The game scene's parts under `root` (what every paddock's scene holds).
  static void BuildGameScene(engine::GameObject& root);
};

}  // namespace ca::zepho::orvinet
