#pragma once
// The mini-games' windows that are the same in every game, built in code: the set-up
// window's references, the dinosaur picker (the Orvinet line's unlocked dinosaurs in a grid,
// a back control to the instructions, a scan button to the game's scan view), the
// instructions pages and the loading veil; and what
// the games' scenes share: the sample paddocks and placing a child object.
#include <string>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "screens/games/generic_dino_selection.h"
#include "screens/screen_addresses.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::ui::templates {

// The paddocks the games are played in, by asset name, and an asset's catalogue key.
inline constexpr const char* kGamePaddocks[] = {"Paddock_Canyon", "Paddock_Forest", "Paddock_Swamp", "Paddock_Volcano"};
inline std::string PaddockKey(const std::string& name) { return "catalogue/paddocks/" + name; }

// A child object of `parent` at a local position.
inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name,
                                 engine::Vector3 at = engine::Vector3::zero()) {
  auto* child = engine::GameObject::Create(name, parent.transform());
  child->transform()->SetLocalPosition(at);
  return child;
}

// A game's set-up window on `root` (the template of `setup`), on the background layer over a
// backdrop, leading back to the main scene and on to the game's loading, instructions and
// picker windows.
template <typename TSetup>
TSetup* BuildGameSetup(engine::GameObject& root, const ScreenAddress& setup, const ScreenAddress& loading,
                       const ScreenAddress& instructions, const ScreenAddress& picker) {
  auto* w = MakeWindowRoot<TSetup>(root, {WindowLayers::Background, Window::BackBehaviour::Custom, false, false});
  AddImage(root, "Background", Place::Fill());
  w->_mainSceneRef = engine::content::AssetReference(screens::MAIN_SCENE.guid);
  w->_setup = WindowReference(setup.guid);
  w->_loading = WindowReference(loading.guid);
  w->_instructions = WindowReference(instructions.guid);
  w->_dinoSelection = WindowReference(picker.guid);
  return w;
}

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
