#pragma once
// The collection of the older toy lines, opened from the current collection once their
// content is on the device: one section per series (the last series on top) and one filter
// button that steps, one tap at a time, through all dinosaurs, each paddock and each series.
// A tap on a dinosaur opens its paddock and card at once (its content is there); the card
// then browses the dinosaurs on show, section by section.
#include <any>
#include <string>
#include <vector>

#include "core/catalogue/filters.h"
#include "platform/content/addressables.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/collection/collection_base.h"
#include "screens/collection/collection_serie_icon.h"
#include "screens/collection/dino_icon_base.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho::legacy {
class PaddockLegacy;
class SerieLegacy;
}  // namespace ca::zepho::legacy

namespace ca::zepho::ui {

class CollectionLegacy : public CollectionBase {
 public:
  void Init(const std::any& parameter) override;
  // Everything on show.
  void SetupFilters();
  // Only the dinosaurs whose paddock (or series) asset is `filterName`; a section with none
  // of them is hidden.
  void NextFilter(const std::string& filterName, bool isPaddocks);

  const std::vector<engine::Ref<CollectionSerieIcon>>& sections() const { return _seriesObj; }

  engine::Ref<engine::Transform> _parent;
  DinoIconTemplate _dinoIcon;
  engine::content::PrefabAsset _seriePrefab;

 private:
  std::vector<engine::Ref<CollectionSerieIcon>> _seriesObj;
  int _serieCount = 0;
  int _dinoCount = 0;
};

}  // namespace ca::zepho::ui

namespace ca::zepho::legacy {

class LegacyDinoFilterButton : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A tap: the next filter of the cycle all, paddocks..., series..., all.
  void NextFilter();
  int filterIndex() const { return _filterIndex; }

  std::vector<engine::Ref<PaddockLegacy>> _paddocks;
  std::vector<engine::Ref<SerieLegacy>> _series;
  AssetReferenceAtlasedSprite _normalBackground;
  engine::Ref<engine::ui::Image> _serieIcon;

 private:
  const ILegacyDinoFilter* Filter(int index) const;
  void ShowBackground(const AssetReferenceAtlasedSprite* reference);
  // Shows the picture on `image` (colour white): at once when a filter button already holds
  // it loaded, else once this button's load of it ends. `held` names what `slot` holds.
  void ShowPicture(SpriteHandle& slot, std::string& held, engine::ui::Image* image,
                   const AssetReferenceAtlasedSprite& reference, bool preserveAspect);

  std::vector<const ILegacyDinoFilter*> _dinoFilters;
  engine::Ref<ui::CollectionLegacy> _legacyCollection;
  engine::Ref<engine::ui::Image> _background;
  engine::Ref<engine::ui::Text> _allText;
  int _filterIndex = -1;
  SpriteHandle _iconHandle;
  SpriteHandle _backgroundHandle;
  std::string _iconHeld;
  std::string _backgroundHeld;
};

}  // namespace ca::zepho::legacy
