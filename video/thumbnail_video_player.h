#pragma once
// The end panel's tile of the next video: a tap plays that video in the player window.
#include "video/thumbnail_base.h"

namespace ca::zepho {

class ThumbnailVideoPlayer : public ThumbnailBase {
 public:
  void OnButtonClick() override;
  // Lets the shown picture go.
  void ClearThumbnail();
};

}  // namespace ca::zepho
