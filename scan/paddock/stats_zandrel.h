#pragma once
// One statistic bar of a legacy duel card: a slider filled to the value out of 10 and the
// value as text.
#include "platform/engine/object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class StatsZandrel : public engine::Behaviour {
 public:
  static constexpr float MAX_STATS_VALUE = 10.f;
  void Init(float stats);

  engine::Ref<engine::ui::Text> _statsValue;
  engine::Ref<engine::ui::Slider> _statsSlider;
};

}  // namespace ca::zepho
