#pragma once
// The mini-games' windows that are the same in every game, built in code: the dinosaur
// picker (the Orvinet line's unlocked dinosaurs in a grid, a back control to the
// instructions), the instructions pages and the loading veil.
#include <string>

#include "platform/engine/object.h"
#include "screens/games/generic_dino_selection.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::ui::templates {

// Lays out a picker window already on `root`.
void FillGamePicker(engine::GameObject& root, GenericDinoSelection& picker);

template <typename TPicker>
void BuildGamePicker(engine::GameObject& root) {
  auto* w = MakeWindowRoot<TPicker>(root, {WindowLayers::Foreground, Window::BackBehaviour::Ignore, false, false});
  FillGamePicker(root, *w);
}

// `pages` pages, each the text of the term `termPrefix` + its number, with next, previous
// and skip.
void BuildGameInstructions(engine::GameObject& root, const std::string& termPrefix, int pages = 2);

void BuildGameLoading(engine::GameObject& root);

}  // namespace ca::zepho::ui::templates
