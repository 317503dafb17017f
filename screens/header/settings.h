#pragma once
// The settings page: the version line, the trademark with the current year, the music and
// sound switches, and the ways on to help, languages and the web pages.
#include <any>

#include "framework/ui/window_reference.h"
#include "platform/localization/localization_params.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/header/top_hud_window.h"

namespace ca::zepho::ui {

class Settings : public TopHUDWindow {
 public:
  static constexpr const char* YEAR = "Year";

  void Init(const std::any& parameter) override;

  void ToggleThemeMusic();
  void ToggleMixerMusic();
  // Opens the page (shown again when one of it is open).
  void OpenWindow(const WindowReference& window);
  void SetMusicButtonsAlpha(bool enabled);
  void SetSoundButtonsAlpha(bool enabled);

  // "<version>_<build number>_<environment>".
  static std::string VersionLine();

  engine::Ref<engine::ui::Image> _musicOn, _musicOff;
  engine::Ref<engine::ui::Image> _soundsOn, _soundsOff;
  engine::Ref<engine::ui::Text> _versionAndBuildNumberText;
  engine::Ref<engine::localization::LocalizationParams> _tradeMark;
  engine::Color _colorOn{1, 1, 1, 1};
  engine::Color _colorOff{1, 1, 1, 0.2f};

 private:
  static void SetPair(engine::ui::Image* on, engine::ui::Image* off, bool enabled, engine::Color colorOn,
                      engine::Color colorOff);
};

}  // namespace ca::zepho::ui
