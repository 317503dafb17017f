/*
 * Shows a dinosaur on the globe and carries a tap through to its game. Init loads the sprites and
 * leaves the images transparent until Show fades them in. OnClick passes the popup a function that
 * leads to DownloadGame, which in turn supplies GameRoutine to the base class. These deferred
 * steps hold a Ref, because the marker may be destroyed while they wait.
 */
#include "screens/home/orvinet_marker.h"

#include "core/catalogue/dinosaur.h"
#include "core/audio/audio.h"
#include "core/catalogue/filters.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

using engine::operator co_await;

void OrvinetMarker::OnClick() {
  if (TapsIgnored()) return;
  Audio::PlayGeneralBtn();
  // Set before the popup opens, because the popup's Init reads its dinosaur from the current
  // selection.
  DinoSelection::Set(_dino());
  engine::Ref<OrvinetMarker> self(this);
  // The popup looks for exactly this std::function type in the std::any; a bare lambda would not
  // match. If the marker is gone, the menu that the popup's Continue blocked is released here.
  std::function<void()> download = [self] {
    if (auto* me = self.get())
      me->DownloadGame();
    else
      ui::MenuHUD::UnBlock();
  };
  ui::UI::Open(_popup, std::any(download));
}

void OrvinetMarker::DownloadGame() {
  engine::Ref<OrvinetMarker> self(this);
  Marker::DownloadGame(_label, [self] {
    auto* me = self.get();
    return me ? me->GameRoutine(me->_loading, me->_window) : engine::Routine{};
  });
}

engine::Routine OrvinetMarker::GameRoutine(ui::WindowReference loading, ui::WindowReference setup) {
  co_await OpenLoadingInLandscape(loading);
  // Selected again, since the selection may have changed between the tap and the end of the
  // loading step.
  DinoSelection::Set(_dino());
  // The setup marks the games section itself.
  ui::UI::Open(setup);
  ui::UI::CloseInstant(ui::WindowLayers::Popup);
}

void OrvinetMarker::Init(DinosaurOrvinet* dino, engine::Vector2 /*pos*/) {
  _dinoRef = dino;
  // Sized before the loads, which index it. Slots 0 and 1 pair with the same slots of _renderers,
  // and OnDestroy releases both.
  _handles.resize(2);
  auto load = [this](size_t index, const AssetReferenceAtlasedSprite& reference) {
    if (index >= _renderers.size()) return;
    engine::Ref<engine::ui::Image> image = _renderers[index];
    SpriteLoader::LoadInto(_handles[index], this, reference, [image](const Sprite& sprite) {
      if (auto* i = image.get()) SpriteLoader::Show(i, sprite);
    });
  };
  if (dino) {
    if (auto* paddock = dynamic_cast<Paddock*>(dino->_paddock())) load(0, paddock->_orvinetBackgroundSprite);
    load(1, dino->GetIcon());
  }
  // Made transparent before activation, so the marker does not appear ahead of its fade.
  SetAlpha(0);
  gameObject()->SetActive(true);
}

void OrvinetMarker::SetAlpha(float alpha) {
  for (const auto& renderer : _renderers)
    if (auto* r = renderer.get()) r->SetColor({1, 1, 1, alpha});
}

void OrvinetMarker::Show(float duration) {
  engine::Ref<OrvinetMarker> self(this);
  StartCoroutine(FadeIn(duration, _target, _hideTargetBase, [self](float a) {
    if (auto* me = self.get()) me->SetAlpha(a);
  }, true));
}

void OrvinetMarker::OnDestroy() {
  for (auto& handle : _handles) SpriteLoader::Release(handle);
}

}  // namespace ca::zepho
