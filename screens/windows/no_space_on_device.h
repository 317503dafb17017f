#pragma once
// The no-space popup's component: writes the size that is missing and turns the popup's
// retry into the retry of the download confirmation that is waiting behind it.
#include <cstdint>

#include "platform/localization/localized_string.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class DownloadInfo;

class NoSpaceOnDevice : public engine::Behaviour {
 public:
  // Nothing to set up: the popup shows the size it is given through SetTextSize.
  void Init(std::int64_t size, const DownloadInfo* info);
  void SetTextSize(std::int64_t size);
  // Retries through the open download-confirmation window; nothing when none is open.
  void Retry();

  // Template settings.
  void SetSizeText(engine::ui::Text* t) { _size = t; }
  void SetSizeFormat(engine::localization::LocalizedString format, engine::localization::LocalizedString mb) {
    _sizeStr = std::move(format);
    _MB = std::move(mb);
  }

 private:
  engine::Ref<engine::ui::Text> _size;
  engine::localization::LocalizedString _sizeStr;
  engine::localization::LocalizedString _MB;
};

}  // namespace ca::zepho
