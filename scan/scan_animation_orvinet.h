#pragma once
// The vehicle line's scan animation: a timeline whose content is shown only while it
// plays. The scan flow waits for the timeline's length.
#include "platform/engine/object.h"
#include "platform/render/timeline_director.h"
#include "scan/scan_animation.h"

namespace ca::zepho {

class ScanAnimationOrvinet : public ScanAnimation {
 public:
  engine::Ref<engine::render::TimelineDirector> _playableDirector;
  engine::Ref<engine::GameObject> _animationHolder;

  void Awake() override;
  void ToggleScanAnimation() override;
  float GetAnimationTime() override;
  void Setup() override {}
  void Stop() override;
};

}  // namespace ca::zepho
