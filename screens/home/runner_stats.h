#pragma once
// The runner card: unlocked cages over the dinosaurs that have one, and the best distance
// in whole metres.
#include "platform/localization/localization_params.h"
#include "screens/home/stats_base.h"

namespace ca::zepho {

class RunnerStats : public StatsBase {
 public:
  static constexpr const char* METER = "Meter";

  // The distance as the card writes it: the nearest whole number, halves to the even one.
  static int WholeMetres(float distance);

  void Awake() override;
  void Show() override;
  void Animate() override;

  int _total = 0;
  int count() const { return _count; }
  engine::Ref<engine::localization::LocalizationParams> _meterParams;

 private:
  void WriteDistance(float distance);
  int _count = 0;
  int _distance = 0;
};

}  // namespace ca::zepho
