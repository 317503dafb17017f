#pragma once
// The dinosaur icon button of the collections, the wishlist and the game pickers: the
// dinosaur's icon picture on a button that hands the dinosaur to the screen's action.
//
// An icon is inert until Init: its button is not interactable and its picture is off until
// the picture has loaded. Without an action the button stays inert. Whether the dinosaur
// counts as unlocked (owned or dinosaur of the week) is fixed at Init.
#include <functional>

#include "core/catalogue/dinosaur.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho {

class DinoIconBase : public engine::Behaviour {
 public:
  using Callback = std::function<void(DinosaurBase*)>;

  void Awake() override;
  void OnDestroy() override;

  virtual void Init(DinosaurBase* dino, Callback callback);
  virtual void OnSpriteLoaded(const Sprite& obj);

  DinosaurBase* _dino() const { return _dinoAsset.get(); }
  void SetDino(DinosaurBase* dino) { _dinoAsset = dino; }
  bool unlocked() const { return _unlocked; }
  engine::ui::Image* icon() const { return _icon.get(); }
  engine::ui::Button* button() const { return _btn.get(); }
  const SpriteHandle& spriteHandle() const { return _spriteHandle; }

  // Template settings.
  void SetIcon(engine::ui::Image* icon) { _icon = icon; }
  void SetButton(engine::ui::Button* button) { _btn = button; }

 protected:
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Button> _btn;
  bool _unlocked = false;
  SpriteHandle _spriteHandle;

 private:
  engine::Ref<DinosaurBase> _dinoAsset;
  engine::ListenerId _clickListener = 0;
  bool _initialized = false;
};

// An icon template: it builds an object that carries a DinoIconBase.
using DinoIconTemplate = engine::content::PrefabAsset;

// A copy of an icon template under `parent`; none (reported) when the template carries no
// icon.
DinoIconBase* InstantiateDinoIcon(const DinoIconTemplate& dinoIcon, engine::Transform* parent);

}  // namespace ca::zepho
