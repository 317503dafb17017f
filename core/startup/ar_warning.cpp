/*
 * Passes the popup's continue to the start-up when its Bootstrap is found, and closes the
 * OverLoading layer either way.
 */
#include "core/startup/ar_warning.h"

#include "core/startup/bootstrap.h"
#include "core/startup/startup_popups_find.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"

namespace ca::zepho {

void ARWarning::Continue() {
  if (auto* bootstrap = FindStartupComponent<Bootstrap>()) bootstrap->Continue();
  ui::UI::Close(ui::WindowLayers::OverLoading);
}

}  // namespace ca::zepho
