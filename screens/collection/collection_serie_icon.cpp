/*
 * Fills a section with one icon per dinosaur after sizing the grid cells from the canvas width.
 * Derived sections reuse AddIcon and the width helpers, and the series picture's handle is
 * released on destruction.
 */
#include "screens/collection/collection_serie_icon.h"

#include "framework/mobile/screen_info.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"

namespace ca::zepho {

void CollectionSerieIcon::OnDestroy() { SpriteLoader::Release(_serieIconHandle); }

float CollectionSerieIcon::CanvasWidth() const {
  if (auto* canvas = GetComponentInParent<engine::ui::Canvas>(/*includeInactive=*/true))
    if (auto* rect = canvas->rectTransform()) return rect->rect().width;
  return static_cast<float>(engine::device::Screen::width());
}

int CollectionSerieIcon::DeviceColumns(int phoneColumns, int tabletColumns) {
  return mobile::ScreenInfo::_isTablet() ? tabletColumns : phoneColumns;
}

// Without a parent the icon goes directly under the section. It is initialised before it is
// listed, so _dinos() holds only filled icons.
DinoIconBase* CollectionSerieIcon::AddIcon(const DinoIconTemplate& dinoIcon, engine::ui::RectTransform* parent,
                                           DinosaurBase* dino, const DinoIconBase::Callback& callback) {
  DinoIconBase* icon = InstantiateDinoIcon(dinoIcon, parent ? parent->transform() : transform());
  if (!icon) return nullptr;
  icon->Init(dino, callback);
  _dinoIcons.emplace_back(icon);
  return icon;
}

void CollectionSerieIcon::Init(Serie* serie, const DinoIconTemplate& dinoIcon, DinoIconBase::Callback callback) {
  gameObject()->SetActive(true);
  SetSerie(serie);
  int cols = DeviceColumns(_phoneColumns, _tabletColumns);
  if (auto* grid = _grid.get()) {
    // Padding and the gaps between columns come off first: a canvas of 1080, padding 32, 3 columns
    // and spacing 20 give (1080 - 32 - 40) / 3 = 336, and a height of 336 / 1.16, about 290.
    float width =
        (CanvasWidth() - _windowXPadding - static_cast<float>(cols - 1) * grid->spacing().x) / static_cast<float>(cols);
    grid->SetCellSize({width, width / _cellSizeRatio});
  }
  if (!serie) return;
  for (DinosaurBase* dino : serie->_dinosaurs2()) AddIcon(dinoIcon, _parent.get(), dino, callback);
}

}  // namespace ca::zepho
