/*
 * Keeps the star in step with the stored wishlist flag of the currently selected dinosaur. A click
 * flips the flag through the database, reports it to analytics and redraws the star; only an
 * addition goes on to the flight. The flight is three tweens of equal length that move, scale and
 * fade a freshly made star, and the button stays locked until the fade has finished.
 */
#include "screens/cards/wishlist_button.h"

#include <cmath>

#include "core/analytics/analytics.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

namespace {

// Exponential ease-in: t = 0.5 gives 2^-5, about 0.03, and t = 1 gives 1. The formula alone would
// give about 0.001 at t = 0, so the start is pinned to exactly 0.
float InExpo(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)); }

// Null both when nothing is selected and when the selection is not a DinosaurUpdated.
DinosaurUpdated* CurrentDino() { return dynamic_cast<DinosaurUpdated*>(DinoSelection::_current()); }

// Gives 0 for a null transform or one without a rectangle; FlyStar reads that as "do not scale".
float RectHeight(engine::Transform* t) {
  auto* rt = t ? t->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  return rt ? rt->rect().height : 0.f;
}

}  // namespace

void WishlistButton::Awake() {
  _wishlistBtn = GetComponent<engine::ui::Button>();
  _animation = GetComponent<engine::media::Animation>();
  // Must be read before the first ShowState, which may replace the image's sprite with
  // _notWishlisted.
  if (auto* image = GetComponent<engine::ui::Image>()) _wishlistedSprite = image->sprite();
  if (auto* button = _wishlistBtn.get()) button->onClick().AddScoped(this, [this] { SetWishList(); });
}

void WishlistButton::ShowState(bool wishlisted) {
  if (auto* image = GetComponent<engine::ui::Image>()) image->SetSprite(wishlisted ? _wishlistedSprite : _notWishlisted);
  if (auto* animation = _animation.get()) animation->SetEnabled(!wishlisted);
}

// Hides the parent object, so whatever else sits under that holder goes with the star.
void WishlistButton::Refresh(bool unlocked) {
  // The wishlist is for dinosaurs still to be found.
  if (engine::Transform* holder = transform()->parent()) holder->gameObject()->SetActive(!unlocked);
  ShowState(DinosaurDatabase::GetWishlisted(CurrentDino()));
}

void WishlistButton::SetWishList() {
  DinosaurUpdated* dino = CurrentDino();
  if (!dino) {
    engine::Debug::LogWarning("The wishlist star has no dinosaur of the current lines to act on");
    return;
  }
  // Read once before the write; the store, the report, the picture and the flight all depend on
  // the old value.
  bool was = DinosaurDatabase::GetWishlisted(dino);
  DinosaurDatabase::SetWishlisted(dino, !was);
  Analytics::WishList(dino, !was, false);
  ShowState(!was);
  if (!was) FlyStar();
}

void WishlistButton::FlyStar() {
  auto* hud = ui::UI::GetWindow<ui::MenuHUD>();
  engine::Transform* target = hud ? hud->GetWishListPos() : nullptr;
  // Checked before the button is locked, so that leaving here keeps the star clickable.
  if (!target || !_movingStarPrefab.build) {
    engine::Debug::LogWarning("The wishlist star has no menu shell anchor or star to fly to it");
    return;
  }
  // Locked for the flight, so a second click cannot launch another star; each way out below has to
  // unlock it again.
  if (auto* button = _wishlistBtn.get()) button->SetInteractable(false);
  engine::GameObject* star =
      engine::GameObject::Instantiate(_movingStarPrefab.name, _movingStarPrefab.build, _starGenerator.get());
  if (!star) {
    if (auto* button = _wishlistBtn.get()) button->SetInteractable(true);
    return;
  }
  star->SetActive(true);
  _star = star;
  engine::Transform* t = star->transform();
  float starHeight = RectHeight(t);
  // Scale that brings the star to the target's height: a 120 high star and a 60 high target give
  // 0.5. A star without height keeps factor 1 instead of dividing by zero.
  float factor = starHeight > 0.f ? RectHeight(target) / starHeight : 1.f;

  engine::Tween::Kill(star);
  engine::Vector3 from = t->position();
  engine::Vector3 to = target->position();
  to.z = 0;
  engine::Ref<engine::Transform> starT(t);
  engine::Tween::Value(0.f, 1.f, _movingStarDelay,
                       [starT, from, to](float k) {
                         if (auto* s = starT.get()) s->SetPosition(from + (to - from) * k);
                       })
      ->For(star)
      .Eased(engine::Ease::OutQuad)
      .WhenDone([starT] {
        if (auto* s = starT.get()) engine::Object::Destroy(s->gameObject());
      });
  engine::Vector3 scale0 = t->localScale();
  engine::Vector3 scale1{factor, factor, factor};
  // The curve is applied by hand here: at k = 0.5 the star has made only about 3% of its change in
  // size, so it shrinks or grows mostly near the target.
  engine::Tween::Value(0.f, 1.f, _movingStarDelay,
                       [starT, scale0, scale1](float k) {
                         float e = InExpo(k);
                         if (auto* s = starT.get()) s->SetLocalScale(scale0 + (scale1 - scale0) * e);
                       })
      ->For(star);
  engine::Ref<engine::ui::CanvasGroup> group(star->GetComponent<engine::ui::CanvasGroup>());
  // The fade needs a CanvasGroup, so a star prefab without one gets it here.
  if (!group) group = star->AddComponent<engine::ui::CanvasGroup>();
  float alpha0 = group->alpha();
  engine::Ref<engine::ui::Button> button = _wishlistBtn;
  // Not bound to the star: the button must react again even though the move's end destroys
  // the star in the same step.
  engine::Tween::Value(0.f, 1.f, _movingStarDelay,
                       [group, alpha0](float k) {
                         if (auto* g = group.get()) g->SetAlpha(alpha0 * (1.f - InExpo(k)));
                       })
      ->For(this)
      .WhenDone([button] {
        if (auto* b = button.get()) b->SetInteractable(true);
      });
}

}  // namespace ca::zepho
