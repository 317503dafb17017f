#pragma once
// The playlist's scroll view: scrolls to the row of the current video, and in portrait
// folds the info bar once the list has been scrolled down by a threshold from where it was
// put, unfolding it when the list is back there.
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"

namespace ca::zepho {

class VideoInfos;

class ScrollPlaylist : public engine::Behaviour {
 public:
  // Authored.
  float _spacing = 0;
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  engine::Ref<VideoInfos> _videoInfos;
  float _onDragThreshold = 0.05f;
  float _elementsHeight = 300.f;

  void Start() override;
  void Update() override;
  void ScrollToRectFraction(int index);

  float _StartScrollPosY() const { return _startScrollPosY; }

 private:
  float _startScrollPosY = 1;
};

}  // namespace ca::zepho
