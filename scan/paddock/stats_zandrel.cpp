/*
 * Init looks up the slider among its children and fills it to the value's share of 10, so 7.5
 * gives 0.75.
 */
#include "scan/paddock/stats_zandrel.h"

#include <fmt/format.h>

namespace ca::zepho {

void StatsZandrel::Init(float stats) {
  _statsSlider = GetComponentInChildren<engine::ui::Slider>();
  if (auto* slider = _statsSlider.get()) slider->SetValue(stats / MAX_STATS_VALUE);
  if (auto* text = _statsValue.get()) text->SetText(fmt::format("{}", stats));
}

}  // namespace ca::zepho
