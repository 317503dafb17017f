#pragma once
// The panel over the player when a video has ended: the next video's tile, a Replay and a
// Play-next button, and (with auto replay) a caption that counts the seconds down before
// the next video plays by itself. The controls cannot pause while it is open.
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/localization/localization_params.h"
#include "platform/localization/localized_text.h"
#include "video/video_data.h"

namespace ca::zepho {

class VideoUI;

class EndingVideoPanel : public engine::Behaviour {
 public:
  // Authored.
  engine::Ref<VideoUI> _UI;
  engine::Ref<engine::localization::LocalizationParams> _params;
  std::string _replayText;
  std::string _playNextText;
  engine::Ref<engine::localization::LocalizedText> _localize;
  std::string _paramName = "Time";
  bool _autoReplayActive = true;

  void Open(float waitTime, int nextToPlay, const VideoPlayer& player);
  void Update() override;
  void Play();
  void Replay();
  void ResetPanel();

  bool _Running() const { return _running; }
  float _WaitTime() const { return _waitTime; }
  int _IndexToPlay() const { return _indexToPlay; }

 private:
  float _initialTime = 0;
  float _waitTime = 0;
  bool _running = false;
  int _indexToPlay = 0;
  std::optional<VideoPlayer> _player;
};

}  // namespace ca::zepho
