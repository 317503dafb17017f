#pragma once
// A filter button of the collection: it stands for one or more diets (or paddocks) and
// shows the icons of the dinosaurs that match them. The icons are matched once, when the
// button is set up. A tap on an unselected button selects it alone; a tap on the selected
// one clears the filter.
#include <array>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/catalogue/filters.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/collection/dino_icon_updated.h"

namespace ca::zepho {

namespace ui {
class Collection;
}

// The icons a filter acts on. They belong to the collection window, as the buttons do.
using DinoIconSet = std::unordered_set<DinoIconUpdated*>;

class DinoFilterButton : public engine::Behaviour {
 public:
  using CloseButton = std::function<void(DinoFilterButton*)>;

  // Finds its image and shows the unselected picture.
  void Start() override;

  virtual void Init(ui::Collection* collection, const DinoIconSet& dinoIcons, CloseButton closeButton);
  // The button's tap.
  void OnClick();
  // Every button hears of every tap (none: the filter is cleared).
  void OnAnyDinoFilterClicked(DinoFilterButton* filter);

  const DinoIconSet& visibleDinos() const { return _visibleDinos; }
  bool selected() const { return _selected; }

  // Template settings.
  std::vector<engine::Ref<DinoFilter>> _filter;
  std::array<std::string, 2> _sprites;  // not selected, selected

 protected:
  // Whether the icon's dinosaur matches one of the button's filters.
  virtual bool Matches(const DinosaurUpdated& dino) const = 0;
  bool MatchesName(const std::string& assetName) const;

 private:
  void ShowSprite();

  DinoIconSet _visibleDinos;
  engine::Ref<engine::ui::Image> _img;
  CloseButton _closeButton;
  engine::Ref<ui::Collection> _collection;
  bool _selected = false;
  engine::ListenerId _clickListener = 0;
};

// Matches dinosaurs by the name of their diet asset.
class DinoFilterButtonDiet : public DinoFilterButton {
 protected:
  bool Matches(const DinosaurUpdated& dino) const override;
};

// Matches dinosaurs by the name of their paddock asset.
class DinoFilterButtonPaddock : public DinoFilterButton {
 protected:
  bool Matches(const DinosaurUpdated& dino) const override;
};

}  // namespace ca::zepho
