#include "screens/windows/download_size_window.h"

#include "framework/ui/ui.h"
#include "content/display_format.h"

namespace ca::zepho::ui {

std::string DownloadSizeWindow::SizeText(const addressables::CompactFormat& size) const {
  // The unit word is authored for megabytes; a size that is more compact in another unit
  // says that unit rather than passing kilobytes or gigabytes off as megabytes.
  std::string unit = size._format == addressables::SizeFormatType::MB ? _MB.ToString()
                                                                       : addressables::ToString(size._format);
  return assets::DisplayFormat::FillPlaceholder(_size.ToString(), std::to_string(size._size) + unit);
}

void DownloadSizeWindow::Init(const std::any& parameter) {
  _info.reset();
  if (const auto* info = std::any_cast<DownloadSizeInfo>(&parameter)) _info = *info;
  if (!_info) return;
  if (auto* t = _textSizeTmPro.get()) t->SetText(SizeText(_info->_downloadSize));
}

void DownloadSizeWindow::ChoiceButton(bool accept) {
  if (!_info) return;
  const auto& action = accept ? _info->_btn2Callback : _info->_btn1Callback;
  if (action) action();
}

WindowHandlePtr DownloadSizeWindow::BackButton() {
  // Copied first: closing may destroy the window.
  auto cancel = _info ? _info->_cancelCallback : std::function<void()>{};
  UI::Close(this, {}, false);
  if (cancel) cancel();
  return nullptr;
}

}  // namespace ca::zepho::ui
