#pragma once
// The series section of the current collection: the series' owned dinosaurs (or the
// dinosaur of the week) on one grid, the locked ones on another, each grid under the
// series picture and with its own column count and spacing. A grid with no icon, or whose
// icons are all hidden by a filter, is hidden. Icons stay in the grid they were put in
// while the section lives.
#include <vector>

#include "platform/ui/image.h"
#include "screens/collection/collection_serie_icon.h"

namespace ca::zepho {

class CollectionSerieIconUpdated : public CollectionSerieIcon {
 public:
  void Awake() override;
  void Init(Serie* serie, const DinoIconTemplate& dinoIcon, DinoIconBase::Callback callback) override;
  // Shows each grid when `toggle` is set and at least one of its icons is active.
  void ToggleGrid(bool toggle);

  const std::vector<engine::Ref<DinoIconBase>>& dinosUnlock() const { return _dinosUnlock; }
  const std::vector<engine::Ref<DinoIconBase>>& dinosLock() const { return _dinosLock; }
  engine::ui::GridLayoutGroup* lockGrid() const { return _lockGrid.get(); }

  // Template settings.
  float _marginToRemoveFromWidth = 0.f;
  int _xPadding = 24;
  int _phoneColumnsLock = 3;
  int _tabletColumnsLock = 4;
  float _xPaddingLocked = 24.f;
  void SetLockParent(engine::ui::RectTransform* lockParent) { _lockParent = lockParent; }
  void SetSerieIcons(engine::ui::Image* unlocked, engine::ui::Image* locked) {
    _serieIconUnLock = unlocked;
    _serieIconLock = locked;
  }

 private:
  // Fixes a grid to `cols` columns of the cell the room left by the margin and the spacing gives.
  void SizeGrid(engine::ui::GridLayoutGroup* grid, int cols, float spacing);
  static bool AnyActive(const std::vector<engine::Ref<DinoIconBase>>& icons);

  std::vector<engine::Ref<DinoIconBase>> _dinosUnlock;
  std::vector<engine::Ref<DinoIconBase>> _dinosLock;
  engine::Ref<engine::ui::RectTransform> _lockParent;
  engine::Ref<engine::ui::GridLayoutGroup> _lockGrid;
  engine::Ref<engine::ui::Image> _serieIconUnLock;
  engine::Ref<engine::ui::Image> _serieIconLock;
};

}  // namespace ca::zepho
