#pragma once
// The wishlist star of a dinosaur card: shown for dinosaurs still to be found, it adds the
// card's dinosaur to the wishlist (a star then flies to the menu shell's wishlist icon) or
// removes it.
#include <string>

#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/media/legacy_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ca::zepho {

class WishlistButton : public engine::Behaviour {
 public:
  void Awake() override;

  // Called by the card with the dinosaur's stored ownership.
  void Refresh(bool unlocked);
  // The star's click.
  void SetWishList();

  std::string _notWishlisted;
  engine::content::PrefabAsset _movingStarPrefab;
  float _movingStarDelay = 1.f;
  engine::Ref<engine::Transform> _starGenerator;

  engine::ui::Button* _WishlistBtn() const { return _wishlistBtn.get(); }
  engine::GameObject* _FlyingStar() const { return _star.get(); }

 private:
  void ShowState(bool wishlisted);
  void FlyStar();

  engine::Ref<engine::ui::Button> _wishlistBtn;
  engine::Ref<engine::media::Animation> _animation;
  engine::Ref<engine::GameObject> _star;
  // The button's own picture, shown while the dinosaur is wishlisted.
  std::string _wishlistedSprite;
};

}  // namespace ca::zepho
