/*
 * Gathers the stats cards under this object once, at Awake, then passes Show and Animate on to the
 * cards whose references still resolve.
 */
#include "screens/home/home_stats.h"

namespace ca::zepho {

void HomeStats::Awake() {
  _statsBases.clear();
  for (StatsBase* card : GetComponentsInChildren<StatsBase>(/*includeInactive=*/true)) _statsBases.emplace_back(card);
}

void HomeStats::Show() {
  for (const auto& ref : _statsBases)
    if (auto* card = ref.get()) card->Show();
}

void HomeStats::Animate() {
  for (const auto& ref : _statsBases)
    if (auto* card = ref.get()) card->Animate();
}

}  // namespace ca::zepho
