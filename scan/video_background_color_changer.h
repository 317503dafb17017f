#pragma once
// Flashes the camera picture white when an animation event asks for it.
#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "platform/ui/animator.h"
#include "scan/video_background.h"

namespace ca::zepho {

class VideoBackgroundColorChanger : public engine::Behaviour, public engine::ui::AnimationEventReceiver {
 public:
  static constexpr const char* VIDEOBACKGROUND_NAME = VideoBackground::VIDEOBACKGROUND_NAME;

  float _backgroundFlashDuration = 1.f;

  void Start() override;
  // Called by an animation event.
  void BackgroundFlash();
  // "BackgroundFlash".
  bool OnAnimationEvent(const engine::ui::AnimationEvent& event) override;

  engine::render::Material* _VideoRendererMaterial() const { return _videoRendererMaterial.get(); }

 private:
  std::shared_ptr<engine::render::Material> _videoRendererMaterial;
  const int AddColor = engine::render::Shader::PropertyToID("_AddColor");
};

}  // namespace ca::zepho
