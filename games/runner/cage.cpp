/*
 * Runs one cage slot from binding to payment. Init stores the cage and its price, then sets the
 * look from the saved unlock state and the current balance. After that it reacts to the badge
 * atlas finishing its load, to the controller's currency event and to a tap. A tap hands the
 * controller a callback, and the payment is made in that callback, so the balance is checked again
 * there and not carried over from the tap.
 */
#include "games/runner/cage.h"

#include "core/audio/audio.h"
#include "core/progress/game_progress.h"
#include "framework/kit/collection_extensions.h"
#include "framework/ui/ui.h"
#include "games/runner/cage_data.h"
#include "games/runner/scroll_map_controller.h"

namespace ca::zepho::runner {

namespace {
constexpr engine::Color kTransparentBlack{0, 0, 0, 0};
}

CageData* Cage::_data() const { return _cageData.get(); }

void Cage::Awake() {
  if (auto* c = _cage.get()) c->SetActive(false);
  if (auto* b = _badge.get()) b->SetActive(false);
  if (auto* r = _renderer.get()) r->color = engine::Color(r->color.r, r->color.g, r->color.b, 0);
}

void Cage::OnDestroy() {
  // Gives back the atlas handle taken in Init; a slot that was never bound, or whose cage has no
  // badge, has no valid handle.
  if (_spriteHandle.IsValid()) _spriteHandle.Release();
}

void Cage::Init(CageData* data, int cost) {
  _controller = GetComponentInParent<ScrollMapController>(true);
  _cageData = data;
  _price = cost;
  SetModel(GameProgress::GetCageUnlock(data));
  if (auto* t = _textCost.get()) t->SetText(std::to_string(cost));
  if (data && data->_badgeRef.RuntimeKeyIsValid()) {
    _spriteHandle = engine::content::Addressables::LoadAssetAsync<engine::sprites::SpriteAtlas>(
        engine::content::ContentKey(data->_badgeRef));
    // The load may finish after the slot is gone, so the callback holds a Ref and tests it before
    // use.
    engine::Ref<Cage> self(this);
    _spriteHandle.OnCompleted([self](auto) {
      if (auto* c = self.get()) c->OnBadgeLoaded();
    });
  }
  if (auto* controller = _controller.get()) {
    engine::Ref<Cage> self(this);
    controller->_onCurrencyChange.AddScoped(this, [self](std::uint32_t currency) { self->SetAvaillable(currency); });
  }
  // Equal flags flip the sprite: right and right gives true, right and left gives false. Onclick
  // reads this flip back as the facing.
  if (auto* r = _renderer.get(); r && data) r->flipX = data->_lookToRight == _lookToRight;
  SetAvaillable(GameProgress::GetCurrency());
}

void Cage::OnBadgeLoaded() {
  auto* r = _renderer.get();
  auto* data = _cageData.get();
  if (!r || !data || _spriteHandle.Status() != engine::content::AsyncOperationStatus::Succeeded) return;
  const auto& atlas = _spriteHandle.Result();
  const std::string& name = data->_badgeRef.SubObjectName();
  if (atlas && atlas->Has(name)) r->sprite = name;
}

void Cage::SetModel(bool unlock) {
  if (!_cageMesh.empty())
    if (auto* mesh = CollectionExtensions::Random(_cageMesh).get()) mesh->SetActive(!unlock);
  if (auto* c = _cage.get()) c->SetActive(!unlock);
  if (auto* b = _badge.get()) b->SetActive(unlock);
  if (auto* r = _renderer.get()) r->color = unlock ? engine::Color::white() : kTransparentBlack;
}

void Cage::SetAvaillable(std::uint32_t currency) {
  // A balance equal to the price is affordable: at a price of 100, a balance of 100 gives index 0
  // and 99 gives 1.
  size_t index = static_cast<std::int64_t>(currency) < _price ? 1 : 0;
  if (auto* plate = _priceImage.get(); plate && index < _priceSprites.size()) plate->sprite = _priceSprites[index];
  if (auto* t = _textCost.get(); t && index < _priceColors.size()) t->SetColor(_priceColors[index]);
}

void Cage::Onclick() {
  Audio::PlayGeneralBtn();
  auto* controller = _controller.get();
  if (!controller) return;
  engine::Ref<Cage> self(this);
  bool canBuy = static_cast<std::int64_t>(GameProgress::GetCurrency()) >= _price;
  bool lookRight = _renderer && _renderer->flipX;
  controller->OpenReward(_cageData.get(), canBuy, lookRight, [self] {
    if (auto* c = self.get()) c->OnCageOpen();
  });
}

void Cage::OnCageOpen() {
  CageData* data = _cageData.get();
  // A cage already bought shows open; it is not paid for a second time.
  if (GameProgress::GetCageUnlock(data)) {
    SetModel(true);
    return;
  }
  // Read before the payment, because the HUD needs the balance from both sides of it.
  std::uint32_t from = GameProgress::GetCurrency();
  bool paid = false;
  if (static_cast<std::int64_t>(from) >= _price) {
    // The price goes in as a negative change. HUD, asset flag and controller are updated only on
    // true; on false the cage is shown closed.
    paid = GameProgress::SetCageUnlock(-_price, data);
    if (paid) {
      if (auto* hud = ui::UI::GetWindow<ScrollMapHUD>()) hud->SetCurrency(from, GameProgress::GetCurrency());
      if (data) data->_info._unlock = true;
      if (auto* controller = _controller.get()) controller->OnCageUnlocked();
    }
  }
  SetModel(paid);
}

}  // namespace ca::zepho::runner
