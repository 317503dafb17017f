/*
 * Fills the record popup from the data it was opened with, and runs the caller's action once the
 * user agrees.
 */
#include "games/soundscape/record_warning.h"

#include "games/soundscape/record_popup_data.h"
#include "platform/localization/localization.h"

namespace ca::zepho {

void RecordWarning::Init(const std::any& parameter) {
  SSPopup::Init(parameter);
  const auto* data = std::any_cast<RecordPopupData>(&parameter);
  _onRecord = data ? data->_callback : std::function<void()>{};
  if (data && data->_recordSaved) {
    if (auto* message = _message.get()) message->SetText(engine::localization::Localization::GetTranslation(_text));
  } else {
    if (auto* title = _titleText.get()) title->SetText("");
    if (auto* params = _noRecord.get(); params && _window.get())
      params->SetParameterValue(THEME, _window.get()->_titleName());
  }
  // If Init runs again on the same instance, the flag keeps one press from calling Yes() twice.
  if (!_yesBound) {
    if (auto* yes = _yesButton.get()) {
      yes->onClick().AddScoped(this, [this] { Yes(); });
      _yesBound = true;
    }
  }
}

void RecordWarning::Yes() {
  // Copied to a local so that it can still run after Close(), whatever closing does to this
  // window's members.
  auto onRecord = _onRecord;
  Close();
  if (onRecord) onRecord();
}

}  // namespace ca::zepho
