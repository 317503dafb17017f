#pragma once
// A web-page button of the settings page: opens the web page window on the privacy
// statement, the terms of service or the ratings board's page, whose addresses the CMS
// environment file gives.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/button.h"

namespace ca::zepho {

enum class UrlChoice : std::int32_t { PrivacyStatement = 1, TermsOfService = 2, ESRB = 3 };

class WebViewButton : public engine::Behaviour {
 public:
  static constexpr const char* ENVIRONMENT_FILE = "kuvo-app-environment";

  void Awake() override;
  void OnClick();
  void WindowToOpen(const std::string& url);

  // The address of the choice in the CMS folder's environment file; none (logged) when the
  // file is missing or unreadable, or the choice is none of the three.
  static std::optional<std::string> AddressOf(UrlChoice choice);

  engine::localization::LocalizedString _title;
  UrlChoice _urlChoice = UrlChoice::PrivacyStatement;
  ui::WindowReference _window;
  engine::Ref<engine::ui::Button> _btn;
};

}  // namespace ca::zepho
