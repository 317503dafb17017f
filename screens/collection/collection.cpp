/*
 * Builds the four series sections once, gathers their icons into one set and lets the filter
 * buttons narrow that set. Filtering switches icon objects on and off, then the section grids,
 * then the two hints, in that order, because each step reads the result of the one before. A tap
 * on a dinosaur or on the legacy button blocks the menu shell and sets _clicked, and the failure
 * and cancel paths must undo both. Callbacks hold a Ref to the window, since it may be gone when a
 * download ends.
 */
#include "screens/collection/collection.h"

#include <memory>

#include "content/assets_controller.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_content_keys.h"
#include "core/selection/paddock_opening.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::ui {

using assets::AssetsController;

void Collection::Init(const std::any&) {
  // An open collection shown again keeps what it built.
  if (_built) return;
  _built = true;
  // The browse list that BeginClick hands to the selection; the filters change _visibleDinoIcons
  // and leave this list alone.
  _filteredDinos = DinosaurDatabase::_allUpdatedDinos;
  SetCloseFilterAlpha(0);

  engine::Ref<Collection> self(this);
  DinoIconBase::Callback onClick = [self](DinosaurBase* dino) {
    if (auto* c = self.get()) c->OnClick(dino);
  };
  const std::pair<CollectionSerieIconUpdated*, Serie*> sections[] = {
      {_wildmereIcon.get(), DinosaurDatabase::_wildmere},
      {_vanteloIcon.get(), DinosaurDatabase::_vantelo},
      {_orvinetIcon.get(), DinosaurDatabase::_orvinet},
      {_emberfallIcon.get(), DinosaurDatabase::_emberfall},
  };
  // A section missing from the template is skipped here and in AddIcons, so the others still work.
  for (const auto& [section, serie] : sections)
    if (section) section->Init(serie, _dinoIcon, onClick);

  // Filters act on every section's icons, so that a filter shows the matching dinosaurs
  // of every line.
  for (const auto& [section, serie] : sections) AddIcons(section);

  // Has to follow the AddIcons loop, because each button is given _allDinoIcons and needs the
  // complete set.
  for (const auto& b : _dinoFilterButton) {
    if (auto* button = b.get()) {
      button->Init(this, _allDinoIcons, [self](DinoFilterButton* tapped) {
        if (auto* c = self.get()) c->OnFilterClick(tapped);
      });
    }
  }
  _visibleDinoIcons = _allDinoIcons;
  ResetGrid();
  _assetController = engine::GameObject::FindObjectOfType<AssetsController>();
}

// Icons that are not DinoIconUpdated are left out and so stay untouched by the filters.
void Collection::AddIcons(const CollectionSerieIconUpdated* section) {
  if (!section) return;
  for (const auto& i : section->_dinos())
    if (auto* icon = dynamic_cast<DinoIconUpdated*>(i.get())) _allDinoIcons.insert(icon);
}

void Collection::SetCloseFilterAlpha(float alpha) {
  if (auto* group = _closeFilterButton.get()) group->SetAlpha(alpha);
}

bool Collection::AnyFilterSelected() const {
  for (const auto& b : _dinoFilterButton)
    if (auto* button = b.get(); button && button->selected()) return true;
  return false;
}

// The tapped button is passed to every filter button, itself included, so each can tell whether
// the tap was its own.
void Collection::OnFilterClick(DinoFilterButton* button) {
  // A copy: a button may clear the filter, which walks the buttons again.
  auto buttons = _dinoFilterButton;
  for (const auto& b : buttons)
    if (auto* each = b.get()) each->OnAnyDinoFilterClicked(button);
}

// With false each listed section is asked to show. With true a section is shown only if a visible
// icon's dinosaur belongs to a series of the same name: if just Vantelo icons remain, the Orvinet
// and Emberfall sections get ToggleGrid(false).
void Collection::ToggleSections(bool byVisibleIcons) {
  for (auto* section : {_vanteloIcon.get(), _orvinetIcon.get(), _emberfallIcon.get()}) {
    if (!section) continue;
    bool show = true;
    if (byVisibleIcons) {
      const Serie* serie = section->_serie();
      show = false;
      for (DinoIconUpdated* icon : _visibleDinoIcons) {
        const DinosaurBase* dino = icon->_dino();
        const Serie* of = dino ? dino->_serie() : nullptr;
        if (serie && of && of->name() == serie->name()) {
          show = true;
          break;
        }
      }
    }
    section->ToggleGrid(show);
  }
}

