/*
 * Fills the popup's logo and title from the open MMWindow; without that window both stay as the
 * template has them.
 */
#include "games/soundscape/ss_popup.h"

#include "framework/ui/ui.h"

namespace ca::zepho {

void SSPopup::Init(const std::any& parameter) {
  ui::Window::Init(parameter);
  auto* window = ui::UI::GetWindow<MMWindow>();
  _window = window;
  if (!window) return;
  if (auto* logo = _logo.get()) logo->SetSprite(window->_ThemeLogo());
  if (auto* title = _title.get()) title->SetParameterValue(THEME, window->_titleName());
}

}  // namespace ca::zepho
