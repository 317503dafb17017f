/*
 * Fetches the material once in Start; each matching animation event then runs a tween that writes
 * a rising grey into it.
 */
#include "scan/video_background_color_changer.h"

#include "platform/tween/tween.h"
#include "scan/video_background.h"

namespace ca::zepho {

void VideoBackgroundColorChanger::Start() { _videoRendererMaterial = VideoBackground::MaterialInstance(); }

void VideoBackgroundColorChanger::BackgroundFlash() {
  std::shared_ptr<engine::render::Material> material = _videoRendererMaterial;
  int id = AddColor;
  // Captures the material and the id by value, not this component, so the callback doesn't depend
  // on its lifetime.
  engine::Tween::Value(0, 1, _backgroundFlashDuration, [material, id](float v) {
    if (material) material->SetColor(id, VideoBackground::AddedWhite(v));
  })->For(gameObject());
}

bool VideoBackgroundColorChanger::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
  if (event.functionName != "BackgroundFlash") return false;
  BackgroundFlash();
  return true;
}

}  // namespace ca::zepho
