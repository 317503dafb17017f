#pragma once
// The base of the soundscape game's popups: the open theme's logo and, as the "Theme"
// parameter of the popup's texts, its title.
#include <any>
#include <string>

#include "framework/ui/window.h"
#include "games/soundscape/mm_window.h"
#include "platform/localization/localization_params.h"
#include "platform/ui/image.h"

namespace ca::zepho {

class SSPopup : public ui::Window {
 public:
  static inline const std::string THEME = "Theme";

  void Init(const std::any& parameter) override;

  // Template settings.
  engine::Ref<engine::ui::Image> _logo;
  engine::Ref<engine::localization::LocalizationParams> _title;

  engine::Ref<MMWindow> _window;
};

}  // namespace ca::zepho
