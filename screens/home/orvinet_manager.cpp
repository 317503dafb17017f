/*
 * Builds the globe's markers and keeps references to them in creation order, which is also the
 * order of the reveal. Init places them, ShowMarkers fades them in, and ResetMOTW empties the list
 * so that Init can build a new set. Markers can disappear in between, so each use checks its
 * reference first.
 */
#include "screens/home/orvinet_manager.h"

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/world_position.h"
#include "core/weekly/mission_of_the_week.h"
#include "platform/engine/log.h"
#include "screens/home/home_intro.h"
#include "screens/home/instantiate_template.h"

namespace ca::zepho {

// Leaves the marker's own Init to the caller, because accesses and dinosaurs take different
// arguments.
Marker* OrvinetManager::Place(const engine::content::PrefabAsset& prefab, engine::Vector2 longitudeLatitude) {
  engine::Transform* parent = _earth() ? _earth() : transform();
  auto* marker = InstantiateTemplate<Marker>(prefab, parent, "globe marker");
  if (!marker) return nullptr;
  engine::GameObject* copy = marker->gameObject();
  copy->transform()->SetPosition(GetPos(longitudeLatitude));
  copy->transform()->SetRotation(engine::Quaternion::identity());
  _orvinetMarkers.emplace_back(marker);
  return marker;
}

void OrvinetManager::Init() {
  WorldPosition* countries = _countryList.get();
  if (!countries) {
    engine::Debug::LogError("The globe markers have no country table");
    return;
  }
  if (Marker* m = Place(_nurturingAcces, countries->_nurturingLongitudeLatitude)) m->Init();
  if (Marker* m = Place(_runnerAcces, countries->GetOrvinetPos())) m->Init();
  for (DinosaurOrvinet* dino : MissionOfTheWeek::Current()) {
    if (!dino) continue;
    PaddockBase* paddock = dino->_paddock();
    // A dinosaur without a paddock uses the same lookup without a name as the runner access.
    const engine::Vector2 p = paddock ? countries->GetOrvinetPos(paddock->name()) : countries->GetOrvinetPos();
    if (Marker* m = Place(_orvinet, p)) m->Init(dino, p);
  }
}

void OrvinetManager::ShowMarkers() {
  if (!HomeIntro::_shown()) {
    StartCoroutine(RevealRoutine());
    return;
  }
  for (const auto& ref : _orvinetMarkers)
    if (auto* m = ref.get()) m->Show(0);
}

engine::Routine OrvinetManager::RevealRoutine() {
  // The size and the element are read again after each wait, since the list can change while the
  // routine is suspended. Three markers start fading at about 1, 2 and 3 seconds.
  for (size_t i = 0; i < _orvinetMarkers.size(); ++i) {
    co_await engine::WaitForSeconds(REVEAL_INTERVAL);
    if (auto* m = _orvinetMarkers[i].get()) m->Show(REVEAL_INTERVAL);
  }
}

void OrvinetManager::ResetMOTW() {
  // Stopped first, or a waiting reveal could resume on the markers of the next Init.
  StopAllCoroutines();
  for (const auto& ref : _orvinetMarkers)
    if (auto* m = ref.get()) engine::Object::Destroy(m->gameObject());
  _orvinetMarkers.clear();
}

}  // namespace ca::zepho
