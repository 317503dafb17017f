/*
 * Init() stores the DownloadSizeInfo that ChoiceButton() and Abort() later take their callbacks
 * from; without one, both do nothing.
 */
#include "content/pre_loader_lte.h"

#include <string>

#include "content/display_format.h"

namespace ca::zepho {

void PreLoaderLTE::Init(const std::any& parameter) {
  // The pointer form of any_cast gives null for another type instead of throwing. A shared info
  // stays shared with the caller, a plain one is copied.
  if (auto* shared = std::any_cast<std::shared_ptr<DownloadSizeInfo>>(&parameter)) _info = *shared;
  else if (auto* value = std::any_cast<DownloadSizeInfo>(&parameter)) _info = std::make_shared<DownloadSizeInfo>(*value);
  else _info = nullptr;
  if (!_info || !_textSizeTmPro) return;
  _textSizeTmPro->SetText(assets::DisplayFormat::FillPlaceholder(
      _size.ToString(), std::to_string(_info->_downloadSize._size) + _MB.ToString()));
}

void PreLoaderLTE::ChoiceButton(bool accept) {
  if (!_info) return;
  const auto& callback = accept ? _info->_btn2Callback : _info->_btn1Callback;
  if (callback) callback();
}

void PreLoaderLTE::Abort() {
  if (_info && _info->_cancelCallback) _info->_cancelCallback();
}

}  // namespace ca::zepho
