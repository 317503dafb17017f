/*
 * Connects the language buttons to their page and moves the selected mark. Start gives each button
 * the page's callback; a tap goes from the button to Languages::OnClick, which switches the
 * language and then updates the marks. The button object's name is the key throughout.
 */
#include "screens/header/languages.h"

#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"

namespace ca::zepho::ui {

using engine::localization::Localization;

void LanguageButton::Init(std::function<void(LanguageButton*)> onClick) {
  _onClick = std::move(onClick);
  // Init may run again: the callback is replaced, but the tap is subscribed once, so one tap does
  // not fire twice.
  if (!_subscribed) {
    if (auto* button = GetComponent<engine::ui::Button>()) {
      button->onClick().AddScoped(this, [this] {
        if (_onClick) _onClick(this);
      });
      _subscribed = true;
    }
  }
  SetVisual(Localization::CurrentLanguage() == gameObject()->name());
}

void LanguageButton::SetVisual(bool isCurrentLanguage) {
  if (auto* mark = _selectedImage.get()) mark->SetActive(isCurrentLanguage);
}

void Languages::Start() {
  for (auto& ref : _btns)
    if (auto* btn = ref.get()) btn->Init([this](LanguageButton* selected) { OnClick(selected); });
}

void Languages::OnClick(LanguageButton* selected) {
  if (!selected) return;
  const std::string& name = selected->gameObject()->name();
  const std::string code = Localization::GetLanguageCode(name);
  // A failed switch returns before the marks change, so the old language stays marked.
  if (code.empty() || !Localization::SetCurrentLanguageCode(code)) {
    engine::Debug::LogWarning("The language '" + name + "' is not one the texts come in");
    return;
  }
  for (auto& ref : _btns)
    if (auto* btn = ref.get()) btn->SetVisual(btn == selected);
}

}  // namespace ca::zepho::ui
