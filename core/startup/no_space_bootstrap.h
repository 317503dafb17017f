#pragma once
// The popup of too little free storage before the first complete start-up.
#include "platform/engine/object.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class NoSpaceBootstrap : public engine::Behaviour {
 public:
  // The space asked for, in the unit the popup names.
  static constexpr int MIN_SPACE_APPROX = 100;

  engine::Ref<engine::ui::Text> _size;
  engine::localization::LocalizedString _sizeStr;
  engine::localization::LocalizedString _MB;

  void Start() override;
  void Retry();
};

}  // namespace ca::zepho
