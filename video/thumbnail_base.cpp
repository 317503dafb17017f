/*
 * Fetches one video's picture in a coroutine and shows a reduced copy. Init stores the video and
 * starts the download, and OnEnable starts it again if it ended before the picture was settled. A
 * fetched picture goes through the virtual SetTexture, where a subclass can add its own steps; a
 * failed one calls _onVideoLoad directly. This class does not call it on success, so a subclass
 * that needs the signal has to.
 */
#include "video/thumbnail_base.h"

#include "platform/content/web_request.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/texture/download_handler_texture.h"
#include "video/video_player_panel.h"

namespace ca::zepho {

using engine::content::DownloadHandlerTexture;

void ThumbnailBase::Init(int aCurrentVideoId, std::vector<VideoData> videoDatas, Action callback) {
  SetPictureColor({1, 1, 1, 0});
  _loaded = false;
  _datas = std::move(videoDatas);
  _videoId = aCurrentVideoId;
  _onVideoLoad = std::move(callback);
  // A reused tile may still be fetching its previous picture, which must not land on the new
  // video.
  StopCoroutine(_download);
  _init = false;  // the enable below must not start a second download
  gameObject()->SetActive(true);
  // Under an inactive parent the tile is still not enabled; the download then waits for OnEnable,
  // which _init lets through from here on.
  if (isActiveAndEnabled()) _download = StartCoroutine(GetTextureFromWebRequest());
  _init = true;
}

void ThumbnailBase::OnEnable() {
  if (_init && !_loaded && !_download.IsRunning()) _download = StartCoroutine(GetTextureFromWebRequest());
}

const VideoData* ThumbnailBase::Video() const {
  // Covers an empty list too, so callers get null and not a bad reference.
  if (_videoId < 0 || _videoId >= static_cast<int>(_datas.size())) return nullptr;
  return &_datas[static_cast<size_t>(_videoId)];
}

void ThumbnailBase::SetPictureColor(engine::Color c) {
  if (auto* picture = _thumbnail.get()) picture->SetColor(c);
}

engine::Routine ThumbnailBase::GetTextureFromWebRequest() {
  const VideoData* video = Video();
  auto request = DownloadHandlerTexture::GetTexture(video ? video->ThumbnailURL : "");
  request->SetTimeout(TIMEOUT);
  auto operation = request->SendWebRequest();
  auto wait = engine::WaitWhile([operation] { return operation->keepWaiting(); });
  co_await wait;
  auto* handler = dynamic_cast<DownloadHandlerTexture*>(request->downloadHandler().get());
  // Taken before Dispose; the shared pointer keeps the texture alive after the request lets go of
  // it.
  std::shared_ptr<engine::Texture2D> texture = handler ? handler->texture() : nullptr;
  request->Dispose();
  if (texture) {
    SetTexture(std::move(texture));
  } else {
    engine::Debug::LogWarningFormat("Thumbnail {}: the picture could not be fetched: {}", _videoId, request->error());
    if (auto* spinner = _loading.get()) spinner->SetActive(false);
    // A copy, so this download's callback still runs if the panel's error handling replaces
    // _onVideoLoad.
    Action loaded = _onVideoLoad;
    if (engine::device::Device::internetReachability() == engine::device::NetworkReachability::NotReachable) {
      if (auto* panel = engine::GameObject::FindObjectOfType<VideoPlayerPanel>()) panel->OnThumbnailLoadedError();
    }
    if (loaded) loaded();
  }
  SetPictureColor(engine::Color::white());
  // Set after a failure as well, so enabling the tile again does not retry; only another Init
  // does.
  _loaded = true;
}

void ThumbnailBase::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
  SetPictureColor(engine::Color::white());
  auto small = std::make_shared<engine::Texture2D>(THUMBNAIL_RESOLUTION, THUMBNAIL_RESOLUTION);
  std::shared_ptr<engine::Texture2D> shown;
  // On success the full-size picture is released here and the small one shown; on failure the
  // full-size one moves on to the display.
  if (engine::Graphics::ConvertTexture(*texture, *small)) {
    shown = std::move(small);
    texture.reset();
  } else {
    engine::Debug::LogWarning("Could not compress thumbnail: High resolution Texture");
    shown = std::move(texture);
  }
  if (auto* picture = _thumbnail.get()) picture->SetTexture(std::move(shown));
  if (auto* spinner = _loading.get()) spinner->SetActive(false);
}

void ThumbnailBase::OnDestroy() {
  if (auto* picture = _thumbnail.get()) picture->SetTexture(nullptr);
}

}  // namespace ca::zepho
