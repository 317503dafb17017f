/*
 * Runs the engine frame by frame and holds the process-wide state that frames share: application
 * settings, work posted to the main thread, the behaviour lists and the start and destroy queues.
 * Each group of state lives in a function-local static reached through App(), Q() or E().
 * Registering a behaviour appends it to the lists it needs, while unregistering only blanks its
 * entries, so a list can change while it is being walked; CompactLists closes the gaps between the
 * phases of Engine::Step. Behaviour hooks go through Engine::InvokeHook, which logs a
 * std::exception and lets the frame carry on.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/kept_copy.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"

namespace engine {

// ---- Application ----
namespace {
// The initialisers double as the reset values, because ResetForTests assigns a fresh AppState.
struct AppState {
  std::filesystem::path persistent, streaming;
  std::string version = "0.1.0";
  bool editor = false, debug = false, quitting = false, quitRequested = false, focused = true;
  RuntimePlatform platform = RuntimePlatform::Android;
  int targetFrameRate = -1;
  int exitCode = 0;
  ThreadPriority loadingPriority = ThreadPriority::BelowNormal;
};
AppState& App() {
  static AppState s;
  return s;
}
}  // namespace

const std::filesystem::path& Application::persistentDataPath() { return App().persistent; }
void Application::SetPersistentDataPath(std::filesystem::path p) { App().persistent = std::move(p); }
const std::filesystem::path& Application::streamingAssetsPath() { return App().streaming; }
void Application::SetStreamingAssetsPath(std::filesystem::path p) { App().streaming = std::move(p); }
const std::string& Application::version() { return App().version; }
void Application::SetVersion(std::string v) { App().version = std::move(v); }
bool Application::isEditor() { return App().editor; }
void Application::SetIsEditor(bool v) { App().editor = v; }
bool Application::isDebugBuild() { return App().debug; }
void Application::SetIsDebugBuild(bool v) { App().debug = v; }
RuntimePlatform Application::platform() { return App().platform; }
void Application::SetPlatform(RuntimePlatform v) { App().platform = v; }
bool Application::isMobilePlatform() {
  return App().platform == RuntimePlatform::Android || App().platform == RuntimePlatform::IPhonePlayer;
}
int Application::targetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }
ThreadPriority Application::backgroundLoadingPriority() { return App().loadingPriority; }
void Application::SetBackgroundLoadingPriority(ThreadPriority p) { App().loadingPriority = p; }
// Only records the request; Step looks at neither field. A later call replaces the exit code of an
// earlier one. The quitting flag is separate and is raised by Engine::Shutdown.
void Application::Quit(int code) {
  App().quitRequested = true;
  App().exitCode = code;
}
bool Application::quitRequested() { return App().quitRequested; }
int Application::exitCode() { return App().exitCode; }
bool Application::isQuitting() { return App().quitting; }
bool Application::isFocused() { return App().focused; }
void Application::SetQuitting(bool v) { App().quitting = v; }
void Application::SetFocused(bool v) { App().focused = v; }
void Application::ResetForTests() { App() = AppState{}; }

// ---- Main-thread queue ----
namespace {
struct QueueState {
  std::mutex mutex;
  std::deque<std::function<void()>> work;
  // Starts as whichever thread first calls Q(). Reset sets it again, so Engine::Initialize makes
  // its caller the main thread.
  std::thread::id mainThread = std::this_thread::get_id();
};
QueueState& Q() {
  static QueueState q;
  return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard lock(Q().mutex);
  Q().work.push_back(std::move(work));
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == Q().mainThread; }

size_t MainThread::Pending() {
  std::lock_guard lock(Q().mutex);
  return Q().work.size();
}

void MainThread::Drain() {
  {
    // Most frames have nothing posted; an empty queue costs no batch.
    std::lock_guard lock(Q().mutex);
    if (Q().work.empty()) return;
  }
  std::deque<std::function<void()>> batch;
  {
    // The swap empties the shared queue under the lock and the work then runs without it, so a job
    // may call Post without deadlocking on this non-recursive mutex. What it posts waits for the
    // next drain.
    std::lock_guard lock(Q().mutex);
    batch.swap(Q().work);
  }
  for (auto& w : batch) {
    // Caught per job, so one that throws a std::exception does not cost the rest of the batch its
    // turn.
    try {
      w();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Exception in work posted to the main thread: ") + e.what());
    }
  }
}

// Drops posted work without running it.
void MainThread::Reset() {
  std::lock_guard lock(Q().mutex);
  Q().work.clear();
  Q().mainThread = std::this_thread::get_id();
}

// ---- Engine ----
namespace {
struct EngineState {
  EngineConfig config;
  bool inFrame = false;
  bool paused = false;
  // Raw pointers that own nothing, so a behaviour must be unregistered before it dies. A null
  // entry is a gap left by UnregisterBehaviour, and the list's dirty flag is set along with it.
  std::vector<Behaviour*> updates, lates, fixeds;
  bool updatesDirty = false, latesDirty = false, fixedsDirty = false;
  bool iterating = false;
  // Both queues hold weak references: an object that dies while queued is skipped, not kept alive.
  std::vector<std::weak_ptr<Object>> startQueue;
  std::vector<std::weak_ptr<Object>> destroyQueue;
  Event<> onReset;
  Event<> onInputStep;
  Event<> onFixedStep;
  // Fixed steps run since time 0 (the fixed clock is steps × fixedDeltaTime, kept whole
  // so that sums of frame times never drift against it).
  std::int64_t fixedSteps = 0;
  // The scaled time from which fixedSteps counts: 0 at first, then the time of the last frame that
  // dropped steps.
  double fixedOrigin = 0;
};
EngineState& E() {
  static EngineState s;
  return s;
}

// Closes gaps in place and keeps the order of registration: [A, null, C] becomes [A, C]. C's
// stored slot still says 2 afterwards, so RebuildSlots has to follow.
void Compact(std::vector<Behaviour*>& list, bool& dirty, bool late) {
  if (!dirty) return;
  size_t w = 0;
  for (size_t r = 0; r < list.size(); ++r) {
    if (!list[r]) continue;
    list[w] = list[r];
    ++w;
  }
  list.resize(w);
  dirty = false;
  (void)late;
}

// Builds a separate list, so a hook that adds or removes behaviours does not change what its
// caller is walking. Callers test isActiveAndEnabled themselves.
std::vector<Behaviour*> AllBehaviours() {
  std::vector<Behaviour*> out;
  for (Scene* s : SceneManager::LoadedScenes())
    for (auto& r : s->roots()) {
      auto found = r->GetComponentsInChildren<Behaviour>(true);
      out.insert(out.end(), found.begin(), found.end());
    }
  return out;
}
}  // namespace

// Gives the free functions here access to Behaviour's scheduling fields. The slots and the two
// start flags come back by reference because they are written through; the others are only read. A
// negative slot means the behaviour is not on that list.
struct EngineFriend {
  static std::int64_t& UpdateSlot(Behaviour* b) { return b->_updateSlot; }
  static std::int64_t& LateSlot(Behaviour* b) { return b->_lateSlot; }
  static std::int64_t& FixedSlot(Behaviour* b) { return b->_fixedSlot; }
  static bool HasFixed(Behaviour* b) { return b->_hasFixedUpdate; }
  static bool HasUpdate(Behaviour* b) { return b->_hasUpdate; }
  static bool HasLate(Behaviour* b) { return b->_hasLateUpdate; }
  static bool& Started(Behaviour* b) { return b->_started; }
  static bool& StartQueued(Behaviour* b) { return b->_startQueued; }
  static bool Awoken(Behaviour* b) { return b->_awoken; }
};

void Engine::Initialize(const EngineConfig& config) {
  // Has to come first: the reset wipes the config, paths and preferences that the lines below set
  // up.
  ResetForTests();
  E().config = config;
  if (!config.dataFolder.empty()) {
    Application::SetPersistentDataPath(config.dataFolder);
    PlayerPrefs::Open(config.dataFolder / "prefs.json");
  }
  if (!config.resourcesFolder.empty()) Resources::SetFolder(config.resourcesFolder);
  SceneManager::GetActiveScene();
}

const EngineConfig& Engine::config() { return E().config; }
bool Engine::InFrame() { return E().inFrame; }
bool Engine::paused() { return E().paused; }
Event<>& Engine::onReset() { return E().onReset; }
Event<>& Engine::onInputStep() { return E().onInputStep; }
Event<>& Engine::onFixedStep() { return E().onFixedStep; }

// A behaviour joins only the lists whose hooks it has, and the slot test makes a repeated call do
// nothing. With five entries in a list the new one gets slot 5, beyond the length a running
// RunList has noted, so its first call comes in a later walk.
void Engine::RegisterBehaviour(Behaviour* b) {
  auto& e = E();
  if (EngineFriend::HasUpdate(b) && EngineFriend::UpdateSlot(b) < 0) {
    EngineFriend::UpdateSlot(b) = static_cast<std::int64_t>(e.updates.size());
    e.updates.push_back(b);
  }
  if (EngineFriend::HasLate(b) && EngineFriend::LateSlot(b) < 0) {
    EngineFriend::LateSlot(b) = static_cast<std::int64_t>(e.lates.size());
    e.lates.push_back(b);
  }
  if (EngineFriend::HasFixed(b) && EngineFriend::FixedSlot(b) < 0) {
    EngineFriend::FixedSlot(b) = static_cast<std::int64_t>(e.fixeds.size());
    e.fixeds.push_back(b);
  }
}

// Blanks entries instead of erasing them, since erasing would shift later behaviours under the
// index of a RunList in progress. The bounds and identity checks cover a slot that has outlived
// its list's contents, as after ResetForTests clears the lists.
void Engine::UnregisterBehaviour(Behaviour* b) {
  auto& e = E();
  auto& us = EngineFriend::UpdateSlot(b);
  if (us >= 0) {
    if (static_cast<size_t>(us) < e.updates.size() && e.updates[static_cast<size_t>(us)] == b)
      e.updates[static_cast<size_t>(us)] = nullptr;
    us = -1;
    e.updatesDirty = true;
  }
  auto& ls = EngineFriend::LateSlot(b);
  if (ls >= 0) {
    if (static_cast<size_t>(ls) < e.lates.size() && e.lates[static_cast<size_t>(ls)] == b)
      e.lates[static_cast<size_t>(ls)] = nullptr;
    ls = -1;
    e.latesDirty = true;
  }
  auto& fs = EngineFriend::FixedSlot(b);
  if (fs >= 0) {
    if (static_cast<size_t>(fs) < e.fixeds.size() && e.fixeds[static_cast<size_t>(fs)] == b)
      e.fixeds[static_cast<size_t>(fs)] = nullptr;
    fs = -1;
    e.fixedsDirty = true;
  }
}

// The queued flag keeps a behaviour from being entered twice, and the started flag keeps Start
// from running again.
void Engine::QueueStart(Behaviour* b) {
  if (EngineFriend::StartQueued(b) || EngineFriend::Started(b)) return;
  EngineFriend::StartQueued(b) = true;
  E().startQueue.push_back(b->weak_from_this());
}

// Duplicates are allowed, because FlushDestroys passes over objects already destroyed.
void Engine::QueueDestroy(Object* o) { E().destroyQueue.push_back(o->weak_from_this()); }

// Counts the update list without its gaps, so a behaviour that has only LateUpdate or FixedUpdate
// is not included.
size_t Engine::LiveBehaviourCount() {
  size_t n = 0;
  for (auto* b : E().updates)
    if (b) ++n;
  return n;
}

void Engine::InvokeHook(Object* target, const char* hook, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    // The log names a component by the path of its game object, any other object by its own name,
    // and a null target by "?".
    std::string where = target ? target->name() : std::string("?");
    if (auto* c = dynamic_cast<Component*>(target); c && c->gameObject()) where = c->gameObject()->Path();
    Debug::LogError(std::string("Exception in ") + hook + " of '" + where + "': " + e.what());
  }
}

namespace {

// Expects a list without nulls, so it runs straight after Compact.
void RebuildSlots(std::vector<Behaviour*>& list, std::int64_t& (*slot)(Behaviour*)) {
  for (size_t i = 0; i < list.size(); ++i) slot(list[i]) = static_cast<std::int64_t>(i);
}

// Must not run while RunList is walking one of these lists: moving entries down would make its
// index skip behaviours. Step and FixedStepper::Run call it between walks.
void CompactLists() {
  auto& e = E();
  if (e.updatesDirty) {
    Compact(e.updates, e.updatesDirty, false);
    RebuildSlots(e.updates, &EngineFriend::UpdateSlot);
  }
  if (e.latesDirty) {
    Compact(e.lates, e.latesDirty, true);
    RebuildSlots(e.lates, &EngineFriend::LateSlot);
  }
  if (e.fixedsDirty) {
    Compact(e.fixeds, e.fixedsDirty, false);
    RebuildSlots(e.fixeds, &EngineFriend::FixedSlot);
  }
}

// The limit of 64 rounds keeps Start hooks that go on enabling new behaviours from holding the
// frame forever. Whatever remains stays queued for the next frame.
void RunStarts() {
  auto& e = E();
  // Behaviours enabled while starts run are started in the same pass.
  for (int round = 0; round < 64 && !e.startQueue.empty(); ++round) {
    // The batch takes the queue's storage and leaves it kept storage of the same kind.
    KeptCopy<std::weak_ptr<Object>> batch;
    batch.list().swap(e.startQueue);
    for (auto& w : batch) {
      auto o = w.lock();
      if (!o || o->IsDestroyed()) continue;
      // The downcast holds because only QueueStart fills this queue, and it takes a Behaviour.
      auto* b = static_cast<Behaviour*>(o.get());
      // Cleared before the enabled test, so a behaviour found disabled leaves the queue unstarted
      // and a later QueueStart can enter it again.
      EngineFriend::StartQueued(b) = false;
      if (EngineFriend::Started(b) || !b->isActiveAndEnabled()) continue;
      // Set before the hook runs, so a Start that throws is not retried and a QueueStart from
      // inside it is ignored.
      EngineFriend::Started(b) = true;
      Engine::InvokeHook(b, "Start", [b] { b->Start(); });
    }
  }
}

// The length is read once, so behaviours added by a hook wait for the next walk. Entries are
// fetched by index, not iterator, because an append may move the list's storage.
template <typename F>
void RunList(std::vector<Behaviour*>& list, const char* hook, F call) {
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = list[i];
    if (!b || !EngineFriend::Started(b)) continue;
    // Holds the behaviour alive until its hook returns, even if the hook gives up the last other
    // reference.
    auto keep = b->shared_from_this();
    Engine::InvokeHook(b, hook, [&] { call(b); });
  }
}

}  // namespace

// The fixed steps this frame's scaled time holds. A frame with more than maximumDeltaTime of
// them runs that many and moves the fixed clock's origin up to the frame's time, dropping
// the rest.
struct FixedStepper {
  static void Run();
};

void FixedStepper::Run() {
  auto& e = E();
  const double step = Time::_fixedDeltaTime;
  // A hair of slack, so that 3 frames of 1/30 s hold 5 steps of 0.02 s, not 4.
  const double available = Time::_time - e.fixedOrigin + 1e-9;
  // Whole steps since the origin, less those already run: at 0.05 s with a step of 0.02 s and one
  // step run, floor(2.5) - 1 = 1.
  std::int64_t due = static_cast<std::int64_t>(std::floor(available / step)) - e.fixedSteps;
  // With the defaults, 1/3 s over 0.02 s allows 16 steps. The minimum of 1 keeps fixed steps
  // running when a step is longer than maximumDeltaTime.
  const std::int64_t cap = std::max<std::int64_t>(1, static_cast<std::int64_t>(Time::_maximumDeltaTime / step + 1e-9));
  bool dropped = due > cap;
  if (dropped) due = cap;
  const double frameDelta = Time::_deltaTime;
  for (std::int64_t i = 0; i < due; ++i) {
    // Counted before the hooks, so fixedTime is the end of the step: the first step runs at 0.02,
    // not 0.
    ++e.fixedSteps;
    Time::_fixedTime = e.fixedOrigin + static_cast<double>(e.fixedSteps) * step;
    Time::_deltaTime = step;
    Time::_inFixedStep = true;
    // Repeated for each step, since hooks of the previous one may have unregistered behaviours.
    CompactLists();
    RunList(e.fixeds, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
    e.onFixedStep.Invoke();
    Time::_inFixedStep = false;
  }
  // Update and the later phases need the frame's own delta back.
  Time::_deltaTime = frameDelta;
  // A first frame of 1 s has 50 steps due, runs 16 and drops 34. The origin then moves to 1.0 and
  // the count restarts, so the dropped steps do not fall due again next frame.
  if (dropped) {
    e.fixedOrigin = Time::_time;
    e.fixedSteps = 0;
    Time::_fixedTime = Time::_time;
  }
}

namespace {

// Destroying an object can queue others, hence the rounds, again limited to 64 with the rest left
// for the next flush.
void FlushDestroys() {
  auto& e = E();
  for (int round = 0; round < 64 && !e.destroyQueue.empty(); ++round) {
    auto batch = std::move(e.destroyQueue);
    // A moved-from vector has an unspecified state; clearing makes it certainly empty before
    // destroys append to it.
    e.destroyQueue.clear();
    for (auto& w : batch) {
      auto o = w.lock();
      if (o && !o->IsDestroyed()) Object::DestroyImmediate(o.get());
    }
  }
}

}  // namespace

void Engine::Step(double dt) {
  auto& e = E();
  if (e.inFrame) {
    Debug::LogError("Engine::Step called from inside a frame");
    return;
  }
  // A negative dt counts as zero, so no clock runs backwards.
  if (dt < 0) dt = 0;
  e.inFrame = true;
  Time::_frameCount++;
  Time::_unscaledDeltaTime = dt;
  // With dt 0.1 and a scale of 0.5, time gains 0.05 while the unscaled and real clocks gain 0.1.
  // At scale 0 time stands still, so no new fixed steps fall due.
  Time::_deltaTime = dt * Time::_timeScale;
  Time::_time += Time::_deltaTime;
  Time::_unscaledTime += dt;
  Time::_realtime += dt;

  MainThread::Drain();
  Input::BeginFrame();
  e.onInputStep.Invoke();
  CompactLists();
  // Comes before the other hooks because RunList passes over behaviours that have not started. One
  // first enabled during Update therefore starts next frame.
  RunStarts();
  FixedStepper::Run();
  CompactLists();
  RunList(e.updates, "Update", [](Behaviour* b) { b->Update(); });
  RoutineScheduler::RunFrameStep();
  CompactLists();
  RunList(e.lates, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
  RoutineScheduler::RunEndOfFrameStep();
  // This flush finishes the destroys requested by hooks before scenes load; the one after the
  // loads handles those that loading itself queues.
  FlushDestroys();
  SceneManager::PollAsyncLoads();
  SceneManager::RunPendingLoads();
  FlushDestroys();
  CompactLists();
  PlayerPrefs::FlushIfDirty();
  e.inFrame = false;
}

// Step does not consult the flag: pausing tells the behaviours but does not stop frames by itself.
void Engine::SetPaused(bool paused) {
  E().paused = paused;
  for (Behaviour* b : AllBehaviours()) {
    if (!b->isActiveAndEnabled()) continue;
    auto keep = b->shared_from_this();
    InvokeHook(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
  }
}

void Engine::SetFocused(bool focused) {
  Application::SetFocused(focused);
  for (Behaviour* b : AllBehaviours()) {
    if (!b->isActiveAndEnabled()) continue;
    auto keep = b->shared_from_this();
    InvokeHook(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
  }
}

void Engine::Shutdown() {
  // Raised first, so that quit hooks and destruction already see isQuitting() as true.
  Application::SetQuitting(true);
  for (Behaviour* b : AllBehaviours()) {
    if (!b->isActiveAndEnabled() || b->IsDestroyed()) continue;
    auto keep = b->shared_from_this();
    InvokeHook(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
  }
  for (Scene* s : SceneManager::LoadedScenes()) {
    // Walks a copy, so a root that leaves the scene while being destroyed does not disturb the
    // loop.
    auto roots = s->roots();
    for (auto& r : roots) Object::DestroyImmediate(r.get());
  }
  RoutineScheduler::Reset();
  // Saved last, to include preferences written by quit hooks and during destruction.
  PlayerPrefs::Save();
}

void Engine::ResetForTests() {
  auto& e = E();
  e.inFrame = false;
  RoutineScheduler::Reset();
  // Runs before the lists and queues are cleared, so anything scene teardown adds to them is
  // dropped too.
  SceneManager::Reset();
  Resources::ResetForTests();
  e.updates.clear();
  e.lates.clear();
  e.fixeds.clear();
  e.updatesDirty = e.latesDirty = e.fixedsDirty = false;
  e.fixedSteps = 0;
  e.fixedOrigin = 0;
  Time::_fixedTime = 0;
  // These repeat the initialisers in Time and have to be kept equal to them.
  Time::_fixedDeltaTime = 0.02;
  Time::_maximumDeltaTime = 1.0 / 3.0;
  Time::_inFixedStep = false;
  e.startQueue.clear();
  e.destroyQueue.clear();
  e.paused = false;
  e.config = EngineConfig{};
  MainThread::Reset();
  Input::ResetForTests();
  PlayerPrefs::ResetForTests();
  Application::ResetForTests();
  Time::_deltaTime = Time::_unscaledDeltaTime = Time::_time = Time::_unscaledTime = Time::_realtime = 0;
  Time::_timeScale = 1.f;
  Time::_frameCount = 0;
  // Raised last, so listeners find the engine already blank. The listeners themselves survive the
  // reset.
  e.onReset.Invoke();
}

}  // namespace engine
