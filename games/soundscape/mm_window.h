#pragma once
// The soundscape game window of one theme: the sound buttons, the record and play
// controls, the music switch and the theme's title and logo. Sounds and music are forced
// on while it is open (without touching the stored settings) and put back as they were
// when it is left; each visit is reported to analytics.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "games/soundscape/ruv_udedoz_td_helper.h"
#include "games/soundscape/sound_scape_data.h"
#include "games/soundscape/ss_button.h"
#include "games/soundscape/ss_controller.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class MMWindow : public ui::Window {
 public:
  static inline const std::string RUVUDEDOZ_THEME = "RuvUdedozTheme";
  static inline const std::string THEME = "Theme";

  // `parameter`: the theme's SoundScapeData (shared or plain pointer).
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  // The end of a visit, whichever way the game is left: the stop of a running playback is
  // counted, the visit reported, and sounds and music put back as they were.
  void Leave();
  void ToggleAudio(bool soundsEnabled, bool playlistEnabled);
  void StopAllSound();
  engine::Routine OpenMMInstruction();

  const std::string& _ThemeLogo() const { return _themeSprite; }
  std::string _titleName() const;

  // The theme's analytics name: the last "/"-separated part of the title term, lower-cased.
  static std::string AnalyticsName(const std::string& titleTerm);

  // Template settings.
  ui::WindowReference _loading;
  ui::WindowReference _instructions;
  engine::Ref<engine::ui::Text> _title;
  engine::Ref<engine::ui::Image> _themeLogo;
  std::vector<engine::Ref<SSButton>> _sSButtons;
  engine::Ref<SSController> _sSController;
  engine::Ref<RuvUdedozTDHelper> _tDHelper;

  std::vector<std::function<void()>> _stopAllSound;
  bool _soundsEnabled = false;
  bool _playlistEnabled = false;

 private:
  std::shared_ptr<SoundScapeData> _keep;
  std::string _themeSprite;
  std::string _titleText;
};

}  // namespace ca::zepho
