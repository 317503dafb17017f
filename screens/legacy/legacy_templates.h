#pragma once
// The screens of the older toy lines built in code, under their addresses: the legacy
// collection (the address the current collection opens), the two series' cards (under the
// addresses the series assets name; the first series is the cage line's), their fun-facts
// and duel-statistics pages, the observation window and overlay, and the cage the cage
// line's paddock spawns.
//
// Object names inside, for tests and the app host:
//   CollectionLegacy: "Back", "Filter" (with "All" and "SerieIcon"),
//                     "Content/Section(Clone)" per series (with "SerieIcon", "Grid")
//   cards: "Name", "Back", "Previous", "Next", "SerieImage", "Buttons/FunFacts",
//          "Buttons/Observation", "Buttons/Video", first series "Buttons/Cage",
//          second series "Buttons/Stats"; each button with "Background" and "Icon"
//   FunFactsLegacy: "Back", "Facts/Fact1".."Fact5" (each with "Text", "Icon", "Glow")
//   StatsZandrel: "Back", "Bars/Bar0".."Bar3" (each with "Value")
//   LegacyObservation: "Buttons/Back", "Buttons/Roar"
#include "platform/engine/object.h"
#include "screens/screen_addresses.h"

namespace ca::zepho::ui {

namespace screens {
inline constexpr ScreenAddress CARD_LEGACY_FIRST{"window:Card_Serie_Legacy_First", "dd098feacecdf4f3430fb185193934f0"};
inline constexpr ScreenAddress CARD_LEGACY_SECOND{"window:Card_Serie_Legacy_Second",
                                                  "bdf13f8794eea31c2e84703615027fbc"};
inline constexpr ScreenAddress FUN_FACTS_LEGACY{"window:FunFactsLegacy", "8f08cb8aee3100ea658cc2bf32a5cf38"};
inline constexpr ScreenAddress STATS_ZANDREL{"window:StatsZandrel", "a886dc603d032efa255e0278b8d97775"};
inline constexpr ScreenAddress LEGACY_OBSERVATION{"window:LegacyObservation", "e81c9d3cb1b63c5cbba6bfba5cf34a3a"};
}  // namespace screens

struct LegacyTerms {
  static constexpr const char* ALL = "Legacy/Filter/All";
  static constexpr const char* TITLE = "Legacy/Title";
  static constexpr const char* FUN_FACTS_TITLE = "Legacy/FunFacts/Title";
  static constexpr const char* STATS_TITLE = "Legacy/Stats/Title";
};

class LegacyTemplates {
 public:
  static constexpr const char* OBSERVATION_MATERIAL = "UI/ObservationBackdrop";

  static void Register();
  // The cage line's cage spawner, as the legacy paddock scene carries it.
  static void AddCageInstantiator(engine::GameObject& paddockRoot);
};

}  // namespace ca::zepho::ui
