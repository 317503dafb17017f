#pragma once
// The collection: the section window of the menu's Collection button. One section per
// current toy line (wildmere, vantelo, Orvinet, emberfall), each split into owned and
// locked icons; a row of diet and paddock filters; hints shown while locked or owned
// dinosaurs are on show; and the way to the collection of the older toy lines.
//
// A tap on a dinosaur downloads its content (with the download flow's windows) and opens
// its paddock and card; the card then browses every current-line dinosaur, whatever the
// filter. The filters act on the icons of all four sections; the wildmere section always
// keeps its grids, the other sections hide a grid with no icon left on show.
#include <any>
#include <vector>

#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/ui/canvas_group.h"
#include "screens/collection/collection_base.h"
#include "screens/collection/collection_serie_icon_updated.h"
#include "screens/collection/dino_filter_button.h"
#include "screens/collection/dino_icon_updated.h"
#include "screens/screen_addresses.h"

namespace ca::zepho::assets {
class AssetsController;
}

namespace ca::zepho::ui {

class Collection : public CollectionBase {
 public:
  // The collection of the older toy lines and the label of its content.
  static constexpr ScreenAddress LEGACY_COLLECTION{"window:CollectionLegacy", "d61d2bc556a4aa942c8add26711d0267"};
  static constexpr const char* LEGACY_LABEL = "legacy";

  // Builds the sections and filters (once: an open collection shown again keeps them).
  // The parameter is not used.
  void Init(const std::any& parameter) override;

  void OnFilterClick(DinoFilterButton* button);
  void OnFilterSelect(const DinoIconSet& icons);
  void CloseFilter();
  void ResetGrid();
  void OpenLegacyCollection();
  void AskForLegacyDownloadPermission();
  void CancelLegacyDownload();
  void OnClick(DinosaurBase* dino) override;
  void OnDinoCancelDownload();

  const DinoIconSet& allDinoIcons() const { return _allDinoIcons; }
  const DinoIconSet& visibleDinoIcons() const { return _visibleDinoIcons; }
  bool AnyFilterSelected() const;

  // Template settings.
  engine::Ref<engine::ui::CanvasGroup> _closeFilterButton;
  std::vector<engine::Ref<DinoFilterButton>> _dinoFilterButton;
  WindowReference _legacyCollection{LEGACY_COLLECTION.guid};
  engine::content::AssetLabelReference _legacyLabel{LEGACY_LABEL};
  engine::Ref<CollectionSerieIconUpdated> _wildmereIcon;
  engine::Ref<CollectionSerieIconUpdated> _vanteloIcon;
  engine::Ref<CollectionSerieIconUpdated> _orvinetIcon;
  engine::Ref<CollectionSerieIconUpdated> _emberfallIcon;
  DinoIconTemplate _dinoIcon;
  engine::Ref<engine::GameObject> _lockText;
  engine::Ref<engine::GameObject> _unlockText;

 private:
  void AddIcons(const CollectionSerieIconUpdated* section);
  // Shows or hides the grids of the vantelo, Orvinet and emberfall sections by whether
  // any visible icon belongs to their series.
  void ToggleSections(bool byVisibleIcons);
  void SetCloseFilterAlpha(float alpha);

  DinoIconSet _allDinoIcons;
  DinoIconSet _visibleDinoIcons;
  engine::Ref<assets::AssetsController> _assetController;
  bool _built = false;
};

}  // namespace ca::zepho::ui
