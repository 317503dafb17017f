/*
 * Fades a scan window's target frame out and then deactivates its object.
 */
#include "scan/scan_window.h"

#include "platform/tween/tween.h"

namespace ca::zepho {

void ScanWindow::DisableVumarkTargetImage() {
  engine::ui::Image* image = _vumMarkTargetImage.get();
  if (!image) return;
  // The tween runs on after this method returns, so both callbacks hold a `Ref` and skip an image
  // destroyed meanwhile.
  engine::Ref<engine::ui::Image> target(image);
  engine::Tween::Value(1.f, 0.f, TARGET_FADE_DURATION,
                       [target](float alpha) {
                         if (auto* i = target.get()) i->SetColor(engine::Color(1, 1, 1, alpha));
                       })
      ->For(image->gameObject())
      .WhenDone([target] {
        if (auto* i = target.get()) i->gameObject()->SetActive(false);
      });
}

}  // namespace ca::zepho
