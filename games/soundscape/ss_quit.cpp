#include "games/soundscape/ss_quit.h"

#include "core/audio/audio.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"

namespace ca::zepho {

using engine::operator co_await;

void SSQuit::Init(const std::any& parameter) { SSPopup::Init(parameter); }

ui::WindowHandlePtr SSQuit::BackButton() {
  // The game window goes with the instructions: its visit ends here, as by its own back.
  if (auto* game = _window.get()) game->Leave();
  if (auto* manager = ui::UI::Instance()) manager->StartCoroutine(BackRoutine());
  return nullptr;
}

engine::Routine SSQuit::BackRoutine() {
  ui::WindowReference loadingRef = _loading;
  ui::WindowReference instructionsRef = _instructions;
  auto loading = ui::UI::Open(loadingRef);
  co_await loading;
  Audio::PlayMenuTheme();
  auto instructions = ui::UI::Open(instructionsRef);
  co_await instructions;
  ui::UI::Close(ui::WindowLayers::Popup);
}

}  // namespace ca::zepho
