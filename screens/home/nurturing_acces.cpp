/*
 * Switches the access on with a transparent picture, then raises its alpha through Marker::FadeIn,
 * whose callback does nothing once the access is gone.
 */
#include "screens/home/nurturing_acces.h"

namespace ca::zepho {

void NurturingAcces::Init() {
  SetAlpha(0);
  gameObject()->SetActive(true);
}

void NurturingAcces::SetAlpha(float alpha) {
  if (auto* image = _image.get()) image->SetColor({1, 1, 1, alpha});
}

void NurturingAcces::Show(float duration) {
  engine::Ref<NurturingAcces> self(this);
  StartCoroutine(FadeIn(duration, _target, _hideTargetBase, [self](float a) {
    if (auto* me = self.get()) me->SetAlpha(a);
  }, false));
}

}  // namespace ca::zepho
