/*
 * Carries the player from choosing a dinosaur through the run and out again. SetupOrvinet picks a
 * paddock, has the dinosaur downloaded and loads the scene; OrvinetStart then holds the run until
 * the player is ready, and the HUD passes steering and throttle to the input manager. The popups
 * end or resume the run through the game manager, and their shared _clicked flag lets one choice
 * through. Current dinosaur and manager are global, so a missing manager is checked for at each
 * use.
 */
#include "games/orvinet/orvinet_windows.h"

#include "content/assets_controller.h"
#include "core/selection/dino_content_keys.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "framework/kit/collection_extensions.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/orvinet/input_manager.h"
#include "games/orvinet/trail_end.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "screens/games/game_windows.h"

namespace ca::zepho {

using engine::operator co_await;
using orvinet::GameManager;
using ui::UI;
using ui::WindowLayers;
using Trophy = UnlockedOrvinetDino::Trophy;

namespace {

std::string TrophyName(Trophy trophy) {
  switch (trophy) {
    case Trophy::Bronze:
      return "Bronze";
    case Trophy::Silver:
      return "Silver";
    case Trophy::Gold:
      return "Gold";
    default:
      return "None";
  }
}

// Paddocks are compared by name and not by address. A missing paddock or an unset link on either
// side counts as different.
bool SameName(const PaddockBase* a, const AssetLink<Paddock>& b) { return a && b && a->name() == b->name(); }

void MuteDinosaur() {
  auto* game = GameManager::Instance();
  if (auto* model = game ? game->_InstantiatedDinosaur() : nullptr)
    if (auto* sounds = model->GetComponentInChildren<DinosaurAudioEvents>(true)) sounds->_mute = true;
}

}  // namespace

// ---- the way in ----

Paddock* SetupOrvinet::ChoosePaddock(DinosaurBase* dino) const {
  // A dinosaur of the underwater paddock gets the jungle; any other gets a random paddock that
  // isn't its own. Without a dinosaur or a paddock of its own nothing is left out. Null means
  // there was nothing to choose from, and OnDinoSelected then logs an error and stops.
  PaddockBase* own = dino ? dino->_paddock() : nullptr;
  if (SameName(own, _underwaterPaddock)) return _junglePaddock.get();
  std::vector<Paddock*> others;
  for (const auto& link : _paddocks)
    if (Paddock* p = link.get(); p && !(own && p->name() == own->name())) others.push_back(p);
  if (others.empty()) return nullptr;
  return CollectionExtensions::Random(others);
}

void SetupOrvinet::OnDinoSelected(DinosaurBase* dino) {
  if (!dino || _loadingScene) return;
  Audio::PlayGeneralBtn();
  DinoSelection::Set(dino);
  Paddock* paddock = ChoosePaddock(dino);
  if (!paddock || !paddock->GetOrvinet().RuntimeKeyIsValid()) {
    engine::Debug::LogError("SetupOrvinet: no paddock scene for " + dino->name() + " to drive in");
    return;
  }
  auto* assets = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!assets) {
    engine::Debug::LogError("SetupOrvinet: no download controller");
    return;
  }
  // The download may finish after this window is gone, so the callback holds a Ref and checks it.
  engine::Ref<SetupOrvinet> self(this);
  engine::content::AssetReference scene = paddock->GetOrvinet();
  assets->DownloadDino<DinosaurBase>(
      dino,
      [self, scene](DinosaurBase*) {
        // The flag is tested again because several choices can be made while downloads run; the
        // first to finish starts the loading, and later ones are dropped.
        if (auto* s = self.get(); s && !s->_loadingScene) {
          s->_loadingScene = true;
          s->StartCoroutine(s->LoadRoutine(scene));
        }
      },
      {}, false);
}

engine::Routine SetupOrvinet::LoadRoutine(engine::content::AssetReference scene) {
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  auto loading = UI::Open(_loading, {}, {}, true, false);
  // The loading window has to be open before the scene starts to load, so that it covers the
  // change.
  co_await loading;
  auto load = GameWindows::LoadScene(scene);
  while (load.keepWaiting()) co_await engine::NextFrame();
}

void OrvinetDinoSelection::Order(std::vector<DinosaurBase*>& dinos) {
  OrderByWeekAndGrade(dinos, [](DinosaurBase* d) {
    auto* dino = dynamic_cast<DinosaurOrvinet*>(d);
    // Dinosaurs that aren't of this game's type count as 0, so the ordering gets a number for each
    // one.
    return dino ? static_cast<int>(DinosaurDatabase::GetOrvinetTrophy(dino)) : 0;
  });
}

void OrvinetDinoSelection::OrderDinos() { Order(_availableDinos); }

engine::Routine OrvinetStart::StartGame() {
  // Cleared first, so that a press left from an earlier start can't let the new run begin at once.
  _isReady = false;
  while (!_isReady) co_await engine::NextFrame();
  UI::Close(this);
}

void OrvinetStart::SetReady() {
  Analytics::Navigation(UI::GetWindow(WindowLayers::HUD));
  Analytics::OrvinetGameStart();
  _isReady = true;
}

