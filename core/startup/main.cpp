/*
 * Installs the in-app permission handler on waking, opens the menu HUD at start, and switches
 * between the default, home and scan views. SetDefault, SetHome and SetScan start their music
 * first and then go through SetViews.
 */
#include "core/startup/main.h"

#include <any>
#include <memory>

#include "core/audio/audio.h"
#include "framework/mobile/permission_request.h"
#include "framework/mobile/permissions.h"
#include "framework/ui/ui.h"
#include "platform/engine/log.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

void Main::Awake() {
  // The hook outlives this scene; it keeps its own copy of the popup's reference.
  ui::WindowReference popup = _permissionPopup;
  mobile::Permissions::MakeInAppPermissionRequest(
      [popup](std::shared_ptr<mobile::Permissions::PermissionRequest> request) {
        if (!request) return;
        // An undetermined request is accepted here without opening the popup; one in another state
        // goes on to the popup or, without one, to the denial.
        if (request->_status() == mobile::Permissions::Status::Undetermined) {
          request->AcceptRequest();
          return;
        }
        // Without a popup to ask in, the request would wait for ever: it is refused.
        if (popup.RuntimeKey().empty()) {
          engine::Debug::LogWarning("No in-app permission popup is set: the permission request is denied");
          request->DenyRequest();
          return;
        }
        ui::UI::Open(popup, std::any(request), {}, true, true);
      });
}

void Main::Start() {
  // A MenuHUD that is already there is kept, so no second one opens.
  if (ui::UI::GetWindow<ui::MenuHUD>()) return;
  ui::UI::Open(_hudRef, std::any(false), {}, true, false);
}

// Takes the full state of the three views, skipping unset ones: SetHome passes false, true, false,
// so home goes on and the others off.
void Main::SetViews(bool defaultView, bool home, bool scan) {
  if (auto* o = _default.get()) o->SetActive(defaultView);
  if (auto* o = _home.get()) o->SetActive(home);
  if (auto* o = _scan.get()) o->SetActive(scan);
}

void Main::SetDefault() {
  Audio::PlayMenuTheme();
  SetViews(true, false, false);
}

void Main::SetHome() {
  Audio::PlayTheme(THEME_PLAYLIST, THEME_HOME, false, {});
  SetViews(false, true, false);
}

void Main::SetScan() {
  Audio::PlayMenuTheme();
  if (_scanAnimation) _scanAnimation();
  SetViews(false, false, true);
}

}  // namespace ca::zepho
