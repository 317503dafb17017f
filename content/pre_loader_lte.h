#pragma once
// The body of a carrier-data question about a background preload: prints the preload's
// size and hands the user's choice to the callbacks of its DownloadSizeInfo.
#include <any>
#include <memory>

#include "content/download_info.h"
#include "platform/engine/object.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class PreLoaderLTE : public engine::Behaviour {
 public:
  // Takes a DownloadSizeInfo (or a std::shared_ptr to one); anything else leaves it
  // without choices and the size line as authored.
  void Init(const std::any& parameter);
  // Accept calls the second callback, decline the first; a missing one does nothing.
  void ChoiceButton(bool accept);
  void Abort();

  const std::shared_ptr<DownloadSizeInfo>& info() const { return _info; }
  void SetSizeText(engine::ui::Text* t) { _textSizeTmPro = t; }
  void SetSizeFormat(engine::localization::LocalizedString format) { _size = std::move(format); }
  void SetUnit(engine::localization::LocalizedString unit) { _MB = std::move(unit); }

 private:
  engine::Ref<engine::ui::Text> _textSizeTmPro;
  engine::localization::LocalizedString _size;
  engine::localization::LocalizedString _MB;
  std::shared_ptr<DownloadSizeInfo> _info;
};

}  // namespace ca::zepho
