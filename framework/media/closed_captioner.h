#pragma once
// Closed captions for a media controller: SubRip text parsed into timed cues, and every
// frame the cue that covers the media's present time written into the controller's
// captions, from where the media bar shows it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/media/listener_set.h"
#include "platform/engine/object.h"

namespace ca::zepho::media {

class MediaController;

using CaptionTime = std::pair<float, float>;  // start and end, in seconds

struct ParsedCaptions {
  std::vector<CaptionTime> times;
  std::vector<std::string> texts;  // entry i belongs to times[i]
};

class ClosedCaptioner : public engine::Behaviour {
 public:
  // A line of white space only, or empty (matched whole).
  static constexpr const char* EMPTY_PATTERN = R"([\t\n\v\f\r ]*)";
  // A cue's time line (found anywhere in the line).
  static constexpr const char* TIME_PATTERN = R"((\d+:\d+:\d+,\d+ --> \d+:\d+:\d+,\d+))";

  void Init(MediaController* controller, const std::string& content);

  // Cues in the order of the text. A cue whose time line has a malformed stamp is left out
  // whole (time and text), with a warning, so one bad line costs one caption.
  static ParsedCaptions ParseSRTCaptions(const std::string& caption);
  // One "hh:mm:ss,fff" stamp (hours 00 to 23) in seconds; false when malformed.
  static bool TryParseTimeStamp(const std::string& stamp, float& seconds);
  // The whole file as UTF-8 text, read under an exclusive lock. Throws std::system_error
  // when the file is missing, unreadable or held by another reader or writer.
  static std::string ParseSRTFile(const std::filesystem::path& path);

  // The text to show at `currentTime`; empty between cues.
  std::string BinarySearchCaptions(float currentTime);

  void Play() { _isPlaying = true; }
  void Pause() { _isPlaying = false; }
  void EndMedia() { _isPlaying = false; }
  void MoveTo(float time) { _currentTime = time; }

  void Update() override;

  const std::vector<std::string>& captions() const { return _captions; }
  const std::vector<CaptionTime>& captionTimes() const { return _captionTimes; }
  bool isPlaying() const { return _isPlaying; }

 private:
  engine::Ref<MediaController> _controller;
  std::vector<std::string> _captions;
  std::vector<CaptionTime> _captionTimes;
  CaptionTime _currentTimeLapse{0.f, 0.f};
  std::int32_t _lastIndex = -1;
  bool _isPlaying = false;
  float _currentTime = 0;
  ListenerSet _listeners;
};

}  // namespace ca::zepho::media
