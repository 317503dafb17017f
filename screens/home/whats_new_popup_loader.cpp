/*
 * Runs the chain as a small state machine: _currentIndex names the next step, and OpenNextPopup
 * moves it forward before opening anything. The intro's completion starts it, the update check
 * answers through UpdateResponse, and each popup gets a callback that calls OpenNextPopup again.
 * The checks compare what the app has now with stored preferences and write the new state
 * themselves, so calling one has a lasting effect.
 */
#include "screens/home/whats_new_popup_loader.h"

#include <any>
#include <functional>

#include "core/catalogue/dinosaur_database.h"
#include "framework/ui/ui.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "screens/home/app_store_update.h"
#include "screens/home/rotate_world_animation.h"
#include "video/video_controller.h"

namespace ca::zepho {
namespace {

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Keeps empty parts: "a//b" gives "a", "" and "b", and an empty string gives one empty part.
std::vector<std::string> Split(const std::string& s, char at) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t end = s.find(at, start);
    out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

}  // namespace

// ---- the release's games ----

void AvailableGames::FromJson(const nlohmann::json& doc) {
  ScriptableObject::FromJson(doc);
  _games.clear();
  if (auto it = doc.find("_games"); it != doc.end() && it->is_array())
    for (const auto& g : *it)
      if (g.is_string()) _games.push_back(g.get<std::string>());
}

void AvailableGames::RegisterType() { engine::Resources::RegisterType<AvailableGames>(TYPE_NAME); }

// ---- the chain ----

void WhatsNewPopupLoader::Awake() {
  if (!_appStoreUpdate) _appStoreUpdate = GetComponent<AppStoreUpdate>();
  Listen();
}

void WhatsNewPopupLoader::Listen() {
  // The flag is set only once an intro was found, so a call made too early leaves a later one free
  // to add the listener, and two good calls add it once.
  if (_listening) return;
  if (auto* intro = _rotateWorldAnimation.get()) {
    _introListener = intro->_onCompleted.AddScoped(this, [this] { OpenNextPopup(); });
    _listening = true;
  }
}

void WhatsNewPopupLoader::OnDestroy() {
  if (auto* intro = _rotateWorldAnimation.get(); intro && _listening) intro->_onCompleted.Remove(_introListener);
  _listening = false;
}

void WhatsNewPopupLoader::OpenPopup(const ui::WindowReference& popup) {
  // The popup may outlive the loader, so the step holds a reference that is checked when it runs.
  engine::Ref<WhatsNewPopupLoader> self(this);
  std::function<void()> next = [self] {
    if (auto* s = self.get()) s->OpenNextPopup();
  };
  ui::UI::Open(popup, std::any(next));
}

void WhatsNewPopupLoader::OpenNextPopup() {
  switch (_currentIndex) {
    case 0: {
      AppStoreUpdate* update = _appStoreUpdate.get();
      // The index stays 0 until UpdateResponse, so without an update check the chain does not get
      // past this step.
      if (!update) return;
      engine::Ref<WhatsNewPopupLoader> self(this);
      update->CheckUpdate([self](bool shown) {
        if (auto* s = self.get()) s->UpdateResponse(shown);
      });
      return;
    }
    case 1:
      // Moved on before the check, so the popup's back step resumes at the next case. With no new
      // games, control falls through to the dinosaurs in the same call.
      _currentIndex = 2;
      if (NewGamesAvailable()) return OpenPopup(_newGameAvailable);
      [[fallthrough]];
    case 2:
      _currentIndex = 3;
      if (NewDinosAvailable()) return OpenPopup(_newDinosAvailable);
      [[fallthrough]];
    case 3:
      // The last step. Closing the video popup calls OpenNextPopup with index 4, which does
      // nothing.
      _currentIndex = 4;
      StartCoroutine(NewVideoRoutine());
      return;
    default:
      return;
  }
}

void WhatsNewPopupLoader::UpdateResponse(bool updatePopupShown) {
  // When the update window was shown, the chain rests at 1 and nothing opens on top of that
  // window.
  _currentIndex = 1;
  if (!updatePopupShown) OpenNextPopup();
}

bool WhatsNewPopupLoader::NewGamesAvailable() const {
  const AvailableGames* release = _availableGames.get();
  const std::vector<std::string> games = release ? release->_games : std::vector<std::string>{};
  const std::string stored = engine::PlayerPrefs::GetString(AVAILABLE_GAMES);
  // A blank preference counts as new. Otherwise one release name absent from the stored list is
  // enough: with "a/b" stored, {a, c} is new, while {a} is not and leaves "a/b" stored.
  bool isNew = Blank(stored);
  if (!isNew) {
    const auto known = Split(stored, '/');
    for (const auto& g : games)
      if (std::find(known.begin(), known.end(), g) == known.end()) isNew = true;
  }
  if (!isNew) return false;
  // Joined with the separator that Split cuts at, so {"a", "b"} is stored as "a/b".
  std::string joined;
  for (size_t i = 0; i < games.size(); ++i) joined += (i ? "/" : "") + games[i];
  engine::PlayerPrefs::SetString(AVAILABLE_GAMES, joined);
  return true;
}

bool WhatsNewPopupLoader::NewDinosAvailable() {
  const int n = static_cast<int>(DinosaurDatabase::_allUpdatedDinos.size());
  const int s = engine::PlayerPrefs::GetInt(DINO_COUNT, 0);
  // 0 means no count was stored yet: the present size becomes the baseline and no popup is due.
  // With 10 stored, 12 dinosaurs are new and store 12, while 9 are not and keep 10.
  if (s == 0) {
    engine::PlayerPrefs::SetInt(DINO_COUNT, n);
    return false;
  }
  if (s < n) {
    engine::PlayerPrefs::SetInt(DINO_COUNT, n);
    return true;
  }
  return false;
}

engine::Routine WhatsNewPopupLoader::NewVideoRoutine() {
  // The gallery list arrives on its own time, so this looks again each frame until both the
  // controller and its list exist.
  while (true) {
    VideoController* videos = VideoController::Instance();
    if (videos && videos->_galleryVideoList) break;
    co_await engine::NextFrame();
  }
  const auto& list = *VideoController::Instance()->_galleryVideoList;
  // A gallery that answered with no video has nothing new to tell.
  if (list.empty()) co_return;
  const std::string newest = list.front().PublishedDate;
  std::string stored = engine::PlayerPrefs::GetString(VIDEO_DATE);
  // With no date stored, the newest one becomes the baseline, and the comparison below then ends
  // without a popup.
  if (Blank(stored)) {
    engine::PlayerPrefs::SetString(VIDEO_DATE, newest);
    stored = newest;
  }
  // Tests for a different text, not a later date, so any change of the first video's date opens
  // the popup.
  if (newest == stored) co_return;
  OpenPopup(_newVideosAvailable);
  engine::PlayerPrefs::SetString(VIDEO_DATE, newest);
}

// ---- cheats ----

void WhatsNewPopupLoader::CheatTestGame() {
  engine::PlayerPrefs::SetString(AVAILABLE_GAMES, engine::PlayerPrefs::GetString(AVAILABLE_GAMES) + "/test");
}

void WhatsNewPopupLoader::CheatTestVideo() { engine::PlayerPrefs::SetString(VIDEO_DATE, "DifferentVideo"); }

// 1 rather than 0, since 0 would only store a new baseline. The next check reports new dinosaurs
// if there are at least two.
void WhatsNewPopupLoader::CheatTestDinos() { engine::PlayerPrefs::SetInt(DINO_COUNT, 1); }

}  // namespace ca::zepho
