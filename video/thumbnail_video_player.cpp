/*
 * A tap first has the player window send the end data of the video it was playing, and only then
 * starts the tile's own video there.
 */
#include "video/thumbnail_video_player.h"

#include <any>

#include "video/video_player_panel.h"

namespace ca::zepho {

void ThumbnailVideoPlayer::OnButtonClick() {
  if (auto* open = engine::GameObject::FindObjectOfType<VideoPlayerPanel>()) open->SendVideoEndData();
  // Copies the playlist before the callback and the panel run, so changes they make to this tile
  // do not reach it.
  VideoPlayer next(_videoId, _datas);
  if (_onVideoLoad) _onVideoLoad();
  if (auto* panel = gameObject()->GetComponentInParent<VideoPlayerPanel>(true)) panel->Init(std::any(next));
}

void ThumbnailVideoPlayer::ClearThumbnail() {
  if (auto* picture = _thumbnail.get()) picture->SetTexture(nullptr);
}

}  // namespace ca::zepho
