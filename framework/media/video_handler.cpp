/*
 * Drives the engine's video player from the controller's events and sends the player's own events
 * back. Awake finds the player, Init sets the source, attaches the listeners and starts
 * preparation, and OnPrepared then reports the media as loaded, fades the cover and may start
 * playback. MoveTo and CurrentTime share the seek state, which hides the delay between asking for
 * a time and reaching it.
 */
#include "framework/media/video_handler.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ca::zepho::media {

using engine::Debug;

float VideoHandler::Duration() { return _player ? static_cast<float>(_player->length()) : 0.f; }

bool VideoHandler::IsPlaying() { return _player && _player->isPlaying(); }

float VideoHandler::CurrentTime() {
  if (!_player) return 0.f;
  // If the player is at 10 and is sent to 40, it may go on reporting 10 for a while. Until that
  // number changes, 40 is returned, so a slider does not jump back.
  if (_isSeeking && !VideoTimeAsReachRequestedSeekTime()) return static_cast<float>(_seekTime);
  _isSeeking = false;
  return static_cast<float>(_player->time());
}

void VideoHandler::Awake() { _player = GetComponent<engine::media::VideoPlayer>(); }

void VideoHandler::Init(MediaController* player, const StreamVideoClip& svc, bool autoPlay) {
  _listeners.Clear();
  _controller = player;
  _autoPlay = autoPlay;
  if (!_player) {
    Debug::LogError("VideoHandler: no video player on '" + gameObject()->Path() + "', the video is left out");
    return;
  }
  // A clip wins over an address. With neither, the player keeps the source it already has.
  if (svc.clip()) _player->SetClip(svc.clip());
  else if (!svc.url().empty()) _player->SetUrl(svc.url());

  _listeners.Add(player, player->OnMediaStart, this, [this] { Play(); });
  _listeners.Add(player, player->OnMediaPause, this, [this] { Pause(); });
  // A seek starts as a pause; the target time arrives later through OnFrameChanged.
  _listeners.Add(player, player->OnMediaSeek, this, [this] { Pause(); });
  _listeners.Add(player, player->OnFrameChanged, this, [this](float t) { MoveTo(t); });
  _listeners.Add(player, player->OnMediaEnded, this, [this] { EndMedia(); });
  if (!_fadeOut && _blocker) _blocker->gameObject()->SetActive(false);

  auto* video = _player.get();
  _listeners.Add(video, video->prepareCompleted, this, [this](engine::media::VideoPlayer*) { OnPrepared(); });
  _listeners.Add(video, video->started, this, [this](engine::media::VideoPlayer* p) {
    if (_controller) _controller->TriggerStartEvent(p);
  });
  _listeners.Add(video, video->loopPointReached, this, [this](engine::media::VideoPlayer* p) {
    if (_controller) _controller->TriggerEndEvent(p);
  });
  // Comes last, so the listeners are in place before the player can report that it is prepared.
  video->Prepare();
}

void VideoHandler::OnPrepared() {
  if (_controller) _controller->MediaLoaded();
  if (!_blocker) Debug::LogWarning("Missing a blocker ref to do the fade out");
  else if (_fadeOut) StartCoroutine(FadeOutCover());
  if (_autoPlay) Play();
}

// Expects a cover, which OnPrepared has checked. From alpha 1 over 1 s, 0.25 s leaves 0.75.
// Clearing _fadeOut at the end means a later Init does not fade again.
engine::Routine VideoHandler::FadeOutCover() {
  engine::Ref<engine::ui::Image> cover = _blocker;
  const float from = cover->color().a;
  float elapsed = 0;
  while (elapsed < _fadeDuration) {
    co_await engine::NextFrame();
    if (!cover) co_return;
    elapsed += engine::Time::deltaTime();
    engine::Color c = cover->color();
    c.a = engine::Mathf::Lerp(from, 0.f, elapsed / _fadeDuration);
    cover->SetColor(c);
  }
  engine::Color c = cover->color();
  c.a = 0;
  cover->SetColor(c);
  cover->gameObject()->SetActive(false);
  _fadeOut = false;
}

void VideoHandler::OnDestroy() {
  if (_player && _player->targetTexture()) _player->targetTexture()->Release();
}

void VideoHandler::Play() {
  if (_player) _player->Play();
}

void VideoHandler::Pause() {
  if (_player) _player->Pause();
}

void VideoHandler::Stop() {
  if (_player) _player->Stop();
}

void VideoHandler::MoveTo(float time) {
  if (!_player) return;
  _seekTime = time;
  _isSeeking = true;
  // Must be read before SetTime, since it is the value that later tells whether the player has
  // moved.
  _timeBeforeSeek = _player->time();
  _player->SetTime(time);
}

bool VideoHandler::VideoTimeAsReachRequestedSeekTime() { return _player && _player->time() != _timeBeforeSeek; }

void VideoHandler::EndMedia() {
  if (!_player) return;
  // Goes straight to the player, so the rewind is not recorded as a seek.
  _player->SetTime(0);
  Stop();
}

}  // namespace ca::zepho::media
