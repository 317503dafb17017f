/*
 * Gives the stat cards their common count text, written at once or counted up by a tween.
 */
#include "screens/home/stats_base.h"

#include "core/catalogue/serie.h"
#include "screens/utilities/composite_format.h"

namespace ca::zepho {

int StatsBase::SerieSize(const Serie* serie) { return serie ? static_cast<int>(serie->_dinosaurs2().size()) : 0; }

void StatsBase::WriteCount(int count, int total) {
  if (auto* text = _dinoCaptured.get()) text->SetText(CompositeFormat::Format(COUNT_FORMAT, {count, total}));
}

// Returns null without a text, so a caller must check before using the tween. Only the first
// number runs; the total stays fixed, and a step that outlives the text does nothing.
engine::TweenPtr StatsBase::Animate(int total, float to, engine::ui::Text* text) {
  if (!text) return nullptr;
  engine::Ref<engine::ui::Text> target(text);
  auto tween = engine::Tween::Value(0, to, _fadeTime, [target, total](float value) {
    if (auto* t = target.get()) t->SetText(CompositeFormat::Format(COUNT_UP_FORMAT, {value, total}));
  });
  tween->For(text->gameObject());
  return tween;
}

}  // namespace ca::zepho
