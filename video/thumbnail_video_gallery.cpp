/*
 * Adds the row's own content to the base class's download: once a picture arrives, SetTexture
 * fills in title and date, starts the fade and reports to the playlist. Separately, Update keeps
 * the background as tall as the play image, using the transforms that Start looked up.
 */
#include "video/thumbnail_video_gallery.h"

#include "video/release_date.h"
#include "video/video_player_panel.h"

namespace ca::zepho {

void ThumbnailVideoGallery::Start() {
  if (auto* background = _backgroundImage.get()) _backgroundTransform = background->rectTransform();
  if (auto* play = _playImage.get()) _playImageTransform = play->rectTransform();
}

void ThumbnailVideoGallery::Update() {
  auto* background = _backgroundTransform.get();
  auto* play = _playImageTransform.get();
  if (!background || !play) return;
  // The background's bottom edge follows the play image's height, whatever the layout did.
  float delta = play->rect().height - background->rect().height;
  if (delta == 0) return;
  _offsetMin = background->offsetMin();
  // Lowering the bottom edge adds height: with a play image of 120 and a background of 100, delta
  // is 20 and the edge drops by 20. A negative delta raises it.
  _offsetMin.y -= delta;
  background->SetOffsetMin(_offsetMin);
}

void ThumbnailVideoGallery::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
  ThumbnailBase::SetTexture(std::move(texture));
  const VideoData* video = Video();
  if (auto* title = _title.get()) title->SetText(video ? video->VideoTitle : "");
  if (auto* animations = _animations.get()) animations->Show();
  // The base class leaves this call to its subclasses on success; without it the playlist would
  // not learn that the picture is there.
  if (_onVideoLoad) _onVideoLoad();
  // Inactive children are searched too, because SetReleaseDate deactivates the label's object when
  // it has no valid date, and a reused row must find it again.
  if (auto* date = gameObject()->GetComponentInChildren<ReleaseDate>(true))
    date->SetReleaseDate(video ? std::optional<std::string>(video->PublishedDate) : std::nullopt);
}

void ThumbnailVideoGallery::OnButtonClick() {
  if (auto* panel = gameObject()->GetComponentInParent<VideoPlayerPanel>()) panel->PlayByID(_videoId);
}

void ThumbnailVideoGallery::SetHighlight(bool on) {
  if (auto* background = _backgroundImage.get()) background->SetEnabled(on);
  // The play image is the opposite of the highlight, so the two are not shown together.
  if (auto* play = _playImage.get()) play->SetEnabled(!on);
  for (const auto& image : _currentPlayingImages)
    if (auto* i = image.get()) i->SetEnabled(on);
}

void ThumbnailVideoGallery::Highlight() { SetHighlight(true); }
void ThumbnailVideoGallery::ResetHighlight() { SetHighlight(false); }

}  // namespace ca::zepho
