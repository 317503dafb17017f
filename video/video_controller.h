#pragma once
// The gallery: every published video in the user's language, fetched from the video
// service when the controller starts and again whenever the language changes, and kept for
// the whole run. One controller exists, on a persistent object; a second one removes its
// own object.
//
// The list is none until the first answer, the answer's videos after a successful one and
// none again after a failed one. Only the newest request may set it: the answer to a
// request that a later one (in another language) has replaced is dropped, so a late answer
// in the old language never overwrites the new one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "video/url_video_data.h"
#include "video/video_data.h"

namespace ca::zepho {

class VideoController : public engine::Behaviour {
 public:
  static constexpr int TIMEOUT = 5;  // seconds

  static VideoController* Instance() { return _instance.get(); }

  std::optional<std::vector<VideoData>> _galleryVideoList;
  // Authored; the app's asset when unset.
  engine::Ref<UrlVideoData> _data;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The gallery document's address in the current language.
  std::string _galleryUrl() const;
  // Starts one gallery request; `callback` (may be none) runs once it has an answer or failed.
  void RefreshGalleryVideoList(std::function<void()> callback = {});
  void OnGalleryResponseReceived(const std::string& response);
  void OnGalleryRequestFailed();
  static std::string RemoveHTMLSymbol(const std::string& text) { return ca::zepho::RemoveHTMLSymbol(text); }
  // On every localisation: a new request when the language is not the one last asked for.
  void LocalizeCallback();

  // Seconds a request may take (tests shorten it).
  int _timeout = TIMEOUT;

 private:
  const UrlVideoData& Data() const;

  static inline engine::Ref<VideoController> _instance;
  engine::ListenerId _localizeListener = 0;
  bool _listening = false;
  int _generation = 0;
  std::string _requestedLanguage;
};

}  // namespace ca::zepho
