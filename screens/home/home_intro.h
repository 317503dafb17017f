#pragma once
// The home globe's intro. `_shown` is set once per run when the intro has been shown or
// skipped; the menu shell, the home window, the globe markers and the stats cards then go
// straight to their final state.
//
// The intro turns the globe to the dinosaur of the week's country (its first fun-fact
// country), then shows the dinosaur-of-the-week icon and lets the player spin the globe.
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class DinosaurBase;
class RotateWorldAnimation;
class WorldPosition;

class HomeIntro : public engine::Behaviour {
 public:
  static constexpr const char* DEFAULT_FUNFACT_COUNTRY = "Portugal";
  static constexpr const char* Final = "Final";
  static constexpr const char* Intro = "Intro";
  // Where the country table lives among the catalogue's assets.
  static constexpr const char* WORLD_POSITION_ASSET = "catalogue/world_position";

  static bool _shown();
  static void SetShown(bool shown);
  // The country the globe turns to for a dinosaur: its first fun-fact country, else the
  // default one.
  static std::string CountryOf(const DinosaurBase* dino);

  void OnEnable() override;
  void Start() override;
  void Setup(engine::Vector2 longitudeLatitudeDOTW);

  // Home cheats.
  void ResetDOTWAndMOTW();
  void GetNextDOTW();

  // The country table (the catalogue's when none is set).
  WorldPosition* _WorldPos();
  void SetWorldPos(WorldPosition* worldPos);

 private:
  void Run();
  void RemoveMissionMarkers();
  engine::Ref<WorldPosition> _worldPos;
  // The rotation this intro follows and its listener there.
  engine::Ref<RotateWorldAnimation> _introRotation;
  engine::ListenerId _completedListener = 0;
};

}  // namespace ca::zepho
