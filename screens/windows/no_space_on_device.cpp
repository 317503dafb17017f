/*
 * Builds the popup's size line from two localized strings and forwards a retry; a missing text or
 * window makes the call do nothing.
 */
#include "screens/windows/no_space_on_device.h"

#include "content/asset_size_window.h"
#include "framework/ui/ui.h"
#include "content/display_format.h"

namespace ca::zepho {

void NoSpaceOnDevice::Init(std::int64_t /*size*/, const DownloadInfo* /*info*/) {}

void NoSpaceOnDevice::SetTextSize(std::int64_t size) {
  // Number and unit are joined first, then put into the format as one value.
  if (auto* t = _size.get()) t->SetText(assets::DisplayFormat::FillPlaceholder(_sizeStr.ToString(), std::to_string(size) + _MB.ToString()));
}

void NoSpaceOnDevice::Retry() {
  if (auto* confirm = ui::UI::GetWindow<assets::AssetConfirm>()) confirm->Retry();
}

}  // namespace ca::zepho
