/*
 * Fills the wishlist page and carries a tap on a row through to the chosen dinosaur. Start makes
 * the rows, or opens the help dialog when there is nothing to list, and each row loads its picture
 * through a handle that its OnDestroy releases. A tap blocks the menu, then takes one of three
 * ways: back to the card already open, a change within the same paddock, or a download that leads
 * to another paddock.
 */
#include "screens/wishlist/wishlist.h"

#include <any>

#include "content/assets_controller.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "core/selection/dino_content_keys.h"
#include "core/selection/dino_selection.h"
#include "core/selection/paddock_opening.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "screens/cards/dino_window_updated.h"
#include "screens/menu/dinosaur_sound_events.h"
#include "screens/menu/menu_hud.h"
#include "screens/utilities/extensions.h"
#include "screens/windows/instructions.h"

namespace ca::zepho {

using ui::MenuHUD;
using ui::UI;
using ui::WindowLayers;

// ---- the page ----

void Wishlist::Start() {
  const std::vector<DinosaurUpdated*> list = DinosaurDatabase::GetAllWishlisted();
  if (list.empty()) {
    const ui::WindowReference* help = ui::KuvoUIContent::GetInstructionsWindow();
    if (!help) {
      engine::Debug::LogWarning("There is no instructions window for the empty wishlist");
      return;
    }
    // The action runs later, when the page may be gone, so it holds a Ref and checks it first.
    engine::Ref<Wishlist> self(this);
    std::vector<Instructions::Action> callbacks{[self] {
      if (auto* w = self.get()) w->CloseCustom();
    }};
    UI::Open(*help, std::any(Instructions::Options(_wishlistHelp, {}, std::move(callbacks))));
    return;
  }
  engine::Transform* parent = _prefabParent.get();
  if (!parent || !_wishlistedDinoPrefab.build) return;
  for (DinosaurUpdated* dino : list) {
    engine::GameObject* row =
        engine::GameObject::Instantiate(_wishlistedDinoPrefab.name, _wishlistedDinoPrefab.build, parent);
    if (!row) continue;
    // Each new row goes ahead of the earlier ones, so a list A, B, C ends up in the order C, B, A.
    row->transform()->SetAsFirstSibling();
    row->SetActive(true);
    if (auto* wished = row->GetComponent<WishlistedDino>()) wished->Init(dino);
  }
}

// ---- a row ----

void WishlistedDino::Init(DinosaurUpdated* dino) {
  _dino = dino;
  engine::Ref<WishlistedDino> self(this);
  if (auto* icon = _icon.get())
    icon->Init(dino, [self](DinosaurBase* d) {
      if (auto* s = self.get()) s->OnClick(d);
    });
  if (dino)
    SpriteLoader::LoadInto(_handle, this, dino->_wishlistRef, [self](const Sprite& sprite) {
      if (auto* s = self.get()) s->OnSpriteLoaded(sprite);
    });
  // The name is looked up as a term: a _masterRefName of "Rex" gives "Dinos/Rex". Without a
  // dinosaur only the prefix is left.
  Extensions::SetTranslatedText(_dinoName.get(), std::string(PREFIX) + (dino ? dino->_masterRefName : ""));
}

void WishlistedDino::OnSpriteLoaded(const Sprite& sprite) {
  if (auto* image = _toyImage.get()) {
    SpriteLoader::Show(image, sprite);
    // White leaves the sprite's own colours unchanged, whatever tint the image had before the
    // picture arrived.
    image->SetColor(engine::Color::white());
  }
}

void WishlistedDino::OnClick(DinosaurBase* dino) {
  if (!dino) return;
  // Blocked before anything opens or loads. The branch for the current dinosaur unblocks in the
  // callback it gives to Close, and the download path hands an unblocking action to the
  // controller.
  MenuHUD::Block();
  DinosaurBase* current = DinoSelection::_current();
  if (MenuHUD* hud = UI::GetWindow<MenuHUD>()) hud->SetNewCurrentToggleButton(MenuHUD::HUDButton::Collection);
  if (current == dino) {
    // The card and paddock of this dinosaur are open under the page: the card shows again.
    // The header button silenced the dinosaur; this way out does not pass the page's close.
    if (auto* sounds = engine::GameObject::FindObjectOfType<ui::IDinosaurSoundEvents>()) sounds->SetMute(false);
    Audio::ReplayPlaylist();
    if (Serie* serie = dino->_serie()) UI::Open(serie->_dinoWindowRef, std::any(dino), {}, true, false);
    UI::Close<Wishlist>([] { MenuHUD::UnBlock(); });
    return;
  }
  const PaddockBase* paddock = dino->_paddock();
  const PaddockBase* currentPaddock = current ? current->_paddock() : nullptr;
  // Paddocks are compared by name, so two objects with the same name count as one. If there is no
  // selection instance, the tap falls through to the download.
  if (current && paddock && currentPaddock && paddock->name() == currentPaddock->name()) {
    if (auto* selection = DinoSelection::Instance()) {
      selection->ChangeDino(dino, {});
      return;
    }
  }
  TryDownloadNewDino(dino);
}

void WishlistedDino::TryDownloadNewDino(DinosaurBase* dino) {
  if (auto* selection = DinoSelection::Instance()) selection->SetDinoList(DinosaurDatabase::_allUpdatedDinos);
  auto* controller = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!controller) {
    engine::Debug::LogError("No download controller in the scene for the wishlisted dinosaur");
    // Without a controller no callback will come to lift the block, so it is lifted here.
    MenuHUD::UnBlock();
  } else {
    // The row closes with the page: the actions hold nothing of it.
    controller->DownloadDino<DinosaurBase>(
        dino, [](DinosaurBase* downloaded) { PaddockOpening::OpenPaddock(downloaded, false); },
        [] { MenuHUD::UnBlock(); }, false);
  }
  // Reached with or without a controller; the page does not wait for the download's callbacks.
  UI::Close(WindowLayers::Foreground);
}

void WishlistedDino::DeleteDino() {
  DinosaurUpdated* dino = _dino.get();
  if (!dino) return;
  // The flag changes before the card is refreshed, so UpdateVisual runs after the new state is in
  // place.
  DinosaurDatabase::SetWishlisted(dino, false);
  Analytics::WishList(dino, false, false);
  if (auto* card = UI::GetWindow<DinoWindowUpdated>()) card->UpdateVisual();
  engine::Object::Destroy(gameObject());
}

void WishlistedDino::OnDestroy() { SpriteLoader::Release(_handle); }

}  // namespace ca::zepho
