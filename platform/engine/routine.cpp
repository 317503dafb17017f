/*
 * Drives coroutines from the engine's frame. Start registers a routine and runs it to its first
 * wait; SuspendRoutine records that wait and the innermost suspended handle, and the frame steps
 * call Resume once the wait is over. Finish destroys the frames and wakes routines waiting on this
 * one. Finished entries stay listed until Prune, and passes walk a snapshot because resumed code
 * may start or stop routines.
 */
#include "platform/engine/routine.h"

#include <algorithm>
#include <array>

#include "platform/engine/engine.h"
#include "platform/engine/kept_blocks.h"
#include "platform/engine/kept_copy.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace engine {
namespace {

struct SchedulerState {
  std::vector<std::shared_ptr<RoutineState>> states;
  std::uint64_t nextId = 1;
  bool needsPrune = false;
};

SchedulerState& S() {
  static SchedulerState s;
  return s;
}

// The routines as they stand now: what runs during a pass may start or stop routines.
struct Snapshot : KeptCopy<std::shared_ptr<RoutineState>> {
  Snapshot() : KeptCopy(S().states) {}
};

void Resume(const std::shared_ptr<RoutineState>& state);

// The name of a routine's host for messages, made only when one is logged.
std::string HostName(const RoutineState* state) {
  auto host = state ? state->host.lock() : nullptr;
  if (!host) return "?";
  return host->gameObject() ? host->gameObject()->Path() : host->name();
}

// Kept routine frames, by size in steps of kFrameStep bytes; larger frames use the heap.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 64;
// The array is never deleted, so frames freed late in a thread's life still find their lists.
std::vector<void*>& SpareFrames(std::size_t sizeClass) {
  thread_local auto* spare = new std::array<std::vector<void*>, kFrameClasses>();
  return (*spare)[sizeClass];
}
// Rounds up to whole steps: 64 bytes give class 1, 65 give class 2 (a 128-byte block). Class 63
// ends at 4032 bytes; from 4033 on frames use the plain heap.
std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }

void WakeWaiters(const std::shared_ptr<RoutineState>& state) {
  // Moved out first, because a resumed waiter may add new entries to this list.
  auto waiters = std::move(state->waiters);
  state->waiters.clear();
  for (auto& w : waiters) {
    auto waiter = w.lock();
    if (!waiter || waiter->done || waiter->running) continue;
    // The entry may be stale: the waiter must still be waiting on this very routine.
    if (waiter->wait.kind != WaitKind::Routine || waiter->wait.other != state) continue;
    waiter->wait = RoutineWait{};
    Resume(waiter);
  }
}

void Finish(const std::shared_ptr<RoutineState>& state) {
  if (state->done) return;
  // Set before anything is destroyed, so that a call coming back from a destructor returns at
  // once.
  state->done = true;
  state->leaf = {};
  state->wait = RoutineWait{};
  S().needsPrune = true;
  // Destroying the frame runs the destructors of its locals, which may call back into us.
  Routine root = std::move(state->root);
  // Destroys the frame here rather than at the end of the scope, so its locals are gone before
  // waiters run.
  root = Routine{};
  WakeWaiters(state);
}

void Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->done || state->running || !state->leaf) return;
  // Keep the host's memory alive while its routine runs, even if the routine destroys it.
  auto host = state->host.lock();
  state->running = true;
  auto leaf = state->leaf;
  // Cleared before resuming, since the body records its next leaf and wait through SuspendRoutine;
  // clearing afterwards would lose them.
  state->leaf = {};
  state->wait = RoutineWait{};
  leaf.resume();
  state->running = false;
  // The stop flag covers a routine that stopped itself or threw; its frame can be destroyed only
  // now that it is suspended.
  if (state->root.done() || state->stopRequested) Finish(state);
}

// The frame test holds a wait begun in frame 10 until frame 11, even a zero-second one. EndOfFrame
// is never due here; RunEndOfFrameStep handles it.
bool Due(const RoutineState& s, std::uint64_t frame) {
  const RoutineWait& w = s.wait;
  switch (w.kind) {
    case WaitKind::Frame: return w.frame < frame;
    case WaitKind::Seconds: return w.frame < frame && Time::timeAsDouble() >= w.until;
    case WaitKind::Realtime: return w.frame < frame && Time::realtimeSinceStartupAsDouble() >= w.until;
    case WaitKind::Until: return w.frame < frame && !w.keepWaiting();
    case WaitKind::Routine: return !w.other || w.other->done;
    case WaitKind::EndOfFrame:
    case WaitKind::None: return false;
  }
  return false;
}

void Prune() {
  auto& s = S();
  if (!s.needsPrune) return;
  std::erase_if(s.states, [](const std::shared_ptr<RoutineState>& r) { return r->done; });
  s.needsPrune = false;
}

}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  p.finished = true;
  // A nested routine hands control straight to its parent. After a stop or an exception it returns
  // to Resume instead, which ends the whole chain.
  if (p.continuation && !(p.state && p.state->stopRequested)) return p.continuation;
  return std::noop_coroutine();
}

