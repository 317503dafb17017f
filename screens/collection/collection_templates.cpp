/*
 * Builds the collection window, its sections and its icons in code and wires their template
 * settings. BuildCollection lays out the filter row and a content column, and stores in the window
 * the references that Collection::Init later works with. The icon template is only handed over
 * here; the sections instantiate it once per dinosaur. Filters and icon backgrounds are derived
 * from the catalogue when a builder runs, so the dinosaur database has to be filled by then.
 */
#include "screens/collection/collection_templates.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/catalogue/dinosaur_database.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "screens/collection/collection.h"
#include "screens/collection/collection_access_row.h"
#include "screens/collection/collection_serie_icon_updated.h"
#include "screens/collection/dino_filter_button.h"
#include "screens/collection/dino_icon_updated.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::ui {
namespace {

using engine::GameObject;
using templates::AddButton;
using templates::AddImage;
using templates::AddLocalizedText;
using templates::AddRect;
using templates::Place;

// The filters (paddocks or diets) the current lines' dinosaurs use, each once, by name.
template <typename T>
std::vector<T*> CurrentFilters(AssetLink<T> DinosaurUpdated::*field) {
  // Keyed by name, which removes duplicates and sorts: dinosaurs with filters "B", "A", "B" give
  // A, then B. The first object met under a name is kept, and dinosaurs without the filter are
  // skipped.
  std::map<std::string, T*> byName;
  for (DinosaurBase* dino : DinosaurDatabase::_allUpdatedDinos)
    if (auto* d = dynamic_cast<DinosaurUpdated*>(dino))
      if (T* filter = (d->*field).get()) byName.emplace(filter->name(), filter);
  std::vector<T*> out;
  for (auto& [name, filter] : byName) out.push_back(filter);
  return out;
}

std::vector<Paddock*> CurrentPaddocks() { return CurrentFilters(&DinosaurUpdated::_paddock2); }
std::vector<Diet*> CurrentDiets() { return CurrentFilters(&DinosaurUpdated::_diet2); }

void BuildDinoIcon(GameObject& root, const DinoIconOptions& options) {
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->SetSizeDelta({300, 260});
  auto* background = root.AddComponent<engine::ui::Image>();
  auto* button = root.AddComponent<engine::ui::Button>();
  engine::ui::Image* icon = AddImage(root, "Icon", Place::Fill());
  // The picture covers the whole button, so it must let taps through to it.
  icon->SetRaycastTarget(false);

  auto* view = root.AddComponent<DinoIconUpdated>();
  view->SetIcon(icon);
  view->SetButton(button);
  view->_background = background;
  view->_forceUnlocked = options.forceUnlocked;
  view->_vantelo = DinosaurDatabase::_vantelo;
  view->_orvinet = DinosaurDatabase::_orvinet;
  view->_emberfall = DinosaurDatabase::_emberfall;
  // Vantelo and Orvinet backgrounds are looked up by paddock, so each paddock in use gets an entry
  // in both lists; the Emberfall ones below are a plain numbered list.
  for (Paddock* p : CurrentPaddocks()) {
    view->_vanteloBackgroundPerPaddock.push_back({p, CollectionSprites::PaddockBackground(p->name())});
    view->_orvinetBackgroundPerPaddock.push_back({p, CollectionSprites::OrvinetBackground(p->name())});
  }
  for (int i = 0; i < CollectionSprites::EMBERFALL_BACKGROUNDS; ++i)
    view->_emberfallBackgrounds.push_back(CollectionSprites::EmberfallBackground(i));

  engine::ui::Image* timed = AddImage(root, "TimedIcon", Place::At({0.85f, 0.85f}, {60, 60}));
  timed->SetRaycastTarget(false);
  // Starts hidden; the view gets the object so that it can switch it on.
  timed->gameObject()->SetActive(false);
  view->_timedIcon = options.timedIcon;
  view->_timedIconObj = timed->gameObject();

  GameObject* progress = AddRect(root, "Progress", Place::Band(0.f, 0.2f));
  // The trophy and the badges are children of this object, so turning progress off in the options
  // hides them whatever their own state.
  progress->SetActive(options.progress);
  view->_progressParent = progress;
  engine::ui::Image* trophy = AddImage(*progress, "Trophy", Place::At({0.15f, 0.5f}, {50, 50}));
  trophy->SetRaycastTarget(false);
  trophy->gameObject()->SetActive(false);
  view->_trophyOrvinet = options.trophy;
  view->_trophyOrvinetImg = trophy;
  for (int i = 0; i < 3; ++i) view->_orvinetTrophies.push_back(CollectionSprites::Trophy(i));
  GameObject* badges = AddRect(*progress, "Badges", Place::Fill());
  view->_nurturingBadge = options.badge;
  // Three marks side by side at 0.5, 0.65 and 0.8 of the width, all hidden until the view turns
  // them on.
  for (int i = 0; i < 3; ++i) {
    engine::ui::Image* mark =
        AddImage(*badges, "Badge" + std::to_string(i), Place::At({0.5f + 0.15f * i, 0.5f}, {40, 40}));
    mark->SetRaycastTarget(false);
    mark->gameObject()->SetActive(false);
    view->_nurturingBadges.emplace_back(mark->gameObject());
  }
}

// A column that stacks its children at their preferred heights.
void AddColumn(GameObject& o, float spacing) {
  auto* column = o.AddComponent<engine::ui::VerticalLayoutGroup>();
  column->SetSpacing(spacing);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandHeight(false);
}

// Makes one grid with its series picture. The picture comes back through the reference parameter,
// and the returned rectangle is the parent for the icons.
engine::ui::RectTransform* AddGrid(GameObject& section, const std::string& name, engine::ui::Image*& picture) {
  GameObject* grid = AddRect(section, name, Place::Fill());
  // The 160 at the top keeps the cells clear of the 140 high picture. The 32 on the left and right
  // add up to the 64 that BuildSection sets as the margin to remove; change them together.
  grid->AddComponent<engine::ui::GridLayoutGroup>()->SetPadding(engine::ui::RectOffset{32, 32, 160, 24});
  picture = AddImage(*grid, "SerieIcon", Place::At({0.5f, 1.f}, {600, 140}));
  picture->SetRaycastTarget(false);
  // Above the cells, not one of them.
  picture->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetIgnoreLayout(true);
  return grid->GetComponent<engine::ui::RectTransform>();
}

CollectionSerieIconUpdated* BuildSection(GameObject& o) {
  // AddSection passes an object that already has a rectangle, while the root of the standalone
  // section template may not.
  if (!o.GetComponent<engine::ui::RectTransform>()) o.AddComponent<engine::ui::RectTransform>();
  AddColumn(o, 0);
  engine::ui::Image* ownedPicture = nullptr;
  engine::ui::Image* lockedPicture = nullptr;
  engine::ui::RectTransform* owned = AddGrid(o, "Owned", ownedPicture);
  engine::ui::RectTransform* locked = AddGrid(o, "Locked", lockedPicture);
  auto* section = o.AddComponent<CollectionSerieIconUpdated>();
  section->SetGrid(owned->gameObject()->GetComponent<engine::ui::GridLayoutGroup>());
  section->SetParent(owned);
  section->SetLockParent(locked);
  section->SetSerieIcons(ownedPicture, lockedPicture);
  // Locked dinosaurs get one column more than owned ones and so smaller cells: on a phone with a
  // canvas of 1080, owned cells are (1080 - 64 - 72) / 3, about 315 wide, and locked ones (1080 -
  // 64 - 64) / 4 = 238.
  section->_marginToRemoveFromWidth = 64;
  section->_xPadding = 24;
  section->_phoneColumns = 3;
  section->_tabletColumns = 4;
  section->_phoneColumnsLock = 4;
  section->_tabletColumnsLock = 5;
  section->_xPaddingLocked = 16;
  return section;
}

CollectionSerieIconUpdated* AddSection(GameObject& content, const std::string& name) {
  return BuildSection(*AddRect(content, name, Place::Fill()));
}

// The button type decides which kind of filter is applied; TFilter must match what its _filter
// list holds. The filter's name serves both as the object's name and as the key of its two
// pictures.
template <typename TButton, typename TFilter>
TButton* AddFilterButton(GameObject& row, TFilter* filter, float x) {
  engine::ui::Button* button = AddButton(row, filter->name(), Place::At({x, 0.5f}, {115, 115}));
  auto* f = button->gameObject()->template AddComponent<TButton>();
  f->_filter.emplace_back(filter);
  f->_sprites = {CollectionSprites::Filter(filter->name(), false), CollectionSprites::Filter(filter->name(), true)};
  return f;
}

void BuildCollection(GameObject& root) {
  auto* window = templates::MakeWindowRoot<Collection>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::Ignore, false, true});
  // The click handlers below use this reference rather than the raw pointer, so a click after the
  // window is gone does nothing.
  engine::Ref<Collection> self(window);

  GameObject* filters = AddRect(root, "Filters", Place::Band(0.80f, 0.90f));
  // Diets and paddocks share one running position: 0.06, 0.17, 0.28 and so on. Eight filters fit,
  // the last at 0.83; a ninth would land at 0.94, the place of the close button.
  float x = 0.06f;
  for (Diet* diet : CurrentDiets()) {
    window->_dinoFilterButton.emplace_back(AddFilterButton<DinoFilterButtonDiet>(*filters, diet, x));
    x += 0.11f;
  }
  for (Paddock* paddock : CurrentPaddocks()) {
    window->_dinoFilterButton.emplace_back(AddFilterButton<DinoFilterButtonPaddock>(*filters, paddock, x));
    x += 0.11f;
  }
  engine::ui::Button* close = AddButton(*filters, "CloseFilter", Place::At({0.94f, 0.5f}, {100, 100}), "X");
  // Collection changes the alpha of this group to show the close button only while a filter is on.
  window->_closeFilterButton = close->gameObject()->AddComponent<engine::ui::CanvasGroup>();
  close->onClick().Add([self] {
    if (auto* c = self.get()) c->CloseFilter();
  });

  // The column stacks its children in the order they are added, so the order of the calls below is
  // the order on screen: lock hint, four sections, unlock hint, legacy row.
  GameObject* content = AddRect(root, "Content", Place::Band(0.08f, 0.80f));
  AddColumn(*content, 40);
  auto* lockText = AddLocalizedText(*content, "LockText", Place::Fill(), CollectionTerms::LOCKED_HINT);
  window->_lockText = lockText->gameObject();
  window->_wildmereIcon = AddSection(*content, "Wildmere");
  window->_vanteloIcon = AddSection(*content, "Vantelo");
  window->_orvinetIcon = AddSection(*content, "Orvinet");
  window->_emberfallIcon = AddSection(*content, "Emberfall");
  auto* unlockText = AddLocalizedText(*content, "UnlockText", Place::Fill(), CollectionTerms::UNLOCKED_HINT);
  window->_unlockText = unlockText->gameObject();

  GameObject* legacyRow = AddRect(*content, "LegacyRow", Place::Fill());
  // The column sizes children by preferred height, so the row states its own, enough for the 160
  // high button.
  legacyRow->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(200);
  auto* access = legacyRow->AddComponent<CollectionAccessRow>();
  engine::ui::Button* open = AddButton(*legacyRow, "Open", Place::At({0.5f, 0.5f}, {600, 160}));
  open->onClick().Add([self] {
    if (auto* c = self.get()) c->OpenLegacyCollection();
  });
  AddLocalizedText(*open->gameObject(), "Title", Place::Fill(), CollectionTerms::LEGACY);
  engine::ui::Button* download = AddButton(*legacyRow, "Download", Place::At({0.85f, 0.5f}, {120, 120}));
  access->_openButton = open;
  access->_downloadButton = download;
  // CollectionAccessRow disables this image at start, in addition to hiding the download button's
  // object.
  access->_disableOnNoDownload.emplace_back(download->GetComponent<engine::ui::Image>());

  window->_dinoIcon = DinoIconUpdatedTemplate();
}

}  // namespace

// The options are captured by value, because the builder runs later, when the caller's object may
// be gone.
DinoIconTemplate DinoIconUpdatedTemplate(const DinoIconOptions& options) {
  return DinoIconTemplate{"DinoIcon", [options](GameObject& root) { BuildDinoIcon(root, options); }};
}

// Offers one section on its own, built by the same function as those in the window, so that the
// two stay alike.
engine::content::PrefabAsset CollectionSectionTemplate() {
  return {"CollectionSection", [](GameObject& root) { BuildSection(root); }};
}

void RegisterCollectionTemplates() { templates::RegisterTemplate(screens::COLLECTION, "Collection", BuildCollection); }

}  // namespace ca::zepho::ui
