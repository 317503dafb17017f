#pragma once
// The Wildmere card: dinosaurs stored unlocked (the dinosaur of the week does not count).
#include "screens/home/stats_base.h"

namespace ca::zepho {

class UnlockedDinoStats : public StatsBase {
 public:
  void Awake() override;
  void Show() override;
  void Animate() override;

  int _dinoUnlockCount = 0;
  int _total = 0;
};

}  // namespace ca::zepho
