/*
 * Reads the runner's progress in Awake and puts it on the card, at once through Show or counting
 * up through Animate. Awake itself writes zero values, so one of the two must follow, and both use
 * the numbers Awake stored.
 */
#include "screens/home/runner_stats.h"

#include <cmath>
#include <string>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "core/progress/game_progress.h"

namespace ca::zepho {

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int RunnerStats::WholeMetres(float distance) { return static_cast<int>(std::nearbyint(distance)); }

void RunnerStats::Awake() {
  _total = 0;
  if (DinosaurDatabase::_vantelo)
    for (const DinosaurBase* dino : DinosaurDatabase::_vantelo->_dinosaurs2())
      if (auto* vantelo = dynamic_cast<const DinosaurVantelo*>(dino); vantelo && vantelo->_cageData.get()) ++_total;
  _count = GameProgress::GetTotalCageUnlock();
  _distance = GameProgress::GetDistance();
  WriteCount(0, _total);
  WriteDistance(0);
}

void RunnerStats::WriteDistance(float distance) {
  if (auto* params = _meterParams.get()) params->SetParameterValue(METER, std::to_string(WholeMetres(distance)));
}

void RunnerStats::Show() {
  WriteCount(_count, _total);
  WriteDistance(static_cast<float>(_distance));
}

void RunnerStats::Animate() {
  // The qualified name is needed because this class's own Animate hides the base overload.
  StatsBase::Animate(_total, static_cast<float>(_count), _dinoCaptured.get());
  auto* params = _meterParams.get();
  if (!params) return;
  engine::Ref<RunnerStats> self(this);
  engine::Tween::Value(0, static_cast<float>(_distance), _fadeTime, [self](float value) {
    // The tween passes fractions, but WriteDistance rounds each step to whole metres.
    if (auto* me = self.get()) me->WriteDistance(value);
  })->For(params->gameObject());
}

}  // namespace ca::zepho
