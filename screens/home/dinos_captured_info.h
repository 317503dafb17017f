#pragma once
// One counter on a stats card: how many dinosaurs hold one badge or trophy.
#include "core/catalogue/unlock_records.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class DinosCapturedInfo : public engine::Behaviour {
 public:
  void SetCount(int count);

  UnlockedOrvinetDino::NurturingBadge _badge = UnlockedOrvinetDino::NurturingBadge::None;
  UnlockedEmberfallDino::VehicleTrophy _vehicleTrophy = UnlockedEmberfallDino::VehicleTrophy::None;
  UnlockedOrvinetDino::Trophy _orvinetTrophy = UnlockedOrvinetDino::Trophy::None;
  engine::Ref<engine::ui::Text> _text;
};

}  // namespace ca::zepho