void* Routine::promise_type::operator new(std::size_t size) {
  std::size_t c = FrameClass(size);
  if (c >= kFrameClasses) return ::operator new(size);
  auto& spare = SpareFrames(c);
  if (!spare.empty()) {
    void* frame = spare.back();
    spare.pop_back();
    return frame;
  }
  // Allocates the full class size, not the requested one, so the block fits any later frame of its
  // class.
  return ::operator new(c * kFrameStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  std::size_t c = FrameClass(size);
  if (c < kFrameClasses) {
    try {
      SpareFrames(c).push_back(frame);
      return;
    } catch (...) {  // no room to keep it: back to the heap
    }
    ::operator delete(frame, c * kFrameStep);
    return;
  }
  ::operator delete(frame, size);
}

void Routine::promise_type::unhandled_exception() {
  std::string where = HostName(state);
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError("Exception in a routine of '" + where + "': " + e.what());
  } catch (...) {
    Debug::LogError("Unknown exception in a routine of '" + where + "'");
  }
  // Ends the routine without letting the exception out; a parent awaiting it does not continue
  // either.
  if (state) state->stopRequested = true;
}

void SuspendRoutine(RoutineState* state, std::coroutine_handle<> leaf, RoutineWait wait) {
  if (!state) {
    Debug::LogError("A routine waited without having been started on a behaviour");
    return;
  }
  // The leaf is the innermost coroutine: if A awaits B and B awaits NextFrame, B's handle is kept
  // and resumed directly.
  state->leaf = leaf;
  // Must come before the move below, which empties wait.other.
  if (wait.kind == WaitKind::Routine && wait.other) wait.other->waiters.push_back(state->self);
  state->wait = std::move(wait);
}

std::uint64_t CurrentFrame() { return Time::frameCount(); }
double CurrentTime() { return Time::timeAsDouble(); }
double CurrentRealtime() { return Time::realtimeSinceStartupAsDouble(); }

std::shared_ptr<RoutineState> RoutineScheduler::Start(Behaviour* host, Routine routine) {
  if (routine.empty()) return nullptr;
  auto state = std::allocate_shared<RoutineState>(KeptBlockAllocator<RoutineState>());
  state->id = S().nextId++;
  state->self = state;
  if (host) {
    state->host = std::static_pointer_cast<Behaviour>(
        std::shared_ptr<Object>(host->shared_from_this()));
  }
  state->root = std::move(routine);
  state->root.handle().promise().state = state.get();
  state->leaf = state->root.handle();
  // Listed before its first run, so StopAll and Reset can reach it during that run. The returned
  // state may already be done.
  S().states.push_back(state);
  Resume(state);
  return state;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->done) return;
  // A running frame cannot be destroyed under itself; Resume finishes it once control comes back.
  // A suspended one ends at once, and its waiters resume as if it had completed.
  if (state->running) {
    state->stopRequested = true;
    return;
  }
  Finish(state);
}

void RoutineScheduler::StopAll(const Behaviour* host) {
  // Most objects switched off run no routine: nothing to stop, nothing to copy.
  bool any = false;
  for (auto& s : S().states)
    if (!s->done && s->host.lock().get() == host) {
      any = true;
      break;
    }
  if (!any) return;
  Snapshot snapshot;
  for (auto& s : snapshot) {
    // Stopping one routine runs destructors and waiters, which may have ended others in the
    // snapshot.
    if (s->done) continue;
    auto h = s->host.lock();
    if (h.get() == host) Stop(s);
  }
}

void RoutineScheduler::RunFrameStep() {
  Prune();
  Snapshot snapshot;
  std::uint64_t frame = Time::frameCount();
  for (auto& s : snapshot) {
    if (s->done || s->running) continue;
    bool due;
    try {
      // Due calls the caller's predicate, which may throw; only that routine is stopped and the
      // pass goes on.
      due = Due(*s, frame);
    } catch (const std::exception& e) {
      Debug::LogError("Exception in the wait condition of a routine of '" + HostName(s.get()) + "': " + e.what());
      Stop(s);
      continue;
    }
    if (due) Resume(s);
  }
  Prune();
}

void RoutineScheduler::RunEndOfFrameStep() {
  Snapshot snapshot;
  for (auto& s : snapshot) {
    if (s->done || s->running) continue;
    // Each entry is visited once, so a routine that waits for the end of frame again when resumed
    // here is left for the next pass.
    if (s->wait.kind == WaitKind::EndOfFrame) Resume(s);
  }
  Prune();
}

size_t RoutineScheduler::Count() {
  size_t n = 0;
  // Finished routines may still be listed until the next Prune, so they are skipped.
  for (auto& s : S().states)
    if (!s->done) ++n;
  return n;
}

void RoutineScheduler::Reset() {
  auto snapshot = std::move(S().states);
  S().states.clear();
  for (auto& s : snapshot) {
    // A routine that is running during the reset is only flagged, and Resume finishes it later.
    s->stopRequested = true;
    if (!s->running) Finish(s);
  }
  S().needsPrune = false;
}

}  // namespace engine
