/*
 * Creates playlist rows in pages and counts the rows that report back as loaded. LoadThumbnails
 * resumes at _videoIndex and stops once _videoCount reaches the page size. CountLoaded zeroes both
 * page counters after a full page of reports, which lets the next call add rows.
 */
#include "video/video_thumbnails_instantiator.h"

namespace ca::zepho {

void VideoThumbnailsInstantiator::LoadThumbnails(const std::vector<VideoData>& videoDatas, Action callback) {
  engine::Transform* root = _layoutRoot.get();
  if (!root || !_thumbnailsPrefab.build) return;
  engine::Ref<VideoThumbnailsInstantiator> self(this);
  Action loaded = [self, callback] {
    if (auto* i = self.get()) i->CountLoaded(callback);
  };
  const int count = static_cast<int>(videoDatas.size());
  for (int index = _videoIndex; index < count && _videoCount < _numberOfVideoToLoad; ++index) {
    engine::GameObject* row = engine::GameObject::Instantiate(_thumbnailsPrefab.name, _thumbnailsPrefab.build, root);
    auto* thumbnail = row ? row->GetComponent<ThumbnailVideoGallery>() : nullptr;
    if (!thumbnail) continue;
    _thumbnails.emplace_back(thumbnail);
    ++_videoIndex;
    ++_videoCount;
    thumbnail->Init(index, videoDatas, loaded);
    if (index == count - 1)
      if (auto* spinner = _loading.get()) spinner->SetActive(false);
  }
  // New rows are added behind the spinner, so it is moved to the end again.
  if (auto* spinner = _loading.get()) spinner->transform()->SetAsLastSibling();
}

void VideoThumbnailsInstantiator::CountLoaded(const Action& callback) {
  ++_videoLoadedCount;
  // With pages of 8, a call after seven reports adds nothing; after the eighth it continues at
  // index 8.
  if (_videoLoadedCount >= _numberOfVideoToLoad) {
    _videoCount = 0;
    _videoLoadedCount = 0;
  }
  if (callback) callback();
}

void VideoThumbnailsInstantiator::OnThumbnailLoaded() { CountLoaded({}); }

}  // namespace ca::zepho
