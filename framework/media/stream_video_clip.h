#pragma once
// The video part of a media: a clip asset or a streamed address (either may be empty).
#include <memory>
#include <string>

#include "platform/media/media_assets.h"

namespace ca::zepho::media {

class StreamVideoClip {
 public:
  StreamVideoClip(std::shared_ptr<const engine::media::VideoClip> clip, std::string url)
      : _clip(std::move(clip)), _url(std::move(url)) {}
  const std::shared_ptr<const engine::media::VideoClip>& clip() const { return _clip; }
  const std::string& url() const { return _url; }

 private:
  std::shared_ptr<const engine::media::VideoClip> _clip;
  std::string _url;
};

}  // namespace ca::zepho::media
