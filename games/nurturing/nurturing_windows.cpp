/*
 * Takes the player into the care game and out of it again. Picking a dinosaur stores the
 * selection, downloads its content and then loads the lab scene behind a loading window. The start
 * window holds the game back until SetReady, and the popups report how a round ended before they
 * replay, quit or return to the set-up window. The windows share the selection in DinoSelection
 * and the badge kept by GameManager, so both must be up to date before a popup or badge image
 * initialises.
 */
#include "games/nurturing/nurturing_windows.h"

#include <algorithm>

#include "content/assets_controller.h"
#include "core/selection/dino_content_keys.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/nurturing/game_manager.h"
#include "platform/engine/application.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "screens/games/game_windows.h"

namespace ca::zepho {

using engine::operator co_await;
using nurturing::GameManager;
using ui::UI;
using ui::WindowLayers;
using Badge = UnlockedOrvinetDino::NurturingBadge;

namespace {
std::string BadgeName(Badge badge) {
  switch (badge) {
    case Badge::Easy:
      return "Easy";
    case Badge::Medium:
      return "Medium";
    case Badge::Hard:
      return "Hard";
    default:
      return "None";
  }
}
// Null when nothing is selected or the selection is of another dinosaur type; callers test for it
// or hand the null on.
DinosaurOrvinet* CurrentOrvinet() { return dynamic_cast<DinosaurOrvinet*>(DinoSelection::_current()); }
}  // namespace

// ---- the way in ----

void SetupNurturing::OnDinoSelected(DinosaurBase* dino) {
  if (!dino) return;
  DinoSelection::Set(dino);
  auto* assets = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!assets) return;
  engine::Ref<SetupNurturing> self(this);
  assets->DownloadDino<DinosaurBase>(
      dino,
      [self](DinosaurBase*) {
        // The download can finish after this window is gone, so the reference is resolved again
        // here. The flag makes sure that a second pick whose download ends later does not start
        // another scene load.
        if (auto* s = self.get(); s && !s->_loadingScene) {
          s->_loadingScene = true;
          s->StartCoroutine(s->LoadRoutine());
        }
      },
      {}, false);
}

engine::Routine SetupNurturing::LoadRoutine() {
  auto loading = UI::Open(_loading, {}, {}, true, false);
  co_await loading;
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  auto scene = GameWindows::LoadScene(_labSceneRef);
  while (scene.keepWaiting()) co_await engine::NextFrame();
  // These layers are closed only after the scene has finished loading; closing them earlier would
  // remove their windows while the load is still running.
  auto middle = UI::CloseInstant(WindowLayers::Middleground);
  co_await middle;
  auto background = UI::CloseInstant(WindowLayers::Background);
  co_await background;
}

void NurturingDinoSelection::Order(std::vector<DinosaurBase*>& dinos) {
  // The grade is the numeric value of the stored badge. A dinosaur that is not an Orvinet one
  // reaches StoredBadge as null.
  OrderByWeekAndGrade(dinos, [](DinosaurBase* d) {
    return static_cast<int>(GameManager::StoredBadge(dynamic_cast<DinosaurOrvinet*>(d)));
  });
}

void NurturingDinoSelection::OrderDinos() { Order(_availableDinos); }

engine::Routine NurturingStart::StartGame() {
  // Lowered at the start of each wait, so a SetReady from before this point does not count and the
  // window stays open until the next one.
  _isReady = false;
  while (!_isReady) co_await engine::NextFrame();
  UI::Close(this);
}

void NurturingStart::SetReady() {
  Analytics::Navigation(UI::GetWindow(WindowLayers::HUD));
  Analytics::NurturingGameStart();
  _isReady = true;
}

// ---- badge images ----

void NurturingNextBadgeForDino::Init(DinosaurOrvinet* dino) {
  auto* image = Image();
  if (!image) return;
  Badge badge = GameManager::StoredBadge(dino);
  // A picture appears only while Easy or Medium is stored; with no badge yet, or with Hard
  // reached, the whole image object is switched off.
  bool shown = badge == Badge::Easy || badge == Badge::Medium;
  image->gameObject()->SetActive(shown);
  auto index = static_cast<size_t>(badge);
  if (shown && index < _sprites.size()) image->SetSprite(_sprites[index]);
}

void NurturingNextBadgeForDinoPause::Init(DinosaurOrvinet* dino) {
  auto* image = Image();
  if (!image) return;
  // Values above 2 share the third sprite: a stored value of 3 becomes index 2, while 0 and 1 keep
  // their own.
  auto index = static_cast<size_t>(std::min(static_cast<int>(GameManager::StoredBadge(dino)), 2));
  image->gameObject()->SetActive(true);
  if (index < _sprites.size()) image->SetSprite(_sprites[index]);
}

