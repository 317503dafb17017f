/*
 * Carries the chain's next step through a popup: Init stores it, BackButton runs it from the close
 * callback, and OnClick goes to a section without calling it. The update window replaces all three
 * methods and stores no step.
 */
#include "screens/home/whats_new_popup_base.h"

#include "backend/appcms/app_environment.h"
#include "framework/ui/ui.h"
#include "platform/device/url_handler.h"
#include "platform/engine/application.h"

namespace ca::zepho {

void WhatsNewPopupBase::Init(const std::any& parameter) {
  // The pointer form of any_cast gives null for an empty or differently typed parameter, which
  // leaves the popup without a next step.
  if (const auto* next = std::any_cast<std::function<void()>>(&parameter)) _onBackCallback = *next;
}

ui::WindowHandlePtr WhatsNewPopupBase::BackButton() {
  // Copied, so the close callback does not depend on the popup still existing.
  std::function<void()> next = _onBackCallback;
  return Close([next] {
    if (next) next();
  });
}

void WhatsNewPopupBase::OnClick() {
  if (auto* hud = ui::UI::GetWindow<ui::MenuHUD>()) hud->ClickBtn(_hudSection);
}

void UpdateWindow::Init(const std::any& /*parameter*/) {
  if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
    _url = _urlAppStoreIOS;
  else
    _url = AppEnvironment::_world() ? _urlAppStoreGoogle : _urlAppStoreChina;
}

ui::WindowHandlePtr UpdateWindow::BackButton() {
  if (AppEnvironment::_dev()) return Close();
  return nullptr;
}

void UpdateWindow::OnClick() { engine::device::UrlHandler::OpenURL(_url); }

}  // namespace ca::zepho
