/*
 * Runs the home globe's opening: finds the country of the dinosaur of the week, places the
 * markers, turns the globe there and reveals the icon, spin control and markers when the turn
 * completes. Start and the two cheats all end in Setup, which does the work on whichever child
 * components exist. A flag shared between instances selects the full intro or the final state.
 */
#include "screens/home/home_intro.h"

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/world_position.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "framework/kit/service_state.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/ui/animator.h"
#include "screens/home/dotw_icon.h"
#include "screens/home/earth_pos_dotw.h"
#include "screens/home/orvinet_manager.h"
#include "screens/home/rotate_earth.h"
#include "screens/home/rotate_world_animation.h"

namespace ca::zepho {
namespace {

// Held outside the component, so a HomeIntro created later also skips the intro.
struct IntroState {
  bool shown = false;
};

IntroState& State() {
  return ServiceState<IntroState>([] { State() = IntroState{}; });
}

}  // namespace

bool HomeIntro::_shown() { return State().shown; }
void HomeIntro::SetShown(bool shown) { State().shown = shown; }

std::string HomeIntro::CountryOf(const DinosaurBase* dino) {
  // A null dinosaur fails the cast as well and ends at the default country.
  if (auto* updated = dynamic_cast<const DinosaurUpdated*>(dino))
    if (auto* funFacts = updated->_funFacts.get(); funFacts && !funFacts->_countryNameList.empty())
      return funFacts->_countryNameList.front();
  return DEFAULT_FUNFACT_COUNTRY;
}

WorldPosition* HomeIntro::_WorldPos() {
  if (!_worldPos) _worldPos = engine::Resources::Load<WorldPosition>(WORLD_POSITION_ASSET);
  return _worldPos.get();
}

void HomeIntro::SetWorldPos(WorldPosition* worldPos) { _worldPos = worldPos; }

void HomeIntro::OnEnable() {
  // Only reads the flag; it is the completed rotation that sets it, so enabling the home again
  // before then triggers the intro once more.
  if (auto* animator = GetComponent<engine::ui::Animator>()) animator->SetTrigger(_shown() ? Final : Intro);
}

void HomeIntro::Start() { Run(); }

void HomeIntro::Run() {
  WorldPosition* world = _WorldPos();
  if (!world) engine::Debug::LogError("The home globe has no country table; it turns to longitude 0");
  const std::string country = CountryOf(DinoOfTheWeek::Current());
  Setup(world ? world->GetLongLat(country) : engine::Vector2{0, 0});
}

void HomeIntro::Setup(engine::Vector2 longitudeLatitudeDOTW) {
  auto* earthPos = GetComponentInChildren<EarthPosDOTW>(/*includeInactive=*/true);
  auto* rotation = GetComponentInChildren<RotateWorldAnimation>(/*includeInactive=*/true);
  auto* spin = GetComponentInChildren<RotateEarth>(/*includeInactive=*/true);
  auto* icon = GetComponentInChildren<DOTWIcon>(/*includeInactive=*/true);
  auto* markers = GetComponentInChildren<OrvinetManager>(/*includeInactive=*/true);
  if (earthPos) earthPos->Init(longitudeLatitudeDOTW);
  if (markers) {
    // A country table already set on the markers is kept. It is filled in before Init so that Init
    // can find it.
    if (!markers->_countryList) markers->_countryList = _WorldPos();
    markers->Init();
  }
  if (!rotation) {
    engine::Debug::LogError("The home globe has no intro rotation");
    // The location marker and the mission markers are set up by now, but without a rotation
    // nothing is revealed and the shown flag stays as it was.
    return;
  }
  // Only this intro's own listener is replaced when the intro runs again: others follow the
  // same completion (the what's-new chain starts from it).
  if (auto* before = _introRotation.get()) before->_onCompleted.Remove(_completedListener);
  // The listener holds references and checks each one when it runs, because a child may be absent
  // or gone by the time the turn ends.
  engine::Ref<DOTWIcon> iconRef(icon);
  engine::Ref<RotateEarth> spinRef(spin);
  engine::Ref<OrvinetManager> markersRef(markers);
  _introRotation = rotation;
  _completedListener = rotation->_onCompleted.AddScoped(this, [iconRef, spinRef, markersRef] {
    if (auto* i = iconRef.get()) i->Show();
    if (auto* s = spinRef.get()) s->Init();
    if (auto* m = markersRef.get()) m->ShowMarkers();
    SetShown(true);
  });
  // Started after the listener is added, so a completion raised at once is not missed. Only the
  // longitude turns the globe; the latitude matters just for the location marker.
  rotation->Rotate(longitudeLatitudeDOTW.x);
  if (_shown()) {
    if (icon) icon->Show();
    // Follows Rotate, so that it applies to the turn towards this longitude.
    rotation->Skip();
  }
}

void HomeIntro::RemoveMissionMarkers() {
  if (auto* markers = GetComponentInChildren<OrvinetManager>(true)) markers->ResetMOTW();
}

void HomeIntro::ResetDOTWAndMOTW() {
  // The orientation is put back before Run places the markers, because GetPos computes points for
  // a globe that has not been turned.
  if (auto* rotation = GetComponentInChildren<RotateWorldAnimation>(true)) rotation->ResestEarthOrientation();
  RemoveMissionMarkers();
  Run();
}

void HomeIntro::GetNextDOTW() {
  if (auto* rotation = GetComponentInChildren<RotateWorldAnimation>(true)) rotation->ResestEarthOrientation();
  RemoveMissionMarkers();
  // The mission and the dinosaur are advanced before Setup, so the markers are initialised after
  // the change.
  MissionOfTheWeek::GetNextMOTW();
  DinosaurBase* next = DinoOfTheWeek::GetNextDinoOfTheWeek();
  if (auto* icon = GetComponentInChildren<DOTWIcon>(true)) icon->Refresh(next);
  WorldPosition* world = _WorldPos();
  // Uses the dinosaur just returned, the same one the icon was refreshed with, so icon and globe
  // agree.
  Setup(world ? world->GetLongLat(CountryOf(next)) : engine::Vector2{0, 0});
}

}  // namespace ca::zepho
