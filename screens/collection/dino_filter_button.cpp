/*
 * Matches the icons to the button's filters once in Init, then turns taps into a filter that is
 * shown or cleared. OnClick hands the matched icons to the collection and calls the close
 * callback, while OnAnyDinoFilterClicked alone changes the selected flag. OnClick therefore tests
 * the state from before its own tap.
 */
#include "screens/collection/dino_filter_button.h"

#include "screens/collection/collection.h"

namespace ca::zepho {

void DinoFilterButton::Start() {
  _img = GetComponent<engine::ui::Image>();
  ShowSprite();
}

void DinoFilterButton::Init(ui::Collection* collection, const DinoIconSet& dinoIcons, CloseButton closeButton) {
  _collection = collection;
  _closeButton = std::move(closeButton);
  if (auto* button = GetComponent<engine::ui::Button>()) {
    // Dropping the earlier listener keeps a repeated Init from answering one tap twice.
    if (_clickListener) button->onClick().Remove(_clickListener);
    engine::Ref<DinoFilterButton> self(this);
    _clickListener = button->onClick().Add([self] {
      if (auto* b = self.get()) b->OnClick();
    });
  }
  _visibleDinos.clear();
  // Icons need their dinosaur before this runs: one without it, or whose dinosaur is not a
  // DinosaurUpdated, is left out.
  for (DinoIconUpdated* icon : dinoIcons) {
    auto* dino = icon ? dynamic_cast<DinosaurUpdated*>(icon->_dino()) : nullptr;
    if (dino && Matches(*dino)) _visibleDinos.insert(icon);
  }
}

void DinoFilterButton::OnClick() {
  if (!_selected)
    if (auto* collection = _collection.get()) collection->OnFilterSelect(_visibleDinos);
  if (_closeButton) _closeButton(this);
}

// A null filter takes the else branch, as this is never null, and so deselects the button.
void DinoFilterButton::OnAnyDinoFilterClicked(DinoFilterButton* filter) {
  if (filter == this) {
    bool wasSelected = _selected;
    _selected = !_selected;
    if (wasSelected) {
      if (auto* collection = _collection.get()) collection->CloseFilter();
      _selected = false;
    }
  } else {
    _selected = false;
  }
  ShowSprite();
}

void DinoFilterButton::ShowSprite() {
  if (auto* img = _img.get()) img->SetSprite(_sprites[_selected ? 1 : 0]);
}

bool DinoFilterButton::MatchesName(const std::string& assetName) const {
  if (assetName.empty()) return false;
  for (const auto& f : _filter)
    if (const DinoFilter* filter = f.get(); filter && filter->name() == assetName) return true;
  return false;
}

bool DinoFilterButtonDiet::Matches(const DinosaurUpdated& dino) const {
  const Diet* diet = dino._diet2.get();
  return diet && MatchesName(diet->name());
}

bool DinoFilterButtonPaddock::Matches(const DinosaurUpdated& dino) const {
  const Paddock* paddock = dino._paddock2.get();
  return paddock && MatchesName(paddock->name());
}

}  // namespace ca::zepho