void BadgeAndHabitat::Start() {
  Badge badge = GameManager::StoredBadge(CurrentOrvinet());
  const SpritePerBadge* entry = nullptr;
  int matches = 0;
  for (const auto& e : _spritePerBadges)
    if (e._badge == badge) entry = &e, ++matches;
  // None or several entries for the badge: no badge picture rather than a guess.
  if (auto* image = _badge.get()) {
    // The count is tested first, so entry is not read when no element matched and it is still
    // null.
    bool show = matches == 1 && !entry->_sprite.empty();
    image->SetEnabled(show);
    if (show) image->SetSprite(entry->_sprite);
  }
  auto* habitat = _habitat.get();
  auto* dino = CurrentOrvinet();
  // Without a dinosaur, or with a habitat that is not a Paddock, this stays null and the habitat
  // image is disabled below.
  auto* paddock = dino ? dynamic_cast<Paddock*>(dino->_paddock()) : nullptr;
  if (habitat && paddock) {
    habitat->SetSprite(paddock->_orvinetBackgroundSprite.SubObjectName());
    habitat->SetEnabled(true);
  } else if (habitat) {
    habitat->SetEnabled(false);
  }
}

// ---- popups ----

std::string NurturingPopupBase::Status() const {
  auto* win = _win.get();
  // The outcome is read from the win panel itself, so it must be asked while the popup is still
  // showing: once the popup is inactive, a won game would read as game over.
  return win && win->activeInHierarchy() ? SUCCESS : GAME_OVER;
}

void NurturingPopupBase::RecordEnd() const {
  auto* game = GameManager::Instance();
  Analytics::NurturingGameEnd(Status(), BadgeName(game ? game->_NewBadge() : Badge::None));
}

void NurturingPopupBase::Init(const std::any& parameter) {
  ui::Window::Init(parameter);
  if (auto* badge = _badge.get()) badge->Init(CurrentOrvinet());
}

void NurturingPopupBase::CaptureAnother() {
  if (_clicked) return;
  // The click flag stays up while the routine runs, so a double tap sends one end event and opens
  // one set-up window.
  _clicked = true;
  Analytics::_gameStr = "change_dino";
  RecordEnd();
  StartCoroutine(LoadRoutine(CaptureAnotherRoutine()));
}

engine::Routine NurturingPopupBase::CaptureAnotherRoutine() {
  auto* game = GameManager::Instance();
  // The model's audio events are muted before the menu theme starts, so the dinosaur does not
  // sound over it. The search includes inactive children.
  if (auto* model = game ? game->_dinoPrefab.get() : nullptr)
    if (auto* sounds = model->GetComponentInChildren<DinosaurAudioEvents>(true)) sounds->_mute = true;
  Audio::PlayMenuTheme();
  DinoSelection::Cleanup();
  // The set-up window is awaited before the popup closes, which leaves no moment with neither of
  // them open.
  auto setup = UI::Open(_setup, std::any(false), {}, true, false);
  co_await setup;
  UI::CloseInstant(this);
}

engine::Routine NurturingPopupBase::ReplayRoutine() {
  Analytics::_gameStr = "restart";
  RecordEnd();
  auto base = GamePopupBase::ReplayRoutine();
  co_await base;
}

void NurturingPopupBase::QuitGame() {
  // Recorded before the base class quits, while the popup and the game manager can still supply
  // status and badge.
  RecordEnd();
  GamePopupBase::QuitGame();
}

void EndPopup::Init(const std::any& parameter) {
  // The pointer form of any_cast yields null instead of throwing when the parameter is empty or
  // holds something other than a bool; both cases count as a lost game.
  auto* flag = std::any_cast<bool>(&parameter);
  bool won = flag && *flag;
  if (auto* game = GameManager::Instance()) game->SetPause(true);
  if (auto* win = _win.get()) win->SetActive(won);
  if (auto* lose = _lose.get()) lose->SetActive(!won);
  auto* replay = _replayButtonText.get();
  if (won) {
    // The badge is read from storage, so one earned in this round must be stored before the popup
    // opens, or the button offers the level just finished.
    Badge stored = GameManager::StoredBadge(CurrentOrvinet());
    if (stored == Badge::Hard) {
      if (replay) replay->SetTerm(_replayString);
      if (auto* subtitle = _windowSubtitle.get()) subtitle->SetActive(false);
      if (auto* title = _windowTitle.get()) {
        if (auto* text = title->GetComponent<engine::ui::Text>()) text->SetAlignment(engine::ui::Text::Alignment::MiddleCenter);
        title->SetTerm(_congratulationsString);
      }
    } else {
      // The button names the level after the stored badge: a stored value of 1 puts 2 into the
      // text. The parameter is set before the term that uses it.
      if (auto* params = _replayButtonParams.get())
        params->SetParameterValue(_levelParameter, std::to_string(static_cast<int>(stored) + 1), false);
      if (replay) replay->SetTerm(_levelString);
    }
  } else {
    if (replay) replay->SetTerm(_replayString);
    if (auto* icon = _loseDinoIcon.get()) icon->Init(DinoSelection::_current(), {});
  }
  NurturingPopupBase::Init(parameter);
}

ui::WindowHandlePtr EndPopup::BackButton() {
  // Back leads to the set-up window. CaptureAnother closes the popup itself later on, so there is
  // no close handle to return.
  CaptureAnother();
  return nullptr;
}

namespace nurturing {
ui::WindowHandlePtr Pause::BackButton() {
  if (_backClicked) return nullptr;
  _backClicked = true;
  Analytics::Navigation(UI::GetWindow(WindowLayers::HUD));
  // The game resumes from the close callback and not at the press, so it stays paused while the
  // popup is on its way out.
  return UI::Close(this, [] {
    if (auto* game = GameManager::Instance()) game->SetPause(false);
  });
}
}  // namespace nurturing

}  // namespace ca::zepho
