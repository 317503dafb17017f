#pragma once
// The game markers on the globe: the nurturing and runner accesses, then one marker per
// mission-of-the-week dinosaur, each at a country of the globe-position table. The first
// time in a run they appear one per second after the intro; later all at once.
#include <vector>

#include "platform/content/addressables.h"
#include "platform/engine/routine.h"
#include "screens/home/home_marker.h"
#include "screens/home/marker.h"

namespace ca::zepho {

class WorldPosition;

class OrvinetManager : public HomeMarker {
 public:
  static constexpr float REVEAL_INTERVAL = 1.f;

  void Init();
  void ShowMarkers();
  void ResetMOTW();
  void MarkerClicked() { _clicked = true; }

  const std::vector<engine::Ref<Marker>>& markers() const { return _orvinetMarkers; }

  engine::content::PrefabAsset _orvinet;
  engine::content::PrefabAsset _nurturingAcces;
  engine::content::PrefabAsset _runnerAcces;
  engine::Ref<WorldPosition> _countryList;
  bool _clicked = false;

 private:
  // A copy of `prefab` on the globe at the point; none (reported) without a marker.
  Marker* Place(const engine::content::PrefabAsset& prefab, engine::Vector2 longitudeLatitude);
  engine::Routine RevealRoutine();

  std::vector<engine::Ref<Marker>> _orvinetMarkers;
};

}  // namespace ca::zepho
