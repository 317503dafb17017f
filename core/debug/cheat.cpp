/*
 * Carries out the testers' panel operations and the press-and-hold gesture that turns the panels
 * on. Most operations find their target when the button is pressed and pass the request on, so no
 * pointer to another screen's component is kept between presses. The gesture and the panels meet
 * in the static ForceCheat::_isActive flag: Hold sets it and the panels read it in Awake. A panel
 * that is already awake therefore does not change when the flag does. An engine reset clears the
 * flag.
 */
#include "core/debug/cheat.h"

#include <algorithm>
#include <set>
#include <string>

#include "backend/appcms/app_environment.h"
#include "core/audio/button_sounds.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/missions_controller.h"
#include "framework/kit/collection_extensions.h"
#include "framework/ui/ui.h"
#include "games/orvinet/trail_end.h"
#include "platform/engine/log.h"
#include "screens/games/game_windows.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "scan/ar/vuforia_lab.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "screens/cards/fun_facts_updated.h"
#include "screens/home/home_intro.h"
#include "screens/home/whats_new_popup_loader.h"

namespace ca::zepho {

using engine::Application;
using engine::GameObject;
using engine::operator co_await;

namespace {
template <typename T>
T* Single() {
  // The result can be null, so the callers test it before use.
  return GameObject::FindObjectOfType<T>();
}

void HookEngineReset() {
  // The initialiser of a static runs once, so the handler is added a single time however many
  // panels and switches call this. The comma expression drops what Add returns and yields true to
  // give the static its value.
  static const bool hooked = (engine::Engine::onReset().Add([] { ForceCheat::ResetForTests(); }), true);
  (void)hooked;
}
}  // namespace

// ---- the base panel ----

bool Cheat::CheatsVisible() {
  bool partRule = Application::isEditor() || Application::isDebugBuild() || AppEnvironment::_dev() ||
                  ForceCheat::_isActive;
  return partRule && AppEnvironment::_developmentToolsAllowed();
}

void Cheat::Awake() {
  HookEngineReset();
  gameObject()->SetActive(CheatsVisible());
}

void Cheat::UnlockAll() { DinosaurDatabase::UnlockAllDinos(); }
void Cheat::LockAll() { DinosaurDatabase::LockAllDinos(); }

// ---- dinosaur card ----

void CheatDinocard::ToggleDinoLock() {
  DinosaurBase* dino = DinoSelection::_current();
  if (!dino) return;
  if (DinoSelection::_isUnlocked()) DinosaurDatabase::SetLocked(dino);
  else DinosaurDatabase::SetUnlocked(dino);
  // Selecting the same dinosaur again runs the selection's change step now that the lock differs.
  // The new lock state stands even when there is no selection instance.
  if (DinoSelection* selection = DinoSelection::Instance()) selection->ChangeDino(dino, nullptr);
}

engine::content::PrefabAsset CheatDinocard::DefaultButtonTemplate() {
  // The builder is run for the root of each copy, so the captured animationBtn belongs to that
  // copy and a click reaches its own clip.
  return {"AnimationButton", [](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>()->SetSizeDelta({300, 100});
            root.AddComponent<engine::ui::Image>();
            auto* button = root.AddComponent<engine::ui::Button>();
            auto* animationBtn = root.AddComponent<AnimationBtn>();
            GameObject::Create("Label", root.transform())->AddComponent<engine::ui::Text>();
            button->onClick().AddScoped(animationBtn, [animationBtn] { animationBtn->Onclick(); });
          }};
}

void CheatDinocard::ActiveAnimationButton() {
  // References to destroyed buttons are dropped first, so a set that went away with its objects is
  // built again below instead of being toggled.
  std::erase_if(_buttons, [](const engine::Ref<GameObject>& b) { return !b; });
  if (!_buttons.empty()) {
    for (auto& b : _buttons) b->SetActive(!b->activeSelf());
    return;
  }
  auto* model = Single<DinosaurPrefab>();
  auto* animator = model ? model->GetComponentInChildren<engine::ui::Animator>(true) : nullptr;
  auto* controller = animator ? animator->runtimeAnimatorController() : nullptr;
  // Any gap in the chain of model, animator and controller arrives here as a null controller, and
  // nothing is built; a later press tries again.
  if (!controller || !_buttonTemplate.build) return;
  std::set<std::string> seen;
  for (const auto& clip : controller->animationClips) {
    // insert reports false for a name already seen, so clips Idle, Walk, Idle give two buttons.
    if (!seen.insert(clip.name).second) continue;
    GameObject* copy = GameObject::Instantiate(_buttonTemplate.name, _buttonTemplate.build, transform());
    if (!copy) continue;
    if (auto* button = copy->GetComponent<AnimationBtn>()) button->Init(clip.name, animator);
    // Each new button goes in front of its siblings, so the buttons end up in reverse clip order:
    // Idle then Walk leaves Walk first.
    copy->transform()->SetAsFirstSibling();
    copy->SetActive(true);
    _buttons.emplace_back(copy);
  }
}

// ---- home ----

void CheatHome::Awake() {
  if (GameObject* skip = _skipBtn.get()) {
    // The skip button has its own rule. Unlike CheatsVisible it does not count a debug build, and
    // the development and editor cases hold only until the home intro has been shown; the
    // gesture's flag has no such limit.
    bool early = !HomeIntro::_shown() && (AppEnvironment::_dev() || Application::isEditor());
    skip->SetActive((early || ForceCheat::_isActive) && AppEnvironment::_developmentToolsAllowed());
  }
  Cheat::Awake();
  if (auto* toggle = GetComponentInChildren<engine::ui::Toggle>(true)) {
    toggle->onValueChanged().AddScoped(this, [this](bool on) {
      if (GameObject* group = _buttons.get()) group->SetActive(on);
    });
  }
  if (GameObject* group = _buttons.get()) group->SetActive(false);
  ShowDinoOfTheWeek();
}

void CheatHome::ShowDinoOfTheWeek() {
  engine::ui::Text* text = _dOTW.get();
  if (!text) return;
  DinosaurBase* dino = DinoOfTheWeek::Current();
  // The prefix already ends in a space, and without a current dinosaur it stands alone.
  text->SetText(std::string(NEXT_DOTW) + (dino ? dino->_nameKey : std::string()));
}

void CheatHome::WhatsNewGame() {
  if (auto* loader = Single<WhatsNewPopupLoader>()) loader->CheatTestGame();
}
void CheatHome::WhatsNewVideo() {
  if (auto* loader = Single<WhatsNewPopupLoader>()) loader->CheatTestVideo();
}
void CheatHome::WhatsNewDinos() {
  if (auto* loader = Single<WhatsNewPopupLoader>()) loader->CheatTestDinos();
}

void CheatHome::HideSkipOnClick() {
  if (GameObject* skip = _skipBtn.get()) skip->SetActive(false);
}

void CheatHome::WishlistAllDinos() {
  for (DinosaurBase* d : DinosaurDatabase::_allUpdatedDinos)
    if (auto* dino = dynamic_cast<DinosaurUpdated*>(d)) DinosaurDatabase::SetWishlisted(dino, true);
}

void CheatHome::RemoveAllDinosWishlist() {
  for (DinosaurBase* d : DinosaurDatabase::_allUpdatedDinos)
    if (auto* dino = dynamic_cast<DinosaurUpdated*>(d)) DinosaurDatabase::SetWishlisted(dino, false);
}

void CheatHome::ResetDOWTAndMOTW() {
  if (auto* intro = Single<HomeIntro>()) intro->ResetDOTWAndMOTW();
}

// The home intro steps both weekly schedules and turns its globe to the new dinosaur.
void CheatHome::NextDOTW() {
  auto* intro = Single<HomeIntro>();
  if (!intro) return;
  // The step comes before the label is rewritten, because ShowDinoOfTheWeek reads the current
  // dinosaur afresh.
  intro->GetNextDOTW();
  ShowDinoOfTheWeek();
}

// ---- AR lab ----

void CheatLab::ActivateLab(int visionChanges) {
  auto* lab = Single<VuforiaLab>();
  auto* vision = Single<Vision>();
  // Both components are required before anything is spawned, so a scene with just one of them is
  // left unchanged.
  if (!lab || !vision) return;
  lab->SpawnLab();
  // The vision is stepped, not set: thermal is one step and X-ray two, counted from the mode in
  // force after the lab is spawned.
  for (int i = 0; i < visionChanges; ++i) vision->VisionChange();
  gameObject()->SetActive(false);
}

void CheatLab::ActivateLabThermal() { ActivateLab(1); }
void CheatLab::ActivateLabXRay() { ActivateLab(2); }

// ---- nurturing game ----

void CheatNurturing::WinGame() {
  if (auto* manager = nurturing::GameManager::Instance()) manager->End(true);
}
void CheatNurturing::LoseGame() {
  if (auto* manager = nurturing::GameManager::Instance()) manager->End(false);
}
void CheatNurturing::WinMission() {
  if (auto* missions = Single<nurturing::MissionsController>()) missions->Complete();
}
void CheatNurturing::SetMissionBasic(int index) {
  if (auto* missions = Single<nurturing::MissionsController>()) missions->ForceMission(index, true);
}
void CheatNurturing::SetMissionFood() {
  if (auto* missions = Single<nurturing::MissionsController>()) missions->ForceMission(0, false);
}
void CheatNurturing::SetMissionHabitat() {
  if (auto* missions = Single<nurturing::MissionsController>()) missions->ForceMissionHabitat();
}
void CheatNurturing::ShowMissionsBtn() {
  if (GameObject* show = _showMission.get()) show->SetActive(false);
  for (auto& m : _missions)
    if (m) m->SetActive(true);
}

// ---- Orvinet game ----

void CheatOrvinet::WinRace() {
  if (auto* end = Single<orvinet::EndTrailDinosaur>()) end->Win();
}
void CheatOrvinet::LoseRace() {
  // Works through the energy, where WinRace calls the trail's end directly.
  if (auto* energy = Single<orvinet::EnergyController>()) energy->AdjustEnergy(-1000);
}

void orvinet::CheatOrvinetDinoSelection::OpenJungle() { Launch(_jungle.get(), false); }
void orvinet::CheatOrvinetDinoSelection::OpenMountain() { Launch(_mountain.get(), false); }
void orvinet::CheatOrvinetDinoSelection::OpenDesert() { Launch(_desert.get(), false); }
// Dinosaurs met under water drive in the jungle's scene.
void orvinet::CheatOrvinetDinoSelection::OpenUnderwater() { Launch(_jungle.get(), true); }

void orvinet::CheatOrvinetDinoSelection::Launch(Paddock* paddock, bool forceWaterDino) {
  StartCoroutine(LoadRoutine(paddock, forceWaterDino));
}

engine::Routine orvinet::CheatOrvinetDinoSelection::LoadRoutine(Paddock* paddock, bool forceWaterDino) {
  // Chooses a dinosaur and checks it and the scene before changing anything, so a refusal only
  // logs an error and leaves the current selection alone.
  std::vector<DinosaurBase*> series;
  if (DinosaurDatabase::_orvinet) series = DinosaurDatabase::_orvinet->_dinosaurs2();
  DinosaurBase* dino = nullptr;
  if (forceWaterDino) {
    // Takes the first dinosaur whose paddock has the same name as _underwater. That paddock serves
    // only for this match; the scene comes from the `paddock` argument.
    Paddock* water = _underwater.get();
    for (DinosaurBase* d : series)
      if (d && water && d->_paddock() && d->_paddock()->name() == water->name()) {
        dino = d;
        break;
      }
  } else if (!series.empty()) {
    dino = CollectionExtensions::Random(series);
  }
  // The cast is null both when no dinosaur was found and when it is of another type, so one test
  // covers both. The paddock is tested before GetOrvinet is called on it.
  auto* orvinet = dynamic_cast<DinosaurOrvinet*>(dino);
  if (!orvinet || !paddock || !paddock->GetOrvinet().RuntimeKeyIsValid()) {
    engine::Debug::LogError(forceWaterDino ? "Cheat: no Orvinet dinosaur is met under water"
                                           : "Cheat: no Orvinet dinosaur or no scene for this paddock");
    co_return;
  }
  DinoSelection::Set(orvinet);
  Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  auto loading = ui::UI::Open(_loading, {}, {}, true, false);
  // The loading window is awaited before the scene load is started.
  co_await loading;
  auto load = GameWindows::LoadScene(paddock->GetOrvinet());
  while (load.keepWaiting()) co_await engine::NextFrame();
}

// ---- the gesture ----

void ForceCheat::ResetForTests() {
  // Both values are static and outlive the scene objects, so a reset has to clear them explicitly.
  _isActive = false;
  _vibrations = 0;
}

void ForceCheat::Paint(engine::Color color) {
  if (auto* image = _cheat1.get()) image->SetColor(color);
  if (auto* image = _cheat2.get()) image->SetColor(color);
}

void ForceCheat::Start() {
  HookEngineReset();
  bool offered = AppEnvironment::_environment() != AppEnvironment::Values::Production &&
                 AppEnvironment::_developmentToolsAllowed();
  gameObject()->SetActive(offered);
  // A switch created after the gesture has succeeded starts out green, since the flag belongs to
  // the run and not to this object.
  if (_isActive) Paint({0, 1, 0, 1});
}

void ForceCheat::OnPointerDown(engine::ui::PointerEventData& eventData) {
  GameObject* hit = eventData.pointerCurrentRaycast.gameObject.get();
  if (!hit) return;
  // The spots are told apart by object name, so the objects must be named exactly BTN1 and BTN2,
  // as AddCheatSwitch does.
  if (hit->name() == BTN1) {
    if (auto* image = _cheat1.get()) image->SetColor({1, 1, 1, 1});
    _btn1Active = true;
  } else if (hit->name() == BTN2) {
    if (auto* image = _cheat2.get()) image->SetColor({1, 1, 1, 1});
    _btn2Active = true;
  }
  // The order of the presses does not matter: whichever spot comes second finds both flags set and
  // starts the wait.
  if (_btn1Active && _btn2Active) StartCoroutine(Hold());
}

engine::Routine ForceCheat::Hold() {
  // Real time keeps the wait the same when the game's time scale is changed or paused. The lines
  // after it run only if no release has stopped the coroutine.
  co_await engine::WaitForSecondsRealtime(static_cast<float>(_timer));
  ++_vibrations;
  _isActive = true;
  Paint({0, 1, 0, 1});
}

void ForceCheat::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) {
  // This is what cancels a hold in progress. After a completed hold _isActive stays true, although
  // the spots turn transparent again.
  StopAllCoroutines();
  _btn1Active = false;
  _btn2Active = false;
  Paint({0, 0, 0, 0});
}

}  // namespace ca::zepho
