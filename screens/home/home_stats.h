#pragma once
// The stats cards of the home window, shown at their final values or counted up together.
#include <vector>

#include "platform/engine/object.h"
#include "screens/home/stats_base.h"

namespace ca::zepho {

class HomeStats : public engine::Behaviour {
 public:
  void Awake() override;
  void Show();
  void Animate();

  std::vector<engine::Ref<StatsBase>> _statsBases;
};

}  // namespace ca::zepho
