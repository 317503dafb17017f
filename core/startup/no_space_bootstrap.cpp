/*
 * Shows how much free space is asked for and hands the retry to ErrorController.
 */
#include "core/startup/no_space_bootstrap.h"

#include <string>

#include "content/display_format.h"
#include "core/startup/error_controller.h"
#include "core/startup/startup_popups_find.h"

namespace ca::zepho {

void NoSpaceBootstrap::Start() {
  // The number and its unit form one placeholder value, 100 directly followed by the _MB text.
  if (auto* text = _size.get())
    text->SetText(assets::DisplayFormat::FillPlaceholder(_sizeStr.ToString(),
                                                         std::to_string(MIN_SPACE_APPROX) + _MB.ToString()));
}

void NoSpaceBootstrap::Retry() {
  if (auto* controller = FindStartupComponent<ErrorController>()) controller->NoSpaceRestart();
}

}  // namespace ca::zepho
