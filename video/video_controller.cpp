/*
 * Keeps the gallery list current for one persistent controller. Awake claims the single instance
 * and listens for language changes, Start sends the first request, and each request ends in either
 * the response or the failure handler, which replaces the list. A generation counter shared by all
 * requests decides whose result may still do so.
 */
#include "video/video_controller.h"

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/localization/localization.h"
#include "video/video_request.h"

namespace ca::zepho {

using engine::localization::Localization;

void VideoController::Awake() {
  if (_instance && _instance.get() != this) {
    // A duplicate leaves before it subscribes, so _listening stays false and its OnDestroy removes
    // nothing; Start skips it as well.
    engine::Object::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  engine::Ref<VideoController> self(this);
  _localizeListener = Localization::onLocalize().AddScoped(this, [self] {
    if (auto* c = self.get()) c->LocalizeCallback();
  });
  _listening = true;
}

void VideoController::Start() {
  if (_instance.get() == this) RefreshGalleryVideoList();
}

void VideoController::OnDestroy() {
  if (_listening) Localization::onLocalize().Remove(_localizeListener);
  _listening = false;
}

const UrlVideoData& VideoController::Data() const {
  if (const UrlVideoData* d = _data.get()) return *d;
  return *UrlVideoData::Default();
}

std::string VideoController::_galleryUrl() const {
  const UrlVideoData& data = Data();
  return data._gallery() + Localization::CurrentLanguageCode() + data._gallerySuffix;
}

void VideoController::RefreshGalleryVideoList(std::function<void()> callback) {
  // If request 1 is still running when request 2 starts, the counter is 2; request 1 then compares
  // 1 with 2, gets null and its result is dropped.
  int generation = ++_generation;
  _requestedLanguage = Localization::CurrentLanguageCode();
  engine::Ref<VideoController> self(this);
  auto current = [self, generation]() -> VideoController* {
    VideoController* c = self.get();
    return c && c->_generation == generation ? c : nullptr;
  };
  // The caller's callback goes in without the generation check, so the caller of a replaced
  // request is not left waiting.
  StartCoroutine(VideoRequest::Send(
      _galleryUrl(), Data(),
      [current](const std::string& response) {
        if (auto* c = current()) c->OnGalleryResponseReceived(response);
      },
      [current] {
        if (auto* c = current()) c->OnGalleryRequestFailed();
      },
      std::move(callback), _timeout));
}

void VideoController::OnGalleryResponseReceived(const std::string& response) {
  // Set before parsing, so an unusable answer leaves an empty list, while a failed request leaves
  // none.
  _galleryVideoList.emplace();
  // Entities are replaced first, as the parser would otherwise keep them as plain characters. The
  // last argument turns exceptions off; broken JSON comes back as discarded.
  auto doc = nlohmann::ordered_json::parse(RemoveHTMLSymbol(response), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Debug::LogWarning("VideoController: the gallery answer is not a JSON object");
    return;
  }
  auto results = doc.find("results");
  if (results == doc.end()) return;
  if (!results->is_array()) {
    engine::Debug::LogWarning("VideoController: the gallery's \"results\" is not a list");
    return;
  }
  for (const auto& item : *results) {
    // Skips just the bad element; members missing from a good one become empty text below.
    if (!item.is_object()) continue;
    GalleryElement e = GalleryElement::FromJson(item);
    VideoData video;
    video.VideoTitle = e.title.value_or("");
    video.ThumbnailURL = e.imageURL.value_or("");
    video.VideoURL = e.videoURL.value_or("");
    video._descriptionUrl = e.description.value_or("");
    video.PublishedDate = e.publish_date.value_or("");
    video.Featured = e.featured_video.value_or("");
    _galleryVideoList->push_back(std::move(video));
  }
}

void VideoController::OnGalleryRequestFailed() { _galleryVideoList.reset(); }

void VideoController::LocalizeCallback() {
  // The language is noted when a request starts, so a repeated event during the download does not
  // send a second one. A failed request is not retried here either.
  if (Localization::CurrentLanguageCode() == _requestedLanguage) return;
  RefreshGalleryVideoList();
}

}  // namespace ca::zepho
