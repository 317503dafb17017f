#pragma once
// The confirmation before a recording: it names the theme, or warns that the theme's
// recording will be replaced; yes closes it and starts the recording.
#include <functional>
#include <string>

#include "games/soundscape/ss_popup.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class RecordWarning : public SSPopup {
 public:
  // `parameter`: a RecordPopupData.
  void Init(const std::any& parameter) override;
  void Yes();

  // Template settings.
  engine::Ref<engine::ui::Button> _yesButton;
  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::localization::LocalizationParams> _noRecord;
  // The term of the message shown when a recording already exists.
  std::string _text;
  // Where that message shows.
  engine::Ref<engine::ui::Text> _message;

  std::function<void()> _onRecord;

 private:
  bool _yesBound = false;
};

}  // namespace ca::zepho
