/*
 * Simulates the Android activity, window, view and permission calls in memory, so that they can be
 * scripted to fail and read back. Calls on the handed-out objects go through Change or Get to one
 * locked state, and posted UI actions wait in a queue that is drained at the engine's input step.
 * Permissions have their own state and lock; their results are delivered from a queue at the same
 * step, one at a time. Both states hook themselves to the engine on first use and are emptied on
 * its reset.
 */
#include "platform/device/android.h"

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine::android {
namespace {

constexpr const char* kDefaultPackageName = "ca.zepho.kuvo";

struct ViewState {
  int systemUiVisibility = 0;
  bool fitsSystemWindows = false;
  std::function<void(int)> visibilityListener;
};

struct WindowState {
  int flags = 0;
  // Opaque black, alpha in the top byte. The cast is needed because 0xFF000000 is above the int
  // range; it is stored as -16777216.
  int statusBarColor = static_cast<int>(0xFF000000u);
  int navigationBarColor = static_cast<int>(0xFF000000u);
};

struct AndroidState {
  // Posting may come from any thread, so every field is read and written under the lock;
  // posted actions run without it, so that they may post again.
  std::mutex mutex;
  bool hasActivity = true;
  std::string packageName = kDefaultPackageName;
  std::set<std::string> failing;
  std::set<std::string> unhandledActions;
  ViewState view;
  WindowState window;
  std::deque<std::function<void()>> uiQueue;
  // Calls that went through Change and succeeded, in order. Getters, and calls that only check for
  // a scripted failure, leave no entry here.
  std::vector<Call> calls;
  std::vector<Intent> intents;
  bool draining = false;

  // What callers receive by reference. Their methods go back through S() to the locked fields
  // above, so a reference can be used after the lock that guarded its lookup is gone.
  Activity activity;
  Window windowObject;
  View viewObject;
};

void ResetState(AndroidState& s) {
  std::lock_guard lock(s.mutex);
  s.hasActivity = true;
  s.packageName = kDefaultPackageName;
  s.failing.clear();
  s.unhandledActions.clear();
  s.view = ViewState{};
  s.window = WindowState{};
  s.uiQueue.clear();
  s.calls.clear();
  s.intents.clear();
  s.draining = false;
}

AndroidState& S() {
  static AndroidState s;
  // The static makes the hooks register once, on the first use of the state. The handlers call S()
  // again, but only when the events fire.
  static const bool hooked = [] {
    Engine::onInputStep().Add([] { Android::DrainUiThread(); });
    Engine::onReset().Add([] { Android::ResetForTests(); });
    return true;
  }();
  (void)hooked;
  return s;
}

// Throws when the test made `method` fail. Called with the lock held.
void CheckLocked(const AndroidState& s, const char* method) {
  // The throw unwinds through the caller's lock_guard, which releases the mutex.
  if (s.failing.count(method)) throw BridgeError(std::string("android bridge: ") + method + " failed");
}

void RecordLocked(AndroidState& s, const char* method, std::vector<std::int64_t> args) {
  s.calls.push_back(Call{method, std::move(args)});
}

// One call that changes Android state: it may be made to fail, and is recorded once done.
template <typename Apply>
void Change(const char* method, std::vector<std::int64_t> args, Apply apply) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  CheckLocked(s, method);
  apply(s);
  RecordLocked(s, method, std::move(args));
}

// A read of Android state.
template <typename Read>
auto Get(Read read) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return read(s);
}

}  // namespace

// ---- View ----

int View::getSystemUiVisibility() const {
  return Get([](AndroidState& s) { return s.view.systemUiVisibility; });
}

void View::setSystemUiVisibility(int visibility) {
  Change("setSystemUiVisibility", {visibility}, [&](AndroidState& s) { s.view.systemUiVisibility = visibility; });
}

bool View::getFitsSystemWindows() const {
  return Get([](AndroidState& s) { return s.view.fitsSystemWindows; });
}

void View::setFitsSystemWindows(bool fits) {
  Change("setFitsSystemWindows", {fits ? 1 : 0}, [&](AndroidState& s) { s.view.fitsSystemWindows = fits; });
}

void View::setOnSystemUiVisibilityChangeListener(std::function<void(int)> listener) {
  // Calls are recorded as integers, so the log tells only whether a listener was set (1) or
  // removed (0).
  std::int64_t set = listener ? 1 : 0;
  Change("setOnSystemUiVisibilityChangeListener", {set},
         [&](AndroidState& s) { s.view.visibilityListener = std::move(listener); });
}

bool View::hasOnSystemUiVisibilityChangeListener() const {
  return Get([](AndroidState& s) { return static_cast<bool>(s.view.visibilityListener); });
}

// ---- Window ----

int Window::getFlags() const {
  return Get([](AndroidState& s) { return s.window.flags; });
}

// Shows up in the call log as "setFlags" with the flags given twice, and fails when "setFlags" is
// made to fail; the name "addFlags" is not looked up.
void Window::addFlags(int flags) { setFlags(flags, flags); }

