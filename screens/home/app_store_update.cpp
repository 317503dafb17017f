/*
 * Looks for a newer app version, first through the store and then through the CMS environment
 * file. CheckUpdate decides whether the check applies and starts CheckRoutine, which waits for the
 * store over several frames and then lets OpenUpdateWindowIfNewer compare versions and open the
 * window. A shared flag limits this to one pass, whichever component asks.
 */
#include "screens/home/app_store_update.h"

#include <charconv>

#include "backend/appcms/app_environment.h"
#include "backend/appcms/vobo_cms.h"
#include "framework/kit/service_state.h"
#include "framework/ui/ui.h"
#include "platform/engine/application.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/store/app_update_service.h"

namespace ca::zepho {
namespace {

// Held outside the component, so another AppStoreUpdate instance also finds the check done.
struct UpdateState {
  bool checked = false;
};

UpdateState& State() {
  return ServiceState<UpdateState>([] { State() = UpdateState{}; });
}

}  // namespace

bool AppStoreUpdate::_inAppUpdateChecked() { return State().checked; }
void AppStoreUpdate::ResetForTests() { State() = UpdateState{}; }

// Splits at the dots and converts each part. "1.4.0" gives three numbers, while "", "1..2", "1.4."
// and "1.4b" give an empty list, as does a part too large for an int. The number of parts is not
// checked here; IsNewer does that.
std::vector<int> AppStoreUpdate::ParseVersion(const std::string& versions) {
  std::vector<int> out;
  size_t start = 0;
  while (true) {
    const size_t dot = versions.find('.', start);
    const std::string part = versions.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    int value = 0;
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, value);
    // The text comes from the backend: anything but a plain number makes the whole version
    // unreadable, not a crash.
    if (part.empty() || ec != std::errc() || ptr != end || value < 0) return {};
    out.push_back(value);
    if (dot == std::string::npos) return out;
    start = dot + 1;
  }
}

// The first differing number decides, so 1.10.0 is newer than 1.9.5 because 10 > 9. A version that
// ParseVersion could not read arrives empty and is never newer.
bool AppStoreUpdate::IsNewer(const std::vector<int>& announced, const std::vector<int>& current) {
  if (announced.size() != 3 || current.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i)
    if (announced[i] != current[i]) return announced[i] > current[i];
  return false;
}

void AppStoreUpdate::CheckUpdate(std::function<void(bool)> callback) {
  // The forced flag overrides both the editor and the development conditions; _checkUpdateInDev
  // lifts only the latter.
  const bool runs =
      _forceCheckInEditor || (!engine::Application::isEditor() && (!AppEnvironment::_dev() || _checkUpdateInDev));
  if (runs) StartCoroutine(CheckRoutine(std::move(callback)));
}

engine::Routine AppStoreUpdate::CheckRoutine(std::function<void(bool)> callback) {
  if (State().checked) co_return;
  // Set before the first wait, so a second call made while the store is still answering ends at
  // once. A check that fails later is not repeated either.
  State().checked = true;
  if (engine::store::AppUpdateService::installerPackageName() == STORE_INSTALLER) {
    engine::store::AppUpdateManager store;
    auto info = store.GetAppUpdateInfo();
    while (info->keepWaiting()) co_await engine::NextFrame();
    if (info->error() == engine::store::AppUpdateErrorCode::NoError && info->info().updateAvailable) {
      auto update = store.StartImmediateUpdate(info->info());
      while (update->keepWaiting()) co_await engine::NextFrame();
      // Any outcome other than Installed is only logged; the routine goes on to the environment
      // file, which may still open the update window.
      if (update->outcome() != engine::store::AppUpdateOutcome::Installed)
        engine::Debug::Log("The store update was not installed");
    }
  }
  const std::optional<std::string> text = engine::files::TryReadAllText(VoboCMS::_persistentPath() / ENVIRONMENT_FILE);
  if (!text) co_return;
  const bool shown = OpenUpdateWindowIfNewer(*text);
  if (callback) callback(shown);
}

bool AppStoreUpdate::OpenUpdateWindowIfNewer(const std::string& text) {
  AppEnvironment::AppEnvironments environments;
  try {
    environments = AppEnvironment::AppEnvironments::FromJson(text);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("The environment file cannot be read for the update check: ") + e.what());
    return false;
  }
  const std::vector<int> current = ParseVersion(engine::Application::version());
  // IsNewer would refuse such a version anyway; checking here puts the reason in the log.
  if (current.size() != 3) {
    engine::Debug::LogWarning("The app's version '" + engine::Application::version() +
                              "' is not three numbers; no update is announced to it");
    return false;
  }
  for (const auto& entry : environments._appEnvironments) {
    if (entry._environment != AppEnvironment::_environment()) continue;
    // "1.5.0_213" is cut to "1.5.0". Without an underscore, find returns npos and substr keeps the
    // whole text.
    const std::string version = entry._versionAndBuildNumber.substr(0, entry._versionAndBuildNumber.find('_'));
    if (!IsNewer(ParseVersion(version), current)) continue;
    ui::UI::Open(_updateWindow);
    // The first newer entry for the current environment ends the search, so at most one window
    // opens.
    return true;
  }
  return false;
}

}  // namespace ca::zepho
