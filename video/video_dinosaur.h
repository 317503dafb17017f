#pragma once
// The dinosaur card's videos: when the card starts, the current dinosaur's video document
// is fetched (through the connectivity gate) and the card's video button is enabled when the
// dinosaur has a list of videos, disabled when it has none or the request failed. With no
// network at all nothing is asked and the button keeps the state the card gave it.
// OpenVideoDinosaur (the video button) plays the list in the player window.
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "video/url_video_data.h"
#include "video/video_data.h"

namespace ca::zepho {

class VideoDinosaur : public engine::Behaviour {
 public:
  static constexpr int TIMEOUT = 5;  // seconds
  static constexpr const char* ELEMENT_THUMBNAIL = "thumbnailImage";
  static constexpr const char* ELEMENT_VIDEO = "video";
  static constexpr const char* ELEMENT_DESCRIPTION = "description";

  // Authored: the player window's template and the service's data (the app's asset when unset).
  ui::WindowReference _videoPlayerPanel;
  engine::Ref<UrlVideoData> _urlVideoData;

  const std::optional<std::vector<VideoData>>& VideoDataList() const { return _videoDataList; }
  const std::string& _Url() const { return _url; }

  void Start() override;
  // The address of the current dinosaur's document; none when it has no video (or no id).
  void SetUrl();
  void CallServer();
  // The id of a special card from its name key: its fourth "_"-separated part, with one "0"
  // in front unless it has three characters. Empty when the key has fewer than four parts.
  static std::string ConvertNameToDinoId(const std::string& dinoName);
  // The videos of a dinosaur document; none for an empty or too short answer, or one that
  // is not a dinosaur document.
  static std::optional<std::vector<VideoData>> ParserDinoVideo(const std::string& response);
  void OnServerDinoCardSuccess(const std::string& response);
  void OnServerDinoCardFail();
  void OpenVideoDinosaur();
  static std::string RemoveHTMLSymbol(const std::string& text) { return ca::zepho::RemoveHTMLSymbol(text); }

  int _timeout = TIMEOUT;

 private:
  const UrlVideoData& Data() const;
  void SetVideoButton(bool active);

  std::string _url;
  std::optional<std::vector<VideoData>> _videoDataList;
};

}  // namespace ca::zepho