void Window::clearFlags(int flags) {
  Change("clearFlags", {flags}, [&](AndroidState& s) { s.window.flags &= ~flags; });
}

// Only bits inside `mask` change. With current flags 1001, `flags` 0110 and `mask` 0011 (binary),
// 1000 is kept and 0010 is added, giving 1010; the 0100 bit lies outside the mask and is ignored.
void Window::setFlags(int flags, int mask) {
  Change("setFlags", {flags, mask},
         [&](AndroidState& s) { s.window.flags = (s.window.flags & ~mask) | (flags & mask); });
}

int Window::getStatusBarColor() const {
  return Get([](AndroidState& s) { return s.window.statusBarColor; });
}

void Window::setStatusBarColor(int color) {
  Change("setStatusBarColor", {color}, [&](AndroidState& s) { s.window.statusBarColor = color; });
}

int Window::getNavigationBarColor() const {
  return Get([](AndroidState& s) { return s.window.navigationBarColor; });
}

void Window::setNavigationBarColor(int color) {
  Change("setNavigationBarColor", {color}, [&](AndroidState& s) { s.window.navigationBarColor = color; });
}

View& Window::getDecorView() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  CheckLocked(s, "getDecorView");
  return s.viewObject;
}

// ---- Activity ----

Window& Activity::getWindow() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  CheckLocked(s, "getWindow");
  return s.windowObject;
}

// Queues the action even when called from an action already being drained, so it never runs inside
// this call. An empty function is dropped here, since invoking it later would throw.
void Activity::runOnUiThread(std::function<void()> action) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  CheckLocked(s, "runOnUiThread");
  if (action) s.uiQueue.push_back(std::move(action));
}

void Activity::startActivity(const Intent& intent) {
  // The call log gets the intent's flags only; the whole intent goes to `intents`. For an
  // unhandled action the throw comes before both, so neither list grows.
  Change("startActivity", {intent.flags}, [&](AndroidState& s) {
    if (s.unhandledActions.count(intent.action))
      throw BridgeError("android: no activity found to handle intent " + intent.action);
    s.intents.push_back(intent);
  });
}

const std::string& Activity::getPackageName() const { return Android::packageName(); }

// ---- Android ----

Activity& Android::currentActivity() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  // A scripted failure is reported ahead of a missing activity when both are set.
  CheckLocked(s, "currentActivity");
  if (!s.hasActivity) throw BridgeError("android: no current activity");
  return s.activity;
}

void Android::SetHasCurrentActivity(bool has) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.hasActivity = has;
}

const std::string& Android::packageName() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.packageName;
}

void Android::SetPackageName(std::string name) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.packageName = std::move(name);
}

void Android::FailCall(const std::string& method, bool fail) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  if (fail)
    s.failing.insert(method);
  else
    s.failing.erase(method);
}

void Android::SetUnhandledIntentAction(const std::string& action, bool unhandled) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  if (unhandled)
    s.unhandledActions.insert(action);
  else
    s.unhandledActions.erase(action);
}

// Runs what was queued when it started and returns that number, failed actions included. If A and
// B are queued and A posts C, this call returns 2 and C waits for the next drain; an action that
// keeps posting itself therefore cannot hold up the frame forever.
size_t Android::DrainUiThread() {
  auto& s = S();
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(s.mutex);
    if (s.draining) return 0;  // an action draining again would run later posts out of order
    batch.swap(s.uiQueue);
    s.draining = true;
  }
  for (auto& action : batch) {
    // Each action is caught on its own, so that a failing one neither stops the rest of the batch
    // nor skips the lowering of `draining`.
    try {
      action();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogError("android: an action on the UI thread failed");
    }
  }
  // Declared after `batch`, so it is released first: whatever the actions captured is destroyed
  // without the lock held.
  std::lock_guard lock(s.mutex);
  s.draining = false;
  return batch.size();
}

size_t Android::pendingUiActions() {
  return Get([](AndroidState& s) { return s.uiQueue.size(); });
}

// Reports whether a drain is in progress; no thread identity is compared.
bool Android::onUiThread() {
  return Get([](AndroidState& s) { return s.draining; });
}

std::vector<Call> Android::calls() {
  return Get([](AndroidState& s) { return s.calls; });
}

void Android::ClearCalls() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.calls.clear();
}

std::vector<Intent> Android::startedActivities() {
  return Get([](AndroidState& s) { return s.intents; });
}

void Android::ResetForTests() { ResetState(S()); }

}  // namespace engine::android

// ---- Runtime permissions ----

