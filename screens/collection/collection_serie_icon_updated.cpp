/*
 * Splits a series between an owned and a locked grid, asking the database once per dinosaur during
 * Init. Both grids carry the same series picture, loaded once. ToggleGrid then decides visibility
 * from the icons' active state, so callers change the icons first and call it afterwards.
 */
#include "screens/collection/collection_serie_icon_updated.h"

#include "core/catalogue/dinosaur_database.h"

namespace ca::zepho {
namespace {

// Transparent as well as disabled: Init enables the picture before its sprite may have arrived,
// and the zero alpha hides the blank image until the load callback sets white.
void HidePicture(engine::ui::Image* image) {
  if (!image) return;
  image->SetEnabled(false);
  image->SetColor(engine::Color{1, 1, 1, 0});
}

}  // namespace

void CollectionSerieIconUpdated::Awake() {
  if (auto* lockParent = _lockParent.get()) _lockGrid = lockParent->GetComponent<engine::ui::GridLayoutGroup>();
  HidePicture(_serieIconUnLock.get());
  HidePicture(_serieIconLock.get());
}

void CollectionSerieIconUpdated::SizeGrid(engine::ui::GridLayoutGroup* grid, int cols, float spacing) {
  if (!grid) return;
  grid->SetSpacing({spacing, spacing});
  // With no margin, 3 columns and spacing 24, a canvas of 1080 gives (1080 - 0 - 72) / 3 = 336,
  // and a height of about 290.
  float width =
      (CanvasWidth() - _marginToRemoveFromWidth - spacing * static_cast<float>(cols)) / static_cast<float>(cols);
  grid->SetCellSize({width, width / _cellSizeRatio});
  grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(cols);
}

void CollectionSerieIconUpdated::Init(Serie* serie, const DinoIconTemplate& dinoIcon, DinoIconBase::Callback callback) {
  gameObject()->SetActive(true);
  SetSerie(serie);
  SizeGrid(_grid.get(), DeviceColumns(_phoneColumns, _tabletColumns), static_cast<float>(_xPadding));
  SizeGrid(_lockGrid.get(), DeviceColumns(_phoneColumnsLock, _tabletColumnsLock), _xPaddingLocked);

  if (serie) {
    for (DinosaurBase* dino : serie->_dinosaurs2()) {
      bool owned = DinosaurDatabase::GetCurrentlyUnlocked(dino, false);
      DinoIconBase* icon = AddIcon(dinoIcon, owned ? _parent.get() : _lockParent.get(), dino, callback);
      // Listed a second time by grid, because the base list does not tell owned from locked.
      if (icon) (owned ? _dinosUnlock : _dinosLock).emplace_back(icon);
    }

    SpriteLoader::LoadInto(_serieIconHandle, this, serie->_sprite, [this](const Sprite& sprite) {
      for (auto* picture : {_serieIconUnLock.get(), _serieIconLock.get()}) {
        if (!picture) continue;
        picture->SetSprite(sprite.name);
        picture->SetColor(engine::Color::white());
      }
    });
  }
  // Needs the filled lists from the loop above; a null series leaves both empty and both pictures
  // off.
  if (auto* p = _serieIconUnLock.get()) p->SetEnabled(!_dinosUnlock.empty());
  if (auto* p = _serieIconLock.get()) p->SetEnabled(!_dinosLock.empty());
  ToggleGrid(true);
}

bool CollectionSerieIconUpdated::AnyActive(const std::vector<engine::Ref<DinoIconBase>>& icons) {
  for (const auto& i : icons)
    if (auto* icon = i.get(); icon && icon->gameObject()->activeSelf()) return true;
  return false;
}

// True is a request, not a guarantee: a grid whose icons are all inactive stays hidden.
void CollectionSerieIconUpdated::ToggleGrid(bool toggle) {
  if (auto* grid = _grid.get())
    grid->gameObject()->SetActive(toggle && !_dinosUnlock.empty() && AnyActive(_dinosUnlock));
  if (auto* grid = _lockGrid.get())
    grid->gameObject()->SetActive(toggle && !_dinosLock.empty() && AnyActive(_dinosLock));
}

}  // namespace ca::zepho
