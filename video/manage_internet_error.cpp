/*
 * Checks the device's reachability before running a stored action, and asks the user or waits when
 * it may not run yet. Init stores the callbacks and ManageErrorCases picks the branch; prompt
 * buttons and the network watch lead back there. Callbacks hold a Ref and check it, because the
 * gate may be gone by the time a window answers.
 */
#include "video/manage_internet_error.h"

#include <any>

#include "content/assets_controller.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "screens/menu/menu_hud.h"
#include "screens/windows/instructions.h"
#include "screens/windows/instructions_window.h"

namespace ca::zepho {

using engine::device::Device;
using engine::device::NetworkReachability;

void ManageInternetError::Init(Action callback, Action onNoInternet) {
  if (_isBusy) return;
  _isBusy = true;
  engine::Ref<ManageInternetError> self(this);
  // The prompt closes first and the gate is freed last, so an Init made from inside the callback
  // is still ignored. The Ref is checked again afterwards because the callback may destroy the
  // gate.
  _onInternetRequestCompleted = [self, callback = std::move(callback)] {
    if (auto* gate = self.get()) gate->CLoseInstruction();
    if (callback) callback();
    if (auto* gate = self.get()) gate->_isBusy = false;
  };
  _noInternetRetryCount = 0;
  _onNoInternet = std::move(onNoInternet);
  ManageErrorCases();
}

void ManageInternetError::ManageErrorCases() {
  switch (Device::internetReachability()) {
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      RunCompletion();
      return;
    case NetworkReachability::ReachableViaCarrierDataNetwork: {
      if (assets::AssetsController::_isLTEDownloadAllowed) {
        RunCompletion();
        return;
      }
      // Reached on every pass without consent, but the callback runs only the first time.
      RunNoInternetOnce();
      engine::Ref<ManageInternetError> self(this);
      ui::Action consent = [self] {
        if (auto* gate = self.get()) gate->LTE();
      };
      // The consent travels in a std::any as a ui::Action, so the window must cast it back to
      // exactly that type.
      if (_mobileDataWindow.RuntimeKeyIsValid())
        ui::UI::Open(_mobileDataWindow, std::any(consent));
      else
        OpenInstructionWindow(_lTE, consent);
      return;
    }
    case NetworkReachability::NotReachable:
      RunNoInternetOnce();
      OnNoInternet();
      return;
  }
}

void ManageInternetError::OnNoInternet() {
  // A prompt on its way or a running network watch is not started twice.
  if (_IsRetrying()) return;
  if (!_noInternetRetry && !_noInternetCancel) {
    // Nothing to ask the user with: watch the network instead.
    _retrying = StartCoroutine(WaitForNetwork());
    return;
  }
  if (_noInternetRetryCount < _maxNoInternetRetry) {
    // With the default maximum of 2, count 0 shows the retry prompt, count 1 the last prompt, and
    // count 2 skips this block and goes to the home screen.
    const Instructions* data = _noInternetRetryCount < _maxNoInternetRetry - 1 ? _noInternetRetry : _noInternetCancel;
    _retrying = StartCoroutine(NoInternetDelay(data));
    return;
  }
  CLoseInstruction();
  if (auto* hud = ui::UI::GetWindow<ui::MenuHUD>()) hud->ClickBtn(ui::MenuHUD::HUDButton::Home);
}

engine::Routine ManageInternetError::NoInternetDelay(const Instructions* data) {
  co_await engine::NextFrame();
  engine::Ref<ManageInternetError> self(this);
  OpenInstructionWindow(data, [self] {
    auto* gate = self.get();
    if (!gate) return;
    // Counted when the button is pressed, so closing the prompt uses up no retry.
    ++gate->_noInternetRetryCount;
    gate->ManageErrorCases();
  });
}

void ManageInternetError::OpenInstructionWindow(const Instructions* data, Action callback) {
  const ui::WindowReference* window = ui::KuvoUIContent::GetInstructionsWindow();
  if (!window || !data) {
    engine::Debug::LogWarning("ManageInternetError: no instructions window or data to ask the user with");
    return;
  }
  // Each prompt gets its own number, which lets WatchPrompt tell its own answer from that of a
  // later prompt.
  int prompt = ++_prompt;
  engine::Ref<ManageInternetError> self(this);
  Action answer = [self, prompt, callback = std::move(callback)] {
    // Marked before the callback runs, since the callback may open the next prompt.
    if (auto* gate = self.get()) gate->_answeredPrompt = prompt;
    if (callback) callback();
  };
  ui::WindowHandlePtr handle = ui::UI::Open(*window, std::any(Instructions::Options(data, {}, {answer})));
  if (handle && isActiveAndEnabled()) StartCoroutine(WatchPrompt(handle, prompt));
}

// Waits for the window to open, then for it to go. The window is taken from the handle only after
// opening has finished.
engine::Routine ManageInternetError::WatchPrompt(ui::WindowHandlePtr handle, int prompt) {
  auto opening = engine::WaitWhile([handle] { return handle->keepWaiting(); });
  co_await opening;
  engine::Ref<ui::Window> window(handle->_window());
  auto open = engine::WaitWhile([window] { return static_cast<bool>(window); });
  co_await open;
  // Closed without its button (and no later prompt took its place): the user may ask again.
  if (_answeredPrompt != prompt && _prompt == prompt) _isBusy = false;
}

engine::Routine ManageInternetError::WaitForNetwork() {
  while (Device::internetReachability() == NetworkReachability::NotReachable)
    co_await engine::WaitForSecondsRealtime(RETRY_DELAY);
  // Goes through the whole check again, because the network that came back may be carrier data,
  // which needs consent.
  ManageErrorCases();
}

// The flag is static, so the consent holds for other gates too.
void ManageInternetError::LTE() {
  assets::AssetsController::_isLTEDownloadAllowed = true;
  ManageErrorCases();
}

void ManageInternetError::CLoseInstruction() {
  if (auto* window = ui::UI::GetWindow<ui::InstructionsWindow>()) ui::UI::Close(window);
}

void ManageInternetError::RunNoInternetOnce() {
  Action once = std::move(_onNoInternet);
  // Cleared before the call: a moved-from function has no guaranteed state, and a callback set
  // from inside must not be wiped.
  _onNoInternet = nullptr;
  if (once) once();
}

void ManageInternetError::RunCompletion() {
  // A copy: the chain may start the gate again from inside.
  Action chain = _onInternetRequestCompleted;
  if (chain) chain();
}

}  // namespace ca::zepho
