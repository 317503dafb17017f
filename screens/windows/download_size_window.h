#pragma once
// The download-size window: shows the size of a download in its most compact unit and
// hands the user's choice to the opener's actions (first button: decline, second: accept;
// back: close, then the cancel action).
#include <any>
#include <optional>

#include "content/download_info.h"
#include "framework/ui/window.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/text.h"

namespace ca::zepho::ui {

class DownloadSizeWindow : public Window {
 public:
  void Init(const std::any& parameter) override;
  WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  void ChoiceButton(bool accept);

  // The size line for a size: `_size` filled with the value and its unit word.
  std::string SizeText(const addressables::CompactFormat& size) const;

  // Template settings.
  void SetSizeText(engine::ui::Text* t) { _textSizeTmPro = t; }
  void SetSizeFormat(engine::localization::LocalizedString format, engine::localization::LocalizedString mb) {
    _size = std::move(format);
    _MB = std::move(mb);
  }
  const std::optional<DownloadSizeInfo>& _Info() const { return _info; }

 private:
  engine::Ref<engine::ui::Text> _textSizeTmPro;
  engine::localization::LocalizedString _size;
  engine::localization::LocalizedString _MB;
  std::optional<DownloadSizeInfo> _info;
};

}  // namespace ca::zepho::ui
