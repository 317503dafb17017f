#pragma once
// The video screens' connectivity gate. It shares the download flow's mobile-data consent:
// on a local network, or on carrier data once the user allowed it, the screen goes on; on
// carrier data without consent it shows the mobile-data instruction window, whose
// confirmation gives the consent; with no network it waits for one to come back.
#include <functional>

#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class ManageInternetError : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  // How often the gate looks at the network again while there is none.
  static constexpr float RETRY_DELAY = 1.f;

  // Called when the screen may load.
  Action _onComplete;
  // Called once when it may not (then forgotten).
  Action _onNoInternet;
  // The mobile-data instruction window; its parameter is the confirmation action.
  ui::WindowReference _mobileDataWindow;

  void ManageErrorCases();
  // The user allowed content on mobile data for this run.
  void LTE();
  bool _IsRetrying() const { return _retrying.IsRunning(); }

 private:
  void NoInternet();
  engine::Routine RetryRoutine();
  engine::Coroutine _retrying;
};

}  // namespace ca::zepho
