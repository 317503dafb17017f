#pragma once
// The series section of the collection of the older toy lines: the base section under the
// series picture, which is as tall as an icon cell is wide.
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "screens/collection/collection_serie_icon.h"

namespace ca::zepho {

class CollectionSerieIconLegacy : public CollectionSerieIcon {
 public:
  void Awake() override;
  void Init(Serie* serie, const DinoIconTemplate& dinoIcon, DinoIconBase::Callback callback) override;

  // Template settings.
  void SetSerieIcon(engine::ui::LayoutElement* imgLayout, engine::ui::Image* serieIcon) {
    _imgLayout = imgLayout;
    _serieIcon = serieIcon;
  }

 private:
  engine::Ref<engine::ui::LayoutElement> _imgLayout;
  engine::Ref<engine::ui::Image> _serieIcon;
};

}  // namespace ca::zepho
