#pragma once
// A video's thumbnail: downloads the video's picture, shrinks it to 256 x 256 on the graphics
// device and shows it; the spinner goes once it is there. A picture that cannot be shrunk
// is shown as it came. Subclasses decide what a tap does.
//
// A picture that cannot be fetched still counts as arrived for the playlist's paging (so
// the next page is not held up for good), and the player window's connectivity gate runs
// only when the device has lost its network; a single broken picture does not restart the
// video that plays.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/texture/raw_image.h"
#include "video/video_data.h"

namespace ca::zepho {

class ThumbnailBase : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr int THUMBNAIL_RESOLUTION = 256;
  // Seconds a picture may take to arrive.
  static constexpr int TIMEOUT = 10;

  // Authored.
  engine::Ref<engine::GameObject> _loading;
  engine::Ref<engine::ui::RawImage> _thumbnail;

  bool _textureLoaded() const { return _loaded; }
  int _currentVideoID() const { return _videoId; }
  const std::vector<VideoData>& _videoDatas() const { return _datas; }

  virtual void Init(int aCurrentVideoId, std::vector<VideoData> videoDatas, Action callback);
  virtual engine::Routine GetTextureFromWebRequest();
  virtual void SetTexture(std::shared_ptr<engine::Texture2D> texture);
  virtual void OnButtonClick() = 0;

  void OnEnable() override;
  void OnDestroy() override;

 protected:
  const VideoData* Video() const;
  void SetPictureColor(engine::Color c);

  Action _onVideoLoad;
  bool _init = false;
  bool _loaded = false;
  int _videoId = 0;
  std::vector<VideoData> _datas;
  engine::Coroutine _download;
};

}  // namespace ca::zepho
