#pragma once
// A series section of a collection: one icon per dinosaur of the series, in the series'
// order, on a grid whose cells share the width of the enclosing canvas: 3 columns on a
// phone and 4 on a tablet by default, each cell 1.16 times as wide as it is high.
#include <vector>

#include "core/catalogue/serie.h"
#include "platform/engine/object.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "screens/collection/dino_icon_base.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho {

class CollectionSerieIcon : public engine::Behaviour {
 public:
  void OnDestroy() override;

  virtual void Init(Serie* serie, const DinoIconTemplate& dinoIcon, DinoIconBase::Callback callback);

  const std::vector<engine::Ref<DinoIconBase>>& _dinos() const { return _dinoIcons; }
  Serie* _serie() const { return _serieAsset.get(); }
  engine::ui::GridLayoutGroup* grid() const { return _grid.get(); }
  const SpriteHandle& serieIconHandle() const { return _serieIconHandle; }

  // W: the width of the canvas that encloses the section (the screen's without one).
  float CanvasWidth() const;
  // The tablet count on a tablet, the phone count otherwise.
  static int DeviceColumns(int phoneColumns, int tabletColumns);

  // Template settings.
  float _windowXPadding = 32.f;
  int _phoneColumns = 3;
  int _tabletColumns = 4;
  float _cellSizeRatio = 1.16f;
  void SetGrid(engine::ui::GridLayoutGroup* grid) { _grid = grid; }
  void SetParent(engine::ui::RectTransform* parent) { _parent = parent; }

 protected:
  // A new icon of the template under `parent`, filled and listed; none when the template
  // makes none.
  DinoIconBase* AddIcon(const DinoIconTemplate& dinoIcon, engine::ui::RectTransform* parent, DinosaurBase* dino,
                        const DinoIconBase::Callback& callback);
  void SetSerie(Serie* serie) { _serieAsset = serie; }

  engine::Ref<engine::ui::GridLayoutGroup> _grid;
  engine::Ref<engine::ui::RectTransform> _parent;
  SpriteHandle _serieIconHandle;

 private:
  std::vector<engine::Ref<DinoIconBase>> _dinoIcons;
  engine::Ref<Serie> _serieAsset;
};

}  // namespace ca::zepho
