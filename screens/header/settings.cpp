/*
 * Fills the settings page and passes its taps on. Audio holds the state of both switches; the page
 * keeps no copy and recolours its images from Audio's flags on opening and after each toggle.
 */
#include "screens/header/settings.h"

#include "backend/appcms/app_environment.h"
#include "core/audio/audio.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/device/device_clock.h"
#include "platform/engine/application.h"

namespace ca::zepho::ui {

std::string Settings::VersionLine() {
  return engine::Application::version() + "_" + AppEnvironment::_BuildNumber() + "_" +
         AppEnvironment::_environmentName();
}

void Settings::Init(const std::any& /*parameter*/) {
  if (auto* trademark = _tradeMark.get())
    trademark->SetParameterValue(YEAR, std::to_string(engine::device::DeviceClock::Today().year));
  if (auto* version = _versionAndBuildNumberText.get()) version->SetText(VersionLine());
  SetMusicButtonsAlpha(Audio::_playlistEnabled);
  SetSoundButtonsAlpha(Audio::_soundsEnabled);
  UI::Close(WindowLayers::Popup);
}

void Settings::ToggleThemeMusic() {
  Audio::TogglePlaylist();
  // The flag has to be read after the toggle, or the images would show the previous state.
  SetMusicButtonsAlpha(Audio::_playlistEnabled);
}

void Settings::ToggleMixerMusic() {
  Audio::ToggleMixer(false);
  SetSoundButtonsAlpha(Audio::_soundsEnabled);
}

void Settings::OpenWindow(const WindowReference& window) { UI::Open(window, {}, {}, true, false); }

// The two images take opposite colours. With the default colours, enabled gives the on image alpha
// 1 and the off image 0.2, and disabled swaps them. A null image is skipped.
void Settings::SetPair(engine::ui::Image* on, engine::ui::Image* off, bool enabled, engine::Color colorOn,
                       engine::Color colorOff) {
  if (on) on->SetColor(enabled ? colorOn : colorOff);
  if (off) off->SetColor(enabled ? colorOff : colorOn);
}

void Settings::SetMusicButtonsAlpha(bool enabled) {
  SetPair(_musicOn.get(), _musicOff.get(), enabled, _colorOn, _colorOff);
}

void Settings::SetSoundButtonsAlpha(bool enabled) {
  SetPair(_soundsOn.get(), _soundsOff.get(), enabled, _colorOn, _colorOff);
}

}  // namespace ca::zepho::ui
