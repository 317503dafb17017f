/*
 * Puts the playlist at a row and, frame by frame in portrait, folds or unfolds the info bar by
 * comparing the scroll position with a stored start position. The position is 1 at the top and
 * falls towards 0 at the bottom, so scrolling down makes it smaller.
 */
#include "video/scroll_playlist.h"

#include "framework/mobile/device_orientation.h"
#include "platform/ui/rect_transform.h"
#include "video/video_infos.h"

namespace ca::zepho {

void ScrollPlaylist::Start() {
  if (auto* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1);
  _startScrollPosY = 1;
}

void ScrollPlaylist::Update() {
  auto* scroll = _scrollRect.get();
  auto* infos = _videoInfos.get();
  if (!scroll || !infos || mobile::DeviceOrientation::_current() != mobile::Orientation::Portrait) return;
  float position = scroll->verticalNormalizedPosition();
  if (position <= 0) return;
  // With a start of 0.8 and a threshold of 0.05, the bar folds from about 0.75 down and unfolds
  // from 0.8 up; in between it stays as it is.
  if (_startScrollPosY - position >= _onDragThreshold)
    infos->ToggleVideoInfoBar(false);
  else if (position >= _startScrollPosY)
    infos->ToggleVideoInfoBar(true);
}

void ScrollPlaylist::ScrollToRectFraction(int index) {
  auto* scroll = _scrollRect.get();
  auto* content = scroll ? scroll->content() : nullptr;
  if (!content) return;
  float y = _elementsHeight * static_cast<float>(index);
  content->SetAnchoredPosition({0, y});
  // The scroll view's position follows its content.
  if (auto* viewport = scroll->viewport()) {
    // Row 3 at height 300 gives y = 900; with 1500 hidden the position is 1 - 0.6 = 0.4.
    float hidden = content->rect().height - viewport->rect().height;
    if (hidden > 0) scroll->SetVerticalNormalizedPosition(1 - y / hidden);
  }
  if (index != 0) _startScrollPosY = scroll->verticalNormalizedPosition();
}

}  // namespace ca::zepho
