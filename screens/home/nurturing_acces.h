#pragma once
// The nurturing game's access on the globe (the runner's access is one too): it fades in
// while it faces the viewer, then its far-side fader takes over.
#include "platform/ui/image.h"
#include "screens/home/marker.h"

namespace ca::zepho {

class NurturingAcces : public Marker {
 public:
  using Marker::Init;
  void Init() override;
  void Show(float duration) override;

  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::Transform> _target;
  engine::Ref<HideTargetBase> _hideTargetBase;

 private:
  void SetAlpha(float alpha);
};

}  // namespace ca::zepho
