#pragma once
// The Wi-Fi warning at the end of start-up, shown on mobile data with a large background
// preload (or with no network): it shows the preload size and leads to the AR warning,
// whether the user accepts downloads on mobile data, declines or comes back from the
// Wi-Fi settings.
#include "platform/engine/object.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class WifiWarning : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> _size;
  engine::localization::LocalizedString _sizeStr;
  engine::localization::LocalizedString _MB;

  void Start() override;
  void OnApplicationFocus(bool focused) override;

  void Accept();
  void Decline();
  void GoToSetting();
};

}  // namespace ca::zepho
