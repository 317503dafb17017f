#pragma once
// The languages page: one button per language the texts come in, each named after its
// language; a tap makes that language the interface's (every shown text follows, and the
// choice is kept for the next runs).
#include <functional>
#include <vector>

#include "framework/ui/window.h"
#include "platform/engine/object.h"

namespace ca::zepho::ui {

class LanguageButton : public engine::Behaviour {
 public:
  void Init(std::function<void(LanguageButton*)> onClick);
  // The selected mark shows on the current language's button only.
  void SetVisual(bool isCurrentLanguage);

  engine::Ref<engine::GameObject> _selectedImage;

 private:
  bool _subscribed = false;
  std::function<void(LanguageButton*)> _onClick;
};

class Languages : public Window {
 public:
  static constexpr const char* TOGGLE_OPTION = "Option";

  void Start() override;
  void OnClick(LanguageButton* selected);

  std::vector<engine::Ref<LanguageButton>> _btns;
};

}  // namespace ca::zepho::ui
