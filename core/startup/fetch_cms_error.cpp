/*
 * Forwards the popup's retry to the ErrorController found at that moment; without one, nothing
 * happens.
 */
#include "core/startup/fetch_cms_error.h"

#include "core/startup/error_controller.h"
#include "core/startup/startup_popups_find.h"

namespace ca::zepho {

void FetchCMSError::Retry() {
  if (auto* controller = FindStartupComponent<ErrorController>()) controller->CMSRestart();
}

}  // namespace ca::zepho
