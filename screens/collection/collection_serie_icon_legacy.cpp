/*
 * Runs the base section set-up, then loads the series picture, which stays disabled from Awake on
 * until its sprite is there to show.
 */
#include "screens/collection/collection_serie_icon_legacy.h"

namespace ca::zepho {

void CollectionSerieIconLegacy::Awake() {
  if (auto* icon = _serieIcon.get()) icon->SetEnabled(false);
}

void CollectionSerieIconLegacy::Init(Serie* serie, const DinoIconTemplate& dinoIcon, DinoIconBase::Callback callback) {
  CollectionSerieIcon::Init(serie, dinoIcon, std::move(callback));
  // Read after the base Init, which has just set the cell size.
  if (auto* layout = _imgLayout.get(); layout && _grid) layout->SetPreferredHeight(_grid->cellSize().x);
  if (!serie) return;
  SpriteLoader::LoadInto(_serieIconHandle, this, serie->_sprite,
                         [this](const Sprite& sprite) { SpriteLoader::Show(_serieIcon.get(), sprite); });
}

}  // namespace ca::zepho
