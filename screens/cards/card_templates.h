#pragma once
// The dinosaur card windows of the current toy lines, one template per series under the
// address its series asset names: Wildmere, Vantelo and Emberfall show a DinoWindowUpdated,
// Orvinet a DinoWindowOrvinet. All sit on the Middleground layer, where the paddock opening
// and the browse arrows expect the card.
//
// Object names inside, for tests and the app host:
//   "Name", "Back", "Next", "Previous", "Scan", "Video", "AR/Lab", "AR/Photo",
//   "Wishlist/Star", "Stars" (where the flying star starts), "DayNight" (with "Moon" and
//   "Sun"), "MovingHand", "Flare", "FunFacts" (opens the fun-facts page);
//   Orvinet only: "Games/Orvinet", "Games/Nurturing", "Games/Trophy", "Games/Badge0".."Badge2".
#include "screens/screen_addresses.h"

namespace ca::zepho::ui {

namespace screens {
inline constexpr ScreenAddress CARD_WILDMERE{"window:Card_Serie_Wildmere", "62aba6d173ca01f4b71aec0075e1c682"};
inline constexpr ScreenAddress CARD_VANTELO{"window:Card_Serie_Vantelo", "e957b7bda0455833fbb8f4710a16f327"};
inline constexpr ScreenAddress CARD_ORVINET{"window:Card_Serie_Orvinet", "0f19d995da4f8800af29ed83fb98f09e"};
inline constexpr ScreenAddress CARD_EMBERFALL{"window:Card_Serie_Emberfall", "1299ae67315e577918f973bf8db203fc"};
inline constexpr ScreenAddress FUN_FACTS{"window:FunFactsUpdated", "4c788b023c7ca49ed4975819b6c6ce68"};
}  // namespace screens

struct CardSprites {
  static constexpr const char* NOT_WISHLISTED = "WishlistStarEmpty";
  static constexpr const char* WISHLISTED = "WishlistStarFull";
  static constexpr const char* MOVING_STAR = "WishlistStarMoving";
};

struct CardTerms {
  // Its translation names the dinosaur through the parameter "DinoName".
  static constexpr const char* TITLE = "Card/Title";
};

// The fun-facts page (on Foreground, over the hidden card), under screens::FUN_FACTS:
//   "Back", "Content/Size", "Content/Unlocked/Diet", "Content/Unlocked/Weight" (the grid of
//   "Weight(Clone)" pictures), "Content/Unlocked/Map" (with a "Dot(Clone)" per country),
//   "Content/Locked" (with "Lock" and the "Scan" button)
struct FunFactsTerms {
  static constexpr const char* TITLE = "FunFacts/Title";
  static constexpr const char* LOCKED = "FunFacts/Locked";
  static constexpr const char* SCAN = "FunFacts/Scan";
};

void RegisterCardTemplates();

}  // namespace ca::zepho::ui
