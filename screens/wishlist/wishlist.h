#pragma once
// The wishlist: the header page of the menu's Wishlist button. One row per starred
// dinosaur of the current lines (its icon, its toy's picture and its name, a tap on the
// icon to go to it, a delete button), the last of the list on top; the wishlist's
// instructions instead when the list is empty. The rows are made once, when the page
// opens: deleting removes a row, nothing adds one while the page is open.
#include "core/catalogue/dinosaur.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/collection/dino_icon_updated.h"
#include "screens/header/top_hud_window.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho {

class Instructions;

class WishlistedDino : public engine::Behaviour {
 public:
  static constexpr const char* PREFIX = "Dinos/";

  void OnDestroy() override;

  void Init(DinosaurUpdated* dino);
  void OnSpriteLoaded(const Sprite& sprite);
  void OnClick(DinosaurBase* dino);
  // The dinosaur is opened in its own paddock after its content is downloaded.
  static void TryDownloadNewDino(DinosaurBase* dino);
  void DeleteDino();

  DinosaurUpdated* dino() const { return _dino.get(); }

  engine::Ref<engine::ui::Text> _dinoName;
  engine::Ref<DinoIconUpdated> _icon;
  engine::Ref<engine::ui::Image> _toyImage;

 private:
  engine::Ref<DinosaurUpdated> _dino;
  SpriteHandle _handle;
};

class Wishlist : public TopHUDWindow {
 public:
  void Start() override;

  engine::Ref<engine::Transform> _prefabParent;
  engine::content::PrefabAsset _wishlistedDinoPrefab;
  const Instructions* _wishlistHelp = nullptr;
};

}  // namespace ca::zepho
