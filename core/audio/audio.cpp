/*
 * Keeps the two switches, the remembered theme and one pending end action in static state, and
 * turns calls into audio manager and playlist controller requests. PlayTheme is the centre:
 * PlayMenuTheme, TogglePlaylist and SetAudio go through it, and it decides whether the controller
 * starts, what is remembered and when the previous scene music ends. ReplayPlaylist starts again
 * from the remembered names, while StopPlaylist runs the end action alone.
 */
#include "core/audio/audio.h"

#include "platform/audio/audio_manager.h"
#include "platform/audio/playlist_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/prefs.h"

namespace ca::zepho {
namespace {

using engine::audio::AudioManager;
using engine::audio::PlaylistController;

// Registers the reset once, during static initialisation; the bool exists only to give the lambda
// something to initialise.
const bool kResets = [] {
  engine::Engine::onReset().Add([] { Audio::ResetForTests(); });
  return true;
}();

PlaylistController* ThemeController() { return PlaylistController::InstanceByName(Audio::THEME); }

}  // namespace

void Audio::PlayGeneralBtn() { PlaySound(GENERAL_BUTTON); }

void Audio::PlaySound(const std::string& soundName, std::function<void()> callback) {
  (void)kResets;
  auto variation = AudioManager::PlaySound(soundName);
  // When no variation started, the callback is dropped and never runs, so callers must not depend
  // on it for cleanup.
  if (variation && callback) variation->soundFinished().Add([cb = std::move(callback)] { cb(); });
}

void Audio::PlayMenuTheme() { PlayTheme(PLAYLIST_MAIN, THEME_MENU, false, {}); }

void Audio::PlayTheme(const std::string& playlistName, const std::string& soundName, bool skipSaveAndCallback,
                      std::function<void()> callback) {
  if (!PlaylistController::Instances().empty()) {
    PlaylistController* theme = ThemeController();
    // A theme without a clip name never counts as already playing.
    if (theme && !soundName.empty() && theme->CurrentClipName() == soundName) return;
  }
  // With music off nothing starts, but the code below still remembers the theme, so ReplayPlaylist
  // can start it once music is on.
  if (_playlistEnabled) {
    if (PlaylistController* theme = ThemeController()) theme->StartPlaylist(playlistName, soundName);
  }
  if (skipSaveAndCallback) return;
  _currentThemeSoundName = soundName;
  _currentPlaylistName = playlistName;
  // The previous end action is taken out before it runs, so it cannot run twice.
  auto previous = std::move(_callback);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly before the
  // old action runs; HasCallback is then false during that action.
  _callback = nullptr;
  if (previous) previous();
  _callback = std::move(callback);
}

void Audio::ReplayPlaylist() {
  if (!_playlistEnabled) return;
  PlaylistController* theme = ThemeController();
  if (theme) theme->StartPlaylist(_currentPlaylistName, _currentThemeSoundName);
  for (PlaylistController* c : PlaylistController::Instances()) {
    // The theme controller was already started above with the remembered names; restarting it here
    // would start it twice.
    if (c != theme) c->RestartPlaylist();
  }
}

void Audio::StopPlaylist() {
  auto previous = std::move(_callback);
  _callback = nullptr;
  if (previous) previous();
}

void Audio::FadePlaylist(float volume) {
  for (PlaylistController* c : PlaylistController::Instances()) c->FadeToVolume(volume, 1.f);
}

void Audio::HeaderHUD() {
  for (PlaylistController* c : PlaylistController::Instances()) {
    if (c->ControllerName() != THEME) c->FadeToVolume(0.f, AudioManager::crossFadeTime());
  }
}

void Audio::StopSound(const std::string& sound) { AudioManager::StopAllOfSound(sound); }
bool Audio::IsSoundPlaying(const std::string& sound) { return AudioManager::IsSoundGroupPlaying(sound); }

void Audio::ToggleMixer(bool overrideSave) {
  if (_soundsEnabled) AudioManager::StopAllSounds();
  _soundsEnabled = !_soundsEnabled;
  // Off means silent: sounds started while off run unheard.
  AudioManager::SetMixerMuted(!_soundsEnabled);
  if (!overrideSave) engine::PlayerPrefs::SetInt(SOUNDS_ENABLED, _soundsEnabled ? 1 : 0);
}

void Audio::TogglePlaylist() {
  bool wasOn = _playlistEnabled;
  // Flipped before PlayTheme, which starts the controller only while the switch is on.
  _playlistEnabled = !_playlistEnabled;
  if (wasOn)
    AudioManager::StopAllPlaylists();
  else
    PlayTheme(PLAYLIST_MAIN, THEME_MENU, true, {});
  engine::PlayerPrefs::SetInt(PLAYLIST_ENABLED, _playlistEnabled ? 1 : 0);
}

// Expects both switches to be still true, because a stored off is applied by toggling: a stored 0
// turns true into false and writes 0 again. A missing key leaves its switch as it is.
void Audio::SetAudio() {
  if (engine::PlayerPrefs::HasKey(SOUNDS_ENABLED) && engine::PlayerPrefs::GetInt(SOUNDS_ENABLED) <= 0) {
    ToggleMixer(false);
  }
  if (!engine::PlayerPrefs::HasKey(PLAYLIST_ENABLED)) return;
  if (engine::PlayerPrefs::GetInt(PLAYLIST_ENABLED) <= 0)
    TogglePlaylist();
  else
    PlayTheme(PLAYLIST_MAIN, THEME_HOME, false, {});
}

void Audio::ToggleBus(const std::string& busName, bool pause) {
  if (pause)
    AudioManager::PauseBus(busName);
  else
    AudioManager::UnpauseBus(busName);
}

void Audio::ResetForTests() {
  _playlistEnabled = true;
  _soundsEnabled = true;
  _currentPlaylistName = PLAYLIST_MAIN;
  _currentThemeSoundName = THEME_HOME;
  _callback = nullptr;
}

}  // namespace ca::zepho
