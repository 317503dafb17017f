/*
 * Passes the user's answer to the flow through the shared options, with _working blocking a second
 * answer.
 */
#include "content/asset_input.h"

namespace ca::zepho::assets {

void AssetInput::Init(const std::any& parameter) {
  auto* options = std::any_cast<std::shared_ptr<DownloadOptions>>(&parameter);
  _options = options ? *options : nullptr;
}

ui::WindowHandlePtr AssetInput::Answer(bool approve) {
  // Set before the closing starts, so a press while the window is on its way out is ignored.
  _working = true;
  // The callback holds the options, not the window, so it does not need the window to exist when
  // it runs.
  return Close([options = _options, approve] {
    if (!options) return;
    if (approve) options->_approve = true;
    else options->_exit = true;
  });
}

ui::WindowHandlePtr AssetInput::BackButton() {
  if (_working) return nullptr;
  return Answer(false);
}

void AssetInput::Retry() {
  if (_working) return;
  Answer(true);
}

}  // namespace ca::zepho::assets
