/*
 * Switches music by setting the volume of the playlist controllers to zero and back, while they
 * keep running. The former volumes sit in one static map shared by all instances, so they outlive
 * the switch that muted them. OnClick flips _isPlaying and shows the matching button.
 */
#include "games/soundscape/ss_toggle_theme.h"

#include <map>

#include "platform/audio/playlist_controller.h"
#include "platform/ui/button.h"

namespace ca::zepho {
namespace {

// The volume each muted controller had, given back on unmute.
std::map<const engine::audio::PlaylistController*, float>& MutedVolumes() {
  static std::map<const engine::audio::PlaylistController*, float> volumes;
  return volumes;
}

}  // namespace

void SSToggleTheme::MuteAllPlaylists(bool mute) {
  auto& muted = MutedVolumes();
  auto controllers = engine::audio::PlaylistController::Instances();
  if (mute) {
    for (auto* c : controllers) {
      // A second mute would otherwise store 0 as the volume to give back.
      if (muted.count(c)) continue;
      muted[c] = c->volume();
      c->SetVolume(0.f);
    }
    return;
  }
  for (auto* c : controllers) {
    auto it = muted.find(c);
    // A controller that appeared after the mute has no entry and gets full volume.
    c->SetVolume(it == muted.end() ? 1.f : it->second);
  }
  muted.clear();
}

void SSToggleTheme::Awake() {
  if (auto* button = GetComponentInChildren<engine::ui::Button>(true))
    button->onClick().AddScoped(this, [this] { OnClick(); });
}

void SSToggleTheme::Start() {
  if (auto* green = _greenButton.get()) green->Show();
}

void SSToggleTheme::OnClick() {
  _isPlaying = !_isPlaying;
  if (auto* counters = _tDController.get()) counters->MusicToggled();
  auto* red = _redButton.get();
  auto* green = _greenButton.get();
  if (_isPlaying) {
    MuteAllPlaylists(false);
    if (red) red->Hide();
    if (green) green->Show();
  } else {
    MuteAllPlaylists(true);
    if (red) red->Show();
    if (green) green->Hide();
  }
}

void SSToggleTheme::OnDestroy() {
  // Runs only when this switch left the music muted, so volumes are otherwise untouched.
  if (!_isPlaying) MuteAllPlaylists(false);
}

}  // namespace ca::zepho
