#pragma once
// The home section built in code: the home window under screens::HOME_WINDOW (on
// Middleground: the Home routine clears Foreground after opening it) and the globe the main
// scene's home view carries.
//
// Object names inside, for tests and the app host:
//   HomeWindow: "Logo", "Skip", "ActionRotate/Hint", "Stats" (the cards' group), "Stats/List"
//               (the snapping list) with the cards "Wildmere", "Nurturing", "Orvinet",
//               "Runner", each with its "Count"; "Stats/Next" (the auto-scrolling button)
//   Globe:      "Globe" (the intro) with "GlobeCamera", "Earth" (the turning globe with its
//               collider on EARTH_LAYER), "Earth/DOTWMarker" after the intro's set-up
#include "platform/engine/object.h"

namespace ca::zepho {
class PulseAnimation;
}

namespace ca::zepho::ui {

class HomeTemplates {
 public:
  static constexpr int EARTH_LAYER = 8;
  static constexpr float EARTH_SCALE = 10.f;

  static void Register();
  static void BuildHomeWindow(engine::GameObject& root);
  // The globe under the main scene's home view; gives the globe's root.
  static engine::GameObject* BuildGlobe(engine::GameObject& homeView);
  // A pulsing ring (the globe's markers, the fun-fact map's dots) with its "Glow" and
  // "InnerRing".
  static PulseAnimation* BuildPulse(engine::GameObject& root);
};

}  // namespace ca::zepho::ui
