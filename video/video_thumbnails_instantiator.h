#pragma once
// The playlist's rows, created page by page: a page of 8 rows at a time, and the next page
// only once every picture of the current page has arrived (and the player asks again, when
// the list is scrolled to its end). Rows are never removed. The spinner row stays last and
// goes once the row of the last video exists.
#include <functional>
#include <vector>

#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "video/thumbnail_video_gallery.h"
#include "video/video_data.h"

namespace ca::zepho {

class VideoThumbnailsInstantiator : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  // Authored.
  engine::content::PrefabAsset _thumbnailsPrefab;
  engine::Ref<engine::Transform> _layoutRoot;
  int _numberOfVideoToLoad = 8;
  int _inactiveChildCount = 2;
  engine::Ref<engine::GameObject> _loading;

  std::vector<engine::Ref<ThumbnailVideoGallery>> _thumbnails;

  void LoadThumbnails(const std::vector<VideoData>& videoDatas, Action callback);
  // The row-loaded count without a callback.
  void OnThumbnailLoaded();

  int _VideoIndex() const { return _videoIndex; }
  int _VideoCount() const { return _videoCount; }
  int _VideoLoadedCount() const { return _videoLoadedCount; }

 private:
  void CountLoaded(const Action& callback);

  int _videoIndex = 0;
  int _videoCount = 0;
  int _videoLoadedCount = 0;
};

}  // namespace ca::zepho
