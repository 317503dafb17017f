#pragma once
// The Android side of the simulated phone, as the app reaches it through the engine's
// bridge: the activity that hosts the engine, its window (flags and bar colours), the
// window's decor view (system-UI visibility, fits-system-windows), the Android UI thread
// and settings screens started by intent.
//
// Everything is recorded state that tests read back. Work handed to the UI thread waits in
// a queue that is drained once per frame (at the input step) or by a test; actions run in
// the order they were posted. Any bridge call can be made to fail: it then throws
// BridgeError, as a failing call through the real bridge raises an exception.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::android {

class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One call that reached an Android object, with its integer arguments.
struct Call {
  std::string method;
  std::vector<std::int64_t> args;
  friend bool operator==(const Call&, const Call&) = default;
};

struct Intent {
  std::string action;
  std::string data;
  std::vector<std::string> categories;
  int flags = 0;
};

class View {
 public:
  int getSystemUiVisibility() const;
  void setSystemUiVisibility(int visibility);
  bool getFitsSystemWindows() const;
  void setFitsSystemWindows(bool fits);
  // None (an empty function) removes the listener.
  void setOnSystemUiVisibilityChangeListener(std::function<void(int)> listener);
  bool hasOnSystemUiVisibilityChangeListener() const;
};

class Window {
 public:
  int getFlags() const;
  void addFlags(int flags);
  void clearFlags(int flags);
  // The bits of `mask` take their values from `flags`; the others are kept.
  void setFlags(int flags, int mask);
  int getStatusBarColor() const;
  void setStatusBarColor(int color);
  int getNavigationBarColor() const;
  void setNavigationBarColor(int color);
  View& getDecorView();
};

class Activity {
 public:
  Window& getWindow();
  // Queues the action for the Android UI thread; the caller does not wait.
  void runOnUiThread(std::function<void()> action);
  // Starts the activity the intent names (recorded).
  void startActivity(const Intent& intent);
  const std::string& getPackageName() const;
};

class Android {
 public:
  // The activity hosting the engine; throws BridgeError when there is none.
  static Activity& currentActivity();
  static void SetHasCurrentActivity(bool has);
  static const std::string& packageName();
  static void SetPackageName(std::string name);

  // Makes every later call of `method` ("getWindow", "runOnUiThread", "startActivity",
  // "setFitsSystemWindows", "currentActivity", ...) throw BridgeError, until cleared.
  static void FailCall(const std::string& method, bool fail = true);
  // Makes startActivity throw for intents with no screen that handles them.
  static void SetUnhandledIntentAction(const std::string& action, bool unhandled = true);

  // Runs the actions posted to the UI thread so far (not those they post); gives how many ran.
  // An action that throws is logged and the others still run.
  static size_t DrainUiThread();
  static size_t pendingUiActions();
  // True while posted actions are running.
  static bool onUiThread();

  // Every call that changed the window or its decor view, or started an activity, in order
  // (getters and UI-thread posts are not recorded).
  static std::vector<Call> calls();
  static void ClearCalls();
  static std::vector<Intent> startedActivities();

  static void ResetForTests();
};

// ---- Runtime permissions ----
//
// The system's record of which permission names ("android.permission.CAMERA", ...) the
// user has granted, and its request dialog. Tests and the app host play the user: they
// grant or revoke names as the settings page would, and say how the user answers the
// dialog for each name.
//
// A request asks for its names in order. From the next frame on, the input step of each
// frame delivers the result for one name, on the main thread, by calling one of the
// request's handlers:
//   - a name already granted answers "granted" without asking the user;
//   - a name the user refused with "don't ask again" answers that without asking;
//   - any other name is answered as the user's answer for it says; while the user has not
//     answered it, the dialog stays up and the names after it wait.
// A grant adds the name to the granted ones. A plain denial makes the system suggest a
// rationale for the name the next time; a grant or "don't ask again" stops that.

enum class PermissionAnswer { None = 0, Grant = 1, Deny = 2, DenyAndDontAskAgain = 3 };

// One handler per kind of result; each is given the permission name it concerns.
// An empty handler drops its results.
struct PermissionResultHandlers {
  std::function<void(const std::string&)> onGranted;
  std::function<void(const std::string&)> onDenied;
  std::function<void(const std::string&)> onDeniedAndDontAskAgain;
};

class RuntimePermissions {
 public:
  static bool IsGranted(const std::string& name);
  // True when the app should explain why it needs the name before asking again.
  static bool ShouldShowRationale(const std::string& name);
  static void Request(const std::vector<std::string>& names, PermissionResultHandlers handlers);

  // The user's side. Granting a name also lifts an earlier "don't ask again".
  static void SetGranted(const std::string& name, bool granted);
  // How the user answers the dialog for `name` from now on (None: not yet).
  static void SetAnswer(const std::string& name, PermissionAnswer answer);
  // The names of every request made so far, one list per request, in order.
  static std::vector<std::vector<std::string>> requests();
  // Results not delivered yet.
  static size_t pendingResults();

  static void ResetForTests();
};

}  // namespace engine::android
