#pragma once
// What the two collections share: the list of dinosaurs that a card opened from the
// collection browses with its arrows, and the guard that lets one tap through until the
// window is replaced (only a failure lets taps through again).
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "framework/ui/window.h"

namespace ca::zepho::ui {

class CollectionBase : public Window {
 public:
  // A tap on a dinosaur: the browse list goes to the selection and the paddock opens (the
  // collection of the older lines; its content is already there).
  virtual void OnClick(DinosaurBase* dino);

  const std::vector<DinosaurBase*>& filteredDinos() const { return _filteredDinos; }
  bool clicked() const { return _clicked; }

 protected:
  // Lets the first tap through: blocks the menu shell and hands the browse list to the
  // selection. False for a tap while another one is handled.
  bool BeginClick();

  std::vector<DinosaurBase*> _filteredDinos;
  bool _clicked = false;
};

}  // namespace ca::zepho::ui
