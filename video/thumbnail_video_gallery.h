#pragma once
// A playlist row: the video's thumbnail, title and release date, faded in once its picture
// is there, and highlighted while its video plays. A tap plays its video in the player
// window it lies in.
#include <vector>

#include "framework/ui/canvas_group_animations.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "video/thumbnail_base.h"

namespace ca::zepho {

class ThumbnailVideoGallery : public ThumbnailBase {
 public:
  // Authored.
  engine::Ref<ui::CanvasGroupAnimations> _animations;
  engine::Ref<engine::ui::Text> _title;
  engine::Ref<engine::ui::Image> _backgroundImage;
  engine::Ref<engine::ui::Image> _playImage;
  std::vector<engine::Ref<engine::ui::Image>> _currentPlayingImages;

  void Start() override;
  void Update() override;
  void SetTexture(std::shared_ptr<engine::Texture2D> texture) override;
  void OnButtonClick() override;
  void Highlight();
  void ResetHighlight();

 private:
  void SetHighlight(bool on);

  engine::Ref<engine::ui::RectTransform> _backgroundTransform;
  engine::Ref<engine::ui::RectTransform> _playImageTransform;
  engine::Vector2 _offsetMin{0, 0};
};

}  // namespace ca::zepho