void TrophyCamera::Init(int imageIndex) {
  gameObject()->SetActive(true);
  // The index is the trophy's enum value as EndWindow::Init passes it: 1, 2 or 3 shows one trophy,
  // and any other value hides all three.
  if (auto* o = _bronzeTrophy.get()) o->SetActive(imageIndex == 1);
  if (auto* o = _silverTrophy.get()) o->SetActive(imageIndex == 2);
  if (auto* o = _goldTrophy.get()) o->SetActive(imageIndex == 3);
}

// ---- the run's windows ----

namespace orvinet {

InputManager* HUD::_Input() {
  // Looked up on first use and kept. If the manager isn't there yet, or has been destroyed since,
  // the next call searches again.
  if (!_input) _input = engine::GameObject::FindObjectOfType<InputManager>(true);
  return _input.get();
}

void HUD::Start() {
  // Until the player asks otherwise the truck drives itself.
  if (auto* input = _Input()) input->SetThrottle(0);
}

void HUD::Init(const std::any& parameter) {
  ui::Window::Init(parameter);
  // The touch controls are set up by their own components when they start.
}

ui::WindowHandlePtr HUD::BackButton() {
  // Going back from the HUD pauses the run and doesn't close the window.
  if (auto* game = GameManager::Instance()) game->SetPause(true, true, true);
  return nullptr;
}

void HUD::SetThrottle(float value) {
  if (auto* input = _Input()) input->SetThrottle(value);
}

void HUD::SetSteering(float value) {
  if (auto* input = _Input()) input->SetSteering(value);
}

// For a popup that breaks off a run, such as Pause: it counts as over with no trophy. EndWindow
// reports the real outcome instead.
void OrvinetPopupBase::RecordEnd() const { Analytics::OrvinetGameEnd(GAME_OVER, "None"); }

void OrvinetPopupBase::CaptureAnother() {
  if (_clicked) return;
  // The dinosaur is silenced before the change of windows starts, while the manager and its model
  // can still be reached.
  MuteDinosaur();
  _clicked = true;
  Analytics::_gameStr = "change_dino";
  RecordEnd();
  StartCoroutine(LoadRoutine(CaptureAnotherRoutine()));
}

engine::Routine OrvinetPopupBase::CaptureAnotherRoutine() {
  Audio::PlayMenuTheme();
  DinoSelection::Cleanup();
  UI::CloseInstant(WindowLayers::HUD);
  auto setup = UI::Open(_setup, std::any(false), {}, true, false);
  co_await setup;
  // Last: closing the popup ends this routine.
  UI::CloseInstant(this);
}

engine::Routine OrvinetPopupBase::ReplayRoutine() {
  Analytics::_gameStr = "restart";
  RecordEnd();
  auto loading = UI::Open(_loading, {}, {}, true, false);
  co_await loading;
  if (auto* game = GameManager::Instance()) game->Restart();
}

void OrvinetPopupBase::QuitGame() {
  if (_clicked) return;
  RecordEnd();
  GamePopupBase::QuitGame();
}

ui::WindowHandlePtr Pause::BackButton() {
  // The flag stops a second press from lifting the pause twice, and a press after another choice
  // was made.
  if (_clicked) return nullptr;
  _clicked = true;
  Analytics::Navigation(UI::GetWindow(WindowLayers::HUD));
  if (auto* game = GameManager::Instance()) game->SetPause(false, true, true);
  return nullptr;
}

}  // namespace orvinet

std::string EndWindow::Status() const {
  auto* win = _win.get();
  // Read from the Win object, so it is right only once Init has switched that object on or off.
  return win && win->activeSelf() ? SUCCESS : GAME_OVER;
}

void EndWindow::RecordEnd() const {
  auto* game = GameManager::Instance();
  Analytics::OrvinetGameEnd(Status(), TrophyName(game ? game->_NewTrophy() : Trophy::None));
}

void EndWindow::Init(const std::any& parameter) {
  ui::Window::Init(parameter);
  // The pointer form of any_cast gives null instead of throwing, so a missing parameter, or one
  // that isn't a bool, counts as a loss.
  auto* flag = std::any_cast<bool>(&parameter);
  bool won = flag && *flag;
  if (auto* win = _win.get()) win->SetActive(won);
  if (auto* lose = _lose.get()) lose->SetActive(!won);
  if (won) {
    auto* game = GameManager::Instance();
    if (auto* trophies = engine::GameObject::FindObjectOfType<TrophyCamera>(true))
      trophies->Init(static_cast<int>(game ? game->_NewTrophy() : Trophy::None));
  } else {
    Audio::PlaySound(_loseSound);
    if (auto* icon = _loseDinoIcon.get()) icon->Init(DinoSelection::_current(), {});
  }
}

ui::WindowHandlePtr EndWindow::BackButton() {
  // Leaving the end window means choosing another dinosaur, as its run can't be resumed;
  // CaptureAnother guards against repeats.
  CaptureAnother();
  return nullptr;
}

void EndWindow::GoToNurturing() {
  if (_clicked) return;
  // Set before anything else happens, so that neither a second press nor CaptureAnother can record
  // the end of the run twice.
  _clicked = true;
  RecordEnd();
  if (auto* game = GameManager::Instance()) game->OpenNurturing();
}

}  // namespace ca::zepho
