#pragma once
// The base of every dinosaur card window: the window that shows over a dinosaur's paddock.
// A card shows the dinosaur that was the current selection when it was initialised; browsing
// to another dinosaur replaces the card, and the back path returns to the collection through
// the main scene.
#include <any>

#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {
class DinosaurBase;
}

namespace ca::zepho::ui {

class DinoWindowBase : public Window {
 public:
  static constexpr int SCENE_PRIORITY = 100;

  // Every time the card becomes active (also after a header page hid it).
  void OnEnable() override;
  // The parameter is ignored: the card shows the current selection.
  void Init(const std::any& parameter) override;
  // The back key and the card's back button: returns to the collection, giving no handle.
  WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }

  virtual void UpdateVisual() {}
  // The card's video button: enabled when the dinosaur has videos, disabled when it has none
  // or they could not be fetched.
  virtual void SetVideoButton(bool /*active*/) {}

  engine::Routine OpenCollection();
  // The card's arrows: the next or previous dinosaur of the browse list.
  void Next();
  void Previous();

  // The end of a way out of the card once the next screen is open: the loading window and
  // the card close when they still show, and the menu shell takes input again.
  static void FinishLeaving(const engine::Ref<Window>& loading, const engine::Ref<Window>& card);

  bool _IsOpen() const { return _isOpen; }
  DinosaurBase* _Dino() const { return _dino.get(); }

  engine::content::AssetReference _mainScene;
  WindowReference _collection;

 protected:
  bool _isOpen = false;
  engine::Ref<DinosaurBase> _dino;
};

// Loads a scene alone, activated on load, and waits for it; a failed load is logged and
// the caller goes on over whatever scene is active.
engine::Routine LoadSceneAndWait(engine::content::AssetReference scene);

}  // namespace ca::zepho::ui
