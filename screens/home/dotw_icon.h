#pragma once
// The dinosaur-of-the-week icon on the globe: a tap downloads the dinosaur and opens its
// paddock, browsing among all current dinosaurs.
#include "framework/ui/canvas_group_animations.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "screens/collection/dino_icon_updated.h"
#include "screens/home/hide_target_base.h"
#include "screens/home/pulse_animation.h"

namespace ca::zepho {

class DinosaurBase;
class DinosaurUpdated;

class DOTWIcon : public engine::Behaviour {
 public:
  static constexpr float SHOW_DURATION = 0.15f;

  void Start() override;
  void Show();
  void OnClick(DinosaurBase* dino);
  void Refresh(DinosaurBase* d);

  engine::Ref<DinoIconUpdated> _dinoIcon;
  engine::Ref<PulseAnimationController> _pulse;
  engine::Ref<ui::CanvasGroupAnimations> _cGA;
  engine::Ref<HideTargetBase> _hideTarget;
  engine::Ref<engine::ui::Button> _icon;
};

}  // namespace ca::zepho
