#pragma once
// The setup window of a mini-game: it owns the game's dinosaur picker (on Foreground) and
// the game's instructions (on Middleground), opens both and shows one of them first. The
// instructions come first unless the window is opened with the bool false. Back leaves for
// the menu, once.
#include <any>

#include "core/catalogue/dinosaur.h"
#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class GamesSetupBase : public ui::Window {
 public:
  // The parameter: the bool false shows the picker first; true or none the instructions.
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  // The game starts with the picked dinosaur (select it, download it, load the game).
  virtual void OnDinoSelected(DinosaurBase* dino) = 0;
  // The instructions' action: straight to the game with the current dinosaur, or on to
  // the picker.
  void OnInstructionsClosed();
  // The game's scan view takes the set-up's place; its back leads to the set-up again.
  void OpenScan();

  bool pickerFirst() const { return _pickerFirst; }
  bool canInput() const { return _canInput; }

  // Template settings.
  engine::content::AssetReference _mainSceneRef;
  ui::WindowReference _setup;  // its own, for the ways back to it
  ui::WindowReference _loading;
  ui::WindowReference _instructions;
  ui::WindowReference _dinoSelection;

 protected:
  engine::Routine OpeningRoutine();

  bool _canInput = true;
  bool _pickerFirst = false;
};

}  // namespace ca::zepho
