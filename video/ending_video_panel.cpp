/*
 * Runs the countdown after a video and starts the next or the same one through the parent
 * VideoPlayerPanel. Open stores the player and the next index, Update counts down, and Play and
 * Replay both end in ResetPanel, which gives pausing back and hides the panel.
 */
#include "video/ending_video_panel.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "video/thumbnail_video_player.h"
#include "video/video_player_panel.h"
#include "video/video_ui.h"

namespace ca::zepho {

void EndingVideoPanel::Open(float waitTime, int nextToPlay, const VideoPlayer& player) {
  if (auto* ui = _UI.get()) ui->_canPause = false;
  gameObject()->SetActive(true);
  _player = player;
  if (auto* next = gameObject()->GetComponentInChildren<ThumbnailVideoPlayer>(true))
    next->Init(nextToPlay, player._videoDatas, {});
  _indexToPlay = nextToPlay;
  // Without auto replay the countdown never starts and the panel waits for Play or Replay.
  if (_autoReplayActive) {
    _initialTime = _waitTime = waitTime;
    _running = true;
  }
  if (auto* caption = _localize.get()) caption->SetTerm(_autoReplayActive ? _replayText : _playNextText);
}

void EndingVideoPanel::Update() {
  if (!_running) return;
  if (auto* params = _params.get()) {
    // Rounded up, so 2.3 seconds left reads 3.
    auto left = static_cast<long long>(std::ceil(_waitTime));
    params->SetParameterValue(_paramName, std::to_string(left), false);
    if (auto* caption = _localize.get()) caption->OnLocalize();
  }
  _waitTime -= engine::Time::deltaTime();
  if (_waitTime <= 0) Play();
}

void EndingVideoPanel::Play() {
  if (auto* panel = gameObject()->GetComponentInParent<VideoPlayerPanel>(true)) panel->PlayByID(_indexToPlay);
  ResetPanel();
}

void EndingVideoPanel::Replay() {
  // Before the first Open there is no player, and Replay merely closes the panel.
  if (auto* panel = gameObject()->GetComponentInParent<VideoPlayerPanel>(true); panel && _player)
    panel->PlayByID(_player->_indexVideo);
  ResetPanel();
}

void EndingVideoPanel::ResetPanel() {
  if (auto* ui = _UI.get()) ui->_canPause = true;
  _running = false;
  gameObject()->SetActive(false);
  _waitTime = _initialTime;
}

}  // namespace ca::zepho
