/*
 * Applies the base class's fade decisions to a marker's pictures, and switches its collider when
 * hidden or shown.
 */
#include "screens/home/hide_orvinet.h"

namespace ca::zepho {

void HideOrvinet::Init() {
  if (_init) return;
  HideTargetBase::Init();
}

void HideOrvinet::SetSprites(float alpha) {
  // The whole colour is written, so any tint on a picture becomes white.
  for (const auto& sprite : _sprites)
    if (auto* s = sprite.get()) s->SetColor({1, 1, 1, alpha});
}

void HideOrvinet::SetCollider(bool enabled) {
  if (auto* c = _collider.get()) c->SetEnabled(enabled);
}

void HideOrvinet::Fade(float dot) { SetSprites(FadeAlpha(dot)); }

void HideOrvinet::Hide() {
  SetSprites(0);
  SetCollider(false);
}

void HideOrvinet::Show() {
  SetSprites(1);
  SetCollider(true);
}

}  // namespace ca::zepho
