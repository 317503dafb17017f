/*
 * Links a button tap to the web page window. Awake hooks the tap, OnClick looks up the address for
 * the button's choice, and WindowToOpen passes it on with the title. The environment file is read
 * and parsed again at each tap, so no address is kept between taps, and a failed lookup opens no
 * window.
 */
#include "screens/help/web_view_button.h"

#include <any>

#include "backend/appcms/app_environment.h"
#include "backend/appcms/vobo_cms.h"
#include "framework/ui/ui.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "screens/help/web_view_window.h"

namespace ca::zepho {

void WebViewButton::Awake() {
  _btn = GetComponent<engine::ui::Button>();
  if (auto* b = _btn.get()) b->onClick().AddScoped(this, [this] { OnClick(); });
}

std::optional<std::string> WebViewButton::AddressOf(UrlChoice choice) {
  const auto file = VoboCMS::_persistentPath() / ENVIRONMENT_FILE;
  const auto text = engine::files::TryReadAllText(file);
  if (!text) {
    engine::Debug::LogError("There is no environment file " + file.string() + " to take the web page from");
    return std::nullopt;
  }
  AppEnvironment::AppEnvironments environments;
  try {
    environments = AppEnvironment::AppEnvironments::FromJson(*text);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("The environment file cannot be read for the web page: ") + e.what());
    return std::nullopt;
  }
  switch (choice) {
    case UrlChoice::PrivacyStatement: return environments._privacyStatement;
    case UrlChoice::TermsOfService: return environments._termsOfService;
    case UrlChoice::ESRB: return environments._esrb;
  }
  // Reached only by a value outside the enumerators, such as 0, since they start at 1.
  engine::Debug::LogError("A web page button names no page (" + std::to_string(static_cast<int>(choice)) + ")");
  return std::nullopt;
}

void WebViewButton::OnClick() {
  if (auto url = AddressOf(_urlChoice)) WindowToOpen(*url);
}

void WebViewButton::WindowToOpen(const std::string& url) {
  // The any must hold exactly a WebViewData, because the window's Init casts to that type and
  // closes on anything else.
  ui::UI::Open(_window, std::any(WebViewWindow::WebViewData(_title, url)));
}

}  // namespace ca::zepho