void Collection::OnFilterSelect(const DinoIconSet& icons) {
  SetCloseFilterAlpha(1);
  _visibleDinoIcons = icons;
  // Must come before ToggleSections, because ToggleGrid looks at which icon objects are active.
  for (DinoIconUpdated* icon : _allDinoIcons) icon->gameObject()->SetActive(_visibleDinoIcons.count(icon) > 0);
  ToggleSections(true);
  ResetGrid();
}

void Collection::CloseFilter() {
  auto buttons = _dinoFilterButton;
  // Null means that no button was tapped. The buttons are told first, so the full icon set
  // assigned below has the last word.
  for (const auto& b : buttons)
    if (auto* each = b.get()) each->OnAnyDinoFilterClicked(nullptr);
  _visibleDinoIcons = _allDinoIcons;
  for (DinoIconUpdated* icon : _visibleDinoIcons) icon->gameObject()->SetActive(true);
  SetCloseFilterAlpha(0);
  ToggleSections(false);
  ResetGrid();
}

// Sets the hints by the visible icons, not the whole collection: two owned icons left by a filter
// show only the unlock text, and an empty result hides both.
void Collection::ResetGrid() {
  bool anyLocked = false, anyOwned = false;
  for (DinoIconUpdated* icon : _visibleDinoIcons) {
    if (DinosaurDatabase::GetCurrentlyUnlocked(icon->_dino(), false))
      anyOwned = true;
    else
      anyLocked = true;
  }
  if (auto* o = _lockText.get()) o->SetActive(anyLocked);
  if (auto* o = _unlockText.get()) o->SetActive(anyOwned);
}

void Collection::OnClick(DinosaurBase* dino) {
  if (!BeginClick()) return;
  AssetsController* controller = _assetController.get();
  if (!controller) {
    // The dinosaur may be null here, so the message falls back to a general wording.
    engine::Debug::LogError("The collection found no download controller to fetch " +
                            (dino ? dino->name() : std::string("a dinosaur")));
    OnDinoCancelDownload();
    return;
  }
  engine::Ref<Collection> self(this);
  controller->DownloadDino<DinosaurBase>(
      dino, [](DinosaurBase* downloaded) { PaddockOpening::OpenPaddock(downloaded, false); },
      [self] {
        // The shell was blocked by BeginClick and outlives this window, so it is unblocked even
        // when the collection is gone.
        if (auto* c = self.get())
          c->OnDinoCancelDownload();
        else
          MenuHUD::UnBlock();
      },
      false);
}

void Collection::OnDinoCancelDownload() {
  MenuHUD::UnBlock();
  _clicked = false;
}

void Collection::OpenLegacyCollection() {
  // The same one-tap guard as BeginClick, but without handing a browse list to the selection.
  if (_clicked) return;
  _clicked = true;
  MenuHUD::Block();
  AskForLegacyDownloadPermission();
}

void Collection::AskForLegacyDownloadPermission() {
  AssetsController* controller = _assetController.get();
  engine::Ref<Collection> self(this);
  auto cancel = [self] {
    if (auto* c = self.get())
      c->CancelLegacyDownload();
    else
      MenuHUD::UnBlock();
  };
  if (!controller) {
    engine::Debug::LogError("The collection found no download controller to fetch the older toy lines");
    cancel();
    return;
  }
  // Copied so that the success path can open the window without reaching back into this one.
  WindowReference legacy = _legacyCollection;
  controller->DownloadLabel(
      _legacyLabel,
      [legacy, cancel](const engine::content::AssetLabelReference&) {
        // The older lines' collection closes the loading window and unblocks the shell when
        // it starts; if it cannot open, the way back is the same as for a failed download.
        auto openLegacy = [legacy, cancel] {
          // The completion callback needs the handle that Open returns, which does not exist yet
          // when the callback is created. The shared slot is filled on return and read when the
          // callback runs; an empty or failed handle counts as a failure.
          auto opened = std::make_shared<WindowHandlePtr>();
          *opened = UI::Open(legacy, {}, [opened, cancel] {
            const WindowHandlePtr& h = *opened;
            if (h && h->_status() != WindowHandle::Status::Failed) return;
            engine::Debug::LogError("The collection of the older toy lines did not open");
            // The loading window was opened by this flow, so it is closed here before the common
            // cancel path runs.
            UI::Close(WindowLayers::Loading);
            cancel();
          });
        };
        UI::OpenFromPrefab(MenuHUD::GetLoadingStatic(), {}, openLegacy);
      },
      cancel, true);
}

// Unlike OnDinoCancelDownload, this also closes the popup layer.
void Collection::CancelLegacyDownload() {
  UI::Close(WindowLayers::Popup);
  MenuHUD::UnBlock();
  _clicked = false;
}

}  // namespace ca::zepho::ui
