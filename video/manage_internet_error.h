#pragma once
// The video screens' connectivity gate: runs an action only when the device may stream.
//
// On a local network the action runs at once. On carrier data it runs once the user has
// allowed content on mobile data (the same consent the content downloads use); without it
// the consent prompt opens and its button gives the consent. With no network the gate shows
// the retry prompt, then the last prompt, each button press looking at the network again,
// and then takes the user back to the home screen.
//
// The gate is busy from Init until its action has run; an Init while busy is ignored. A
// prompt the user closes without its button frees the gate, so the screen can ask again.
//
// A screen may give its own consent window (`_mobileDataWindow`, opened with the
// confirmation action as its parameter) in place of the shared instructions window; and
// where no no-network prompt is authored, the gate watches the network and goes on when
// it comes back.
#include <functional>

#include "framework/ui/window_handle.h"
#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class Instructions;

class ManageInternetError : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  // How often the gate looks at the network while it waits for one without a prompt.
  static constexpr float RETRY_DELAY = 1.f;

  // Authored.
  int _maxNoInternetRetry = 2;
  const Instructions* _lTE = nullptr;
  const Instructions* _noInternetRetry = nullptr;
  const Instructions* _noInternetCancel = nullptr;
  ui::WindowReference _mobileDataWindow;

  // Run when the gate opens.
  Action _onInternetRequestCompleted;
  // The same chain under the name the first screens gave it.
  Action& _onComplete = _onInternetRequestCompleted;
  // Run once when the network is missing or not allowed (then forgotten).
  Action _onNoInternet;
  int _noInternetRetryCount = 0;
  bool _isBusy = false;

  // Opens the gate for `callback`: at once, after a prompt, or never (back home).
  void Init(Action callback, Action onNoInternet = {});
  void ManageErrorCases();
  void OnNoInternet();
  engine::Routine NoInternetDelay(const Instructions* data);
  void OpenInstructionWindow(const Instructions* data, Action callback);
  // The user allowed content on mobile data for this run.
  void LTE();
  void CLoseInstruction();

  // A no-network prompt is on its way, or the gate is watching the network.
  bool _IsRetrying() const { return _retrying.IsRunning(); }

 private:
  void RunNoInternetOnce();
  void RunCompletion();
  engine::Routine WaitForNetwork();
  engine::Routine WatchPrompt(ui::WindowHandlePtr handle, int prompt);

  engine::Coroutine _retrying;
  int _prompt = 0;
  int _answeredPrompt = 0;
};

}  // namespace ca::zepho
