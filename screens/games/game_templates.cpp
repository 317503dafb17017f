/*
 * Lays out in code the windows the mini-games have in common: the picker's grid and controls, the
 * numbered instruction pages and the loading veil. The functions create objects, fill in the
 * window's fields and connect the buttons; the behaviour behind them stays in the window classes.
 */
#include "screens/games/game_templates.h"

#include "framework/ui/canvas_group_animations.h"
#include "platform/ui/grid_layout_group.h"
#include "framework/ui/ui.h"
#include "screens/collection/collection_templates.h"
#include "screens/games/games_setup_base.h"
#include "screens/games/updated_game_instruction.h"

namespace ca::zepho::ui::templates {

namespace {
constexpr const char* kOrvinetSerie = "7f4b8092524b8a9ec22c7044a71d6e4a";
}

void FillGamePicker(engine::GameObject& root, GenericDinoSelection& picker) {
  picker._serieRef = SerieReference(kOrvinetSerie);
  picker._restrictToUnlockedDinosaurs = true;
  engine::GameObject* grid = AddRect(root, "Grid", Place::At({0.5f, 0.45f}, {1400, 700}));
  // The grid's rectangle serves twice: the picker parents its icons to it and divides its width
  // into columns.
  picker._parent = grid->GetComponent<engine::ui::RectTransform>();
  picker._grid = grid->AddComponent<engine::ui::GridLayoutGroup>();
  picker._grid->SetSpacing({10, 10});
  picker._dinoIcon = DinoIconUpdatedTemplate();
  Bind(AddButton(root, "Back", Place::At({0.06f, 0.9f}, {120, 120})), &picker, &GenericDinoSelection::BackToInstructions);
  // The game's scan view, in place of the set-up.
  AddButton(root, "Scan", Place::At({0.94f, 0.9f}, {120, 120}))->onClick().AddScoped(&picker, [] {
    // The set-up is looked up at each press, so the same layout works for any game; with no set-up
    // open the press does nothing.
    if (auto* setup = UI::GetWindow<GamesSetupBase>()) setup->OpenScan();
  });
}

void BuildGameInstructions(engine::GameObject& root, const std::string& termPrefix, int pages) {
  auto* w = MakeWindowRoot<UpdatedGameInstruction>(root, {WindowLayers::Middleground, Window::BackBehaviour::Ignore, false, false});
  for (int i = 0; i < pages; ++i) {
    engine::GameObject* page = AddRect(root, "Page" + std::to_string(i), Place::Fill());
    // Terms count from 0: two pages with the prefix "Help/" show "Help/0" and "Help/1".
    AddLocalizedText(*page, "Text", Place::Band(0.3f, 0.7f), termPrefix + std::to_string(i));
    w->_groups.emplace_back(page->AddComponent<CanvasGroupAnimations>());
  }
  engine::Ref<UpdatedGameInstruction> self(w);
  AddButton(root, "Next", Place::At({0.9f, 0.1f}, {160, 120}))->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->Navigation(1);
  });
  // The cast makes the window's pointer type match the class named in the method pointer.
  Bind(AddButton(root, "Skip", Place::At({0.9f, 0.9f}, {160, 120})), static_cast<GameInstructionWindowBase*>(w),
       &GameInstructionWindowBase::Skip);
  w->_backArrow = AddButton(root, "Previous", Place::At({0.1f, 0.1f}, {160, 120}))->gameObject();
  w->_backArrow->GetComponent<engine::ui::Button>()->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->Navigation(-1);
  });
}

// The veil has no control of its own, so whoever opens it must see to its closing, as
// GamesSetupBase::OpeningRoutine does for the Loading layer.
void BuildGameLoading(engine::GameObject& root) {
  MakeWindowRoot<Window>(root, {WindowLayers::Loading, Window::BackBehaviour::Ignore, false, true});
  AddImage(root, "Image", Place::Fill(), {0, 0, 0, 0.8f});
}

}  // namespace ca::zepho::ui::templates
