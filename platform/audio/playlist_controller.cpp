/*
 * Plays the clips of one playlist by counting time rather than producing sound. The playlist is
 * kept by name and looked up in the audio manager at each use, so no pointer to it is held between
 * frames. Starting calls all end in PlayFrom, which sets the clip, the clock and the playing flag
 * together; Update then moves the fade and the clip clock on with unscaled time. Awake and
 * OnDestroy keep a shared registry for the static lookups.
 */
#include "platform/audio/playlist_controller.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine::audio {
namespace {
std::vector<Ref<PlaylistController>>& Registry() {
  static std::vector<Ref<PlaylistController>> all;
  static const bool hooked = (Engine::onReset().Add([] { Registry().clear(); }), true);
  (void)hooked;
  return all;
}
}  // namespace

std::vector<PlaylistController*> PlaylistController::Instances() {
  auto& all = Registry();
  // Entries whose controller is gone are dropped here, before raw pointers are handed out. The
  // result is a separate list, so a controller created or destroyed while a caller loops over it
  // does not disturb the loop.
  std::erase_if(all, [](const Ref<PlaylistController>& r) { return r == nullptr; });
  std::vector<PlaylistController*> out;
  for (auto& r : all) out.push_back(r.get());
  return out;
}

PlaylistController* PlaylistController::InstanceByName(const std::string& name) {
  for (PlaylistController* c : Instances()) {
    if (c->ControllerName() == name) return c;
  }
  return nullptr;
}

void PlaylistController::Awake() {
  Registry().push_back(Ref<PlaylistController>(this));
  if (!initialPlaylist.empty()) ChangePlaylist(initialPlaylist, startPlaylistOnAwake);
}

void PlaylistController::OnDestroy() {
  std::erase_if(Registry(), [this](const Ref<PlaylistController>& r) { return r == nullptr || r.get() == this; });
}

std::string PlaylistController::CurrentClipName() const {
  if (!_playing) return "";
  const Playlist* p = AudioManager::FindPlaylist(_playlist);
  if (!p || _clip < 0 || _clip >= static_cast<int>(p->clips.size())) return "";
  return p->clips[static_cast<size_t>(_clip)].name;
}

bool PlaylistController::isPlaying() const {
  // The flag says a playlist was started; the source can still veto it. Without a source the flag
  // alone decides.
  if (!_playing) return false;
  AudioSource* source = activeAudioSource();
  return !source || source->isPlaying();
}

bool PlaylistController::PlayFrom(int clipIndex) {
  const Playlist* p = AudioManager::FindPlaylist(_playlist);
  if (!p || p->clips.empty()) {
    Debug::LogWarning("Audio: there is no playlist named '" + _playlist + "' with clips");
    _playing = false;
    _clip = -1;
    return false;
  }
  // An index out of range is pulled to the nearest clip: with 3 clips, 7 becomes 2. The empty list
  // was turned away above, so the upper bound is never below 0.
  _clip = std::clamp(clipIndex, 0, static_cast<int>(p->clips.size()) - 1);
  _clipElapsed = 0.f;
  _playing = true;
  if (AudioSource* source = activeAudioSource()) source->Play();
  return true;
}

void PlaylistController::ChangePlaylist(const std::string& playlist, bool playFirstClip) {
  _playlist = playlist;
  _clipElapsed = 0.f;
  if (playFirstClip) {
    PlayFrom(0);
  } else {
    _playing = false;
    _clip = -1;
  }
}

void PlaylistController::StartPlaylist(const std::string& playlist, const std::string& startClip) {
  _playlist = playlist;
  int index = 0;
  if (!startClip.empty()) {
    const Playlist* p = AudioManager::FindPlaylist(playlist);
    index = p ? p->IndexOf(startClip) : -1;
    if (index < 0) {
      Debug::LogWarning("Audio: the playlist '" + playlist + "' has no clip named '" + startClip + "'");
      // An unknown clip still gives music, from the first clip.
      index = 0;
    }
  }
  PlayFrom(index);
}

void PlaylistController::RestartPlaylist() {
  if (!_playlist.empty()) PlayFrom(0);
}

void PlaylistController::StopPlaylist() {
  _playing = false;
  _clip = -1;
  _clipElapsed = 0.f;
  if (AudioSource* source = activeAudioSource()) source->Stop();
}

void PlaylistController::SetVolume(float v) {
  _volume = std::clamp(v, 0.f, 1.f);
  // Ends a running fade, which would otherwise overwrite this volume at the next Update.
  _fading = false;
}

void PlaylistController::FadeToVolume(float target, float seconds) {
  target = std::clamp(target, 0.f, 1.f);
  if (seconds <= 0.f) {
    SetVolume(target);
    return;
  }
  _fading = true;
  // Starting from the present volume lets a new fade take over from an unfinished one without a
  // jump. The early return above keeps a zero duration out of the division in Update.
  _fadeFrom = _volume;
  _fadeTo = target;
  _fadeDuration = seconds;
  _fadeElapsed = 0.f;
}

AudioSource* PlaylistController::activeAudioSource() const { return GetComponent<AudioSource>(); }

void PlaylistController::Update() {
  float dt = Time::unscaledDeltaTime();
  if (_fading) {
    _fadeElapsed += dt;
    float t = std::min(1.f, _fadeElapsed / _fadeDuration);
    _volume = _fadeFrom + (_fadeTo - _fadeFrom) * t;
    if (t >= 1.f) _fading = false;
  }
  // The fade has already moved by now, so the volume also changes while the controller is stopped.
  if (!isPlaying()) return;
  const Playlist* p = AudioManager::FindPlaylist(_playlist);
  if (!p || p->clips.empty()) return;
  _clipElapsed += dt;
  // Clips of zero length would spin; they count as one frame each.
  while (_clipElapsed >= p->clips[static_cast<size_t>(_clip)].length) {
    float len = p->clips[static_cast<size_t>(_clip)].length;
    // The overshoot carries into the next clip: 2.5 s into a 2 s clip leaves 0.5 s, and a long
    // frame can pass several clips.
    _clipElapsed = len > 0.f ? _clipElapsed - len : 0.f;
    _clip = (_clip + 1) % static_cast<int>(p->clips.size());
    if (len <= 0.f) break;
  }
}

}  // namespace engine::audio