namespace engine::android {
namespace {

struct PendingResult {
  std::string name;
  // Shared by all names of one Request, each of which has its own queue entry.
  std::shared_ptr<PermissionResultHandlers> handlers;
};

struct PermissionState {
  std::mutex mutex;
  std::set<std::string> granted;
  std::set<std::string> neverAskAgain;
  std::set<std::string> rationale;
  // Scripted answers. Delivery does not use them up: one serves each later request for its name
  // until it is replaced or reset.
  std::map<std::string, PermissionAnswer> answers;
  std::deque<PendingResult> pending;
  std::vector<std::vector<std::string>> requests;
};

// Declared ahead because the hook in P() calls it, while it needs P() itself.
void DeliverNextPermissionResult();

PermissionState& P() {
  static PermissionState s;
  static const bool hooked = [] {
    Engine::onInputStep().Add([] { DeliverNextPermissionResult(); });
    Engine::onReset().Add([] { RuntimePermissions::ResetForTests(); });
    return true;
  }();
  (void)hooked;
  return s;
}

// The front result when its answer is known: the system's record is updated and the
// result taken off the queue; the handler is called after the lock is released, so that
// it may ask again.
void DeliverNextPermissionResult() {
  auto& s = P();
  std::function<void(const std::string&)> handler;
  std::string name;
  {
    std::lock_guard lock(s.mutex);
    if (s.pending.empty()) return;
    PendingResult& front = s.pending.front();
    PermissionAnswer answer;
    // The recorded state outranks the scripted answer: a granted name is granted again even if its
    // answer is Deny, and a name denied for good stays so even if its answer is now Grant, until
    // SetGranted(name, true) clears that.
    if (s.granted.count(front.name)) {
      answer = PermissionAnswer::Grant;
    } else if (s.neverAskAgain.count(front.name)) {
      answer = PermissionAnswer::DenyAndDontAskAgain;
    } else {
      auto it = s.answers.find(front.name);
      answer = it == s.answers.end() ? PermissionAnswer::None : it->second;
    }
    switch (answer) {
      case PermissionAnswer::None:
        // The entry stays at the front and holds back those behind it, even ones whose answers are
        // known.
        return;  // the dialog waits for the user
      case PermissionAnswer::Grant:
        s.granted.insert(front.name);
        s.rationale.erase(front.name);
        handler = front.handlers->onGranted;
        break;
      case PermissionAnswer::Deny:
        // A plain denial is what makes ShouldShowRationale true; a grant or a permanent denial
        // takes it back.
        s.rationale.insert(front.name);
        handler = front.handlers->onDenied;
        break;
      case PermissionAnswer::DenyAndDontAskAgain:
        s.neverAskAgain.insert(front.name);
        s.rationale.erase(front.name);
        handler = front.handlers->onDeniedAndDontAskAgain;
        break;
    }
    // `front` dangles after the pop, so the name and the handler are taken out first.
    name = std::move(front.name);
    s.pending.pop_front();
  }
  // A missing handler is allowed; the record has been updated and the entry removed by now.
  if (!handler) return;
  try {
    handler(name);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogError("android: a permission result handler failed");
  }
}

}  // namespace

bool RuntimePermissions::IsGranted(const std::string& name) {
  auto& s = P();
  std::lock_guard lock(s.mutex);
  return s.granted.count(name) > 0;
}

bool RuntimePermissions::ShouldShowRationale(const std::string& name) {
  auto& s = P();
  std::lock_guard lock(s.mutex);
  return s.rationale.count(name) > 0;
}

// Never calls a handler itself. Three names with known answers take three deliveries, in the order
// given; a repeated name is queued twice. An empty list is logged as a request but queues nothing,
// so no handler runs for it.
void RuntimePermissions::Request(const std::vector<std::string>& names, PermissionResultHandlers handlers) {
  auto& s = P();
  auto shared = std::make_shared<PermissionResultHandlers>(std::move(handlers));
  std::lock_guard lock(s.mutex);
  s.requests.push_back(names);
  for (const auto& name : names) s.pending.push_back(PendingResult{name, shared});
}

void RuntimePermissions::SetGranted(const std::string& name, bool granted) {
  auto& s = P();
  std::lock_guard lock(s.mutex);
  if (granted) {
    s.granted.insert(name);
    s.neverAskAgain.erase(name);
    s.rationale.erase(name);
  } else {
    // Revoking leaves the rationale and never-ask-again marks alone. Without the latter, the next
    // request is decided by the scripted answer again.
    s.granted.erase(name);
  }
}

void RuntimePermissions::SetAnswer(const std::string& name, PermissionAnswer answer) {
  auto& s = P();
  std::lock_guard lock(s.mutex);
  // Setting None makes later requests for the name wait, as if it had no answer. A result already
  // queued is picked up at a following delivery.
  s.answers[name] = answer;
}

std::vector<std::vector<std::string>> RuntimePermissions::requests() {
  auto& s = P();
  std::lock_guard lock(s.mutex);
  return s.requests;
}

size_t RuntimePermissions::pendingResults() {
  auto& s = P();
  std::lock_guard lock(s.mutex);
  return s.pending.size();
}

void RuntimePermissions::ResetForTests() {
  auto& s = P();
  // Has to stay declared before the lock: locals are destroyed in reverse order, so the mutex is
  // free by the time the entries go.
  std::deque<PendingResult> dropped;  // handlers may own app objects: let them go unlocked
  std::lock_guard lock(s.mutex);
  dropped.swap(s.pending);
  s.granted.clear();
  s.neverAskAgain.clear();
  s.rationale.clear();
  s.answers.clear();
  s.requests.clear();
}

}  // namespace engine::android
