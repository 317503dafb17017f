/*
 * Shows the measured size in the question window, reading it once when the window opens.
 */
#include "content/asset_size_window.h"

#include <string>

#include "content/asset_size_handle.h"
#include "content/display_format.h"

namespace ca::zepho::assets {

void AssetSizeWindow::Init(const std::any& parameter) {
  AssetInput::Init(parameter);
  if (!_options) return;
  // The cast gives null for no handle or one of another kind, and the text is then left as it was.
  if (auto size = std::dynamic_pointer_cast<AssetSizeHandle>(_options->_assetHandle)) SetTextSize(size->size());
}

void AssetSizeWindow::SetTextSize(std::int64_t size) {
  if (!_size) return;
  // A size of 45 and the unit MB put 45MB into the sentence's placeholder.
  _size->SetText(DisplayFormat::FillPlaceholder(_sizeStr.ToString(), std::to_string(size) + _MB.ToString()));
}

}  // namespace ca::zepho::assets
