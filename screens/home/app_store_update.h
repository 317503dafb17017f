#pragma once
// The update check that opens the what's-new chain, once per run of the program: the
// store's own in-app update when the store installed the app, then the comparison of the
// app's version with the one the CMS environment file announces for the current
// environment, which opens the update window (that cannot be dismissed outside development)
// when the announced version is newer.
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class AppStoreUpdate : public engine::Behaviour {
 public:
  static constexpr const char* STORE_INSTALLER = "com.android.vending";
  static constexpr const char* ENVIRONMENT_FILE = "kuvo-app-environment";

  // Set once the check has run in this run.
  static bool _inAppUpdateChecked();

  // Runs the check when it applies (not in the development environment unless
  // _checkUpdateInDev); `callback` gets whether the update window was shown. Not called when
  // the check does not run, already ran, or finds no environment file.
  void CheckUpdate(std::function<void(bool)> callback);

  // "1.4.0" -> {1, 4, 0}; empty when a part is not a decimal number.
  static std::vector<int> ParseVersion(const std::string& versions);
  // Whether `announced` (three numbers) is newer than `current` (three numbers).
  static bool IsNewer(const std::vector<int>& announced, const std::vector<int>& current);

  static void ResetForTests();

  ui::WindowReference _updateWindow;
  bool _checkUpdateInDev = false;
  bool _forceCheckInEditor = false;

 private:
  engine::Routine CheckRoutine(std::function<void(bool)> callback);
  bool OpenUpdateWindowIfNewer(const std::string& environmentFile);
};

}  // namespace ca::zepho
