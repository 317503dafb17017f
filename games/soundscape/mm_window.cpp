/*
 * Sets up one theme's visit and undoes it on leaving. Init resolves the theme, then connects the
 * play button, controller, recorder and sound buttons through callbacks that hold Refs, so a
 * callback whose target is gone does nothing. Sound groups and icons are matched to the buttons by
 * index. Leave reports the visit and reverts just the audio that ToggleAudio changed, and
 * BackButton calls it before handing over to the instructions.
 */
#include "games/soundscape/mm_window.h"

#include <algorithm>
#include <cctype>

#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "core/progress/game_progress.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/soundscape/ss_play_button.h"
#include "games/soundscape/ss_record_button.h"
#include "platform/audio/audio_manager.h"
#include "platform/audio/playlist_controller.h"
#include "platform/audio/sound_group_object.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"

namespace ca::zepho {

using engine::operator co_await;

// For example, "Games/Forest" gives "forest"; a term without a slash is used whole, and one ending
// in a slash gives an empty name.
std::string MMWindow::AnalyticsName(const std::string& titleTerm) {
  auto slash = titleTerm.rfind('/');
  std::string name = slash == std::string::npos ? titleTerm : titleTerm.substr(slash + 1);
  // Taking unsigned char matters: tolower is undefined for negative char values, which bytes
  // outside ASCII can be.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

std::string MMWindow::_titleName() const {
  if (auto* text = _title.get()) return text->text();
  return _titleText;
}

void MMWindow::Init(const std::any& parameter) {
  SoundScapeData* data = nullptr;
  if (auto* shared = std::any_cast<std::shared_ptr<SoundScapeData>>(&parameter)) {
    // A shared theme is kept alive by the window; a plain pointer is not owned, so its owner must
    // keep the theme alive.
    _keep = *shared;
    data = shared->get();
  } else if (auto* plain = std::any_cast<SoundScapeData*>(&parameter)) {
    data = *plain;
  }
  if (!data) {
    engine::Debug::LogError("The soundscape window opened without a theme");
    return;
  }

  _titleText = engine::localization::Localization::GetTranslation(data->_title);
  if (auto* text = _title.get()) text->SetText(_titleText);
  _themeSprite = data->_themeSprite;
  if (auto* logo = _themeLogo.get()) logo->SetSprite(_themeSprite);

  // Records are looked up by the translated title, not by the title term.
  std::vector<AudioRecord> records = GameProgress::GetSoundScapeRecord(_titleText);

  auto* play = GetComponentInChildren<SSPlayButton>(true);
  // A reference set in the template wins; otherwise the children are searched, and the result is
  // stored for Leave to use.
  auto* controller = _sSController.get() ? _sSController.get() : GetComponentInChildren<SSController>(true);
  auto* record = GetComponentInChildren<SSRecordButton>(true);
  auto* counters = _tDHelper.get() ? _tDHelper.get() : GetComponentInChildren<RuvUdedozTDHelper>(true);
  _sSController = controller;
  _tDHelper = counters;

  engine::Ref<SSController> ctrl(controller);
  if (play) {
    // Read before the records are moved into the play button; afterwards the vector's content
    // can't be relied on.
    bool hasRecords = !records.empty();
    play->Init([ctrl] { if (auto* c = ctrl.get()) c->TogglePlayWithStopSound(); },
               [ctrl] { if (auto* c = ctrl.get()) c->TogglePlay(); }, _sSButtons, std::move(records), counters);
    if (record)
      record->Init([ctrl] { if (auto* c = ctrl.get()) c->ToggleRecord(); }, play, hasRecords, counters);
  }
  engine::Ref<MMWindow> self(this);
  if (controller)
    controller->Init([self] { if (auto* w = self.get()) w->StopAllSound(); }, play);

  std::vector<engine::audio::SoundGroupObject*> groups;
  if (data->_audioPrefab.build) {
    engine::GameObject* audio =
        engine::GameObject::Instantiate(data->_audioPrefab.name, data->_audioPrefab.build, transform());
    if (audio) groups = engine::audio::SoundGroupObject::ChildGroups(*audio);
  }

  Analytics::_gameStr = AnalyticsName(data->_title);
  Analytics::RuvUdedozStart();

  // The arguments mean "needs forcing on", hence the negation. With sounds off and the playlist
  // on, the call is (true, false): the mixer is toggled and remembered, and the playlist is left
  // alone.
  ToggleAudio(!Audio::_soundsEnabled, !Audio::_playlistEnabled);
  Audio::PlayTheme(RUVUDEDOZ_THEME, "", false, {});

  engine::Ref<SSRecordButton> recorder(record);
  for (size_t i = 0; i < _sSButtons.size(); ++i) {
    SSButton* button = _sSButtons[i].get();
    if (!button) continue;
    engine::Ref<SSButton> b(button);
    // Only buttons that exist add a stop action, so this list can be shorter than the button list.
    _stopAllSound.push_back([b] { if (auto* x = b.get()) x->StopAudio(); });
    std::string icon = i < data->_iconList.size() ? data->_iconList[i] : "";
    std::string sound;
    // With 8 buttons and 6 groups, buttons 6 and 7 log a warning and are still set up, with an
    // empty sound name.
    if (i < groups.size()) {
      button->_soundGroup = groups[i];
      sound = groups[i]->GroupName();
    } else {
      engine::Debug::LogWarning("The soundscape theme has no sound group for button " + std::to_string(i));
    }
    button->Init(icon, data->_themeColor, data->_iconColor, sound, static_cast<int>(i),
                 [recorder](int id, int variation, const std::string& name) {
                   if (auto* r = recorder.get()) r->RecordSound(id, variation, name);
                 });
    if (counters) counters->Init(static_cast<int>(i), sound);
  }
}

// A false argument changes nothing. The flags record what was forced on, not whether sound is on,
// and Leave relies on that.
void MMWindow::ToggleAudio(bool soundsEnabled, bool playlistEnabled) {
  if (soundsEnabled) {
    Audio::ToggleMixer(true);
    _soundsEnabled = true;
  }
  if (playlistEnabled) {
    if (auto* theme = engine::audio::PlaylistController::InstanceByName(THEME)) theme->StartPlaylist(RUVUDEDOZ_THEME);
    _playlistEnabled = true;
  }
}

void MMWindow::StopAllSound() {
  for (auto& stop : _stopAllSound) stop();
}

ui::WindowHandlePtr MMWindow::BackButton() {
  // Must come first: the visit is reported from this window's own counters, which the routine does
  // not touch.
  Leave();
  // The instructions replace this window, so the routine runs on the window manager.
  if (auto* manager = ui::UI::Instance()) manager->StartCoroutine(OpenMMInstruction());
  return nullptr;
}

void MMWindow::Leave() {
  auto* counters = _tDHelper.get();
  // Counted before the JSON is built, so that a playback cut short by leaving is part of the
  // report.
  if (auto* controller = _sSController.get(); controller && controller->IsPlaying() && counters)
    ++counters->_recordStopped;
  Analytics::RuvUdedozEnd(counters ? counters->GetJSON() : std::string("{}"));
  // Clearing each flag keeps a second call from toggling the mixer or stopping the playlists
  // again.
  if (_soundsEnabled) {
    Audio::ToggleMixer(true);
    _soundsEnabled = false;
  }
  if (_playlistEnabled) {
    engine::audio::AudioManager::StopAllPlaylists();
    _playlistEnabled = false;
  }
}

engine::Routine MMWindow::OpenMMInstruction() {
  // Local copies live in the coroutine's own frame, so nothing after the first wait reads a member
  // of a window that may be gone by then.
  ui::WindowReference loadingRef = _loading;
  ui::WindowReference instructionsRef = _instructions;
  auto loading = ui::UI::Open(loadingRef);
  co_await loading;
  // The callback captures nothing, so it too does not depend on this window; it starts the menu
  // music and closes the loading layer.
  auto instructions = ui::UI::Open(instructionsRef, std::any(true), [] {
    Audio::PlayMenuTheme();
    ui::UI::Close(ui::WindowLayers::Loading);
  });
  co_await instructions;
}

}  // namespace ca::zepho
