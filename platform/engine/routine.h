#pragma once
// Per-frame routines as C++20 coroutines.
//
// A Routine is a lazy coroutine. Started on a Behaviour (StartCoroutine) it runs at once
// up to its first wait; the engine resumes it once its wait is over:
//   co_await NextFrame();                 the next frame's routine step (one frame)
//   co_await Routine{};                   an empty routine also costs exactly one frame
//   co_await WaitForSeconds(s);           scaled time; WaitForSecondsRealtime: real time
//   co_await WaitUntil(pred) / WaitWhile  the predicate is checked once a frame
//   co_await WaitForEndOfFrame();         the end-of-frame step of this frame
//   co_await SomeRoutine();               runs the nested routine inline, resumes when it ends
//   co_await coroutineHandle;             resumes when that started routine has ended
//   co_await object;                      any object with `bool keepWaiting() const`,
//                                         polled once a frame from the next frame on
// Only timed and polled waits are checked in frames after the one they began in, so no
// wait ever resumes in the frame that started it (end of frame excepted).
//
// Ownership: the scheduler owns each started routine's frame; a nested routine's frame is
// owned by its parent's frame. Stopping a routine (or disabling or destroying its host)
// destroys its frames with their locals, also mid-wait. A routine that stops itself runs
// on until its next wait.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
struct RoutineState;

enum class WaitKind { None, Frame, Seconds, Realtime, Until, EndOfFrame, Routine };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    bool finished = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Frames come from storage kept for the next routine of a similar size, so routines
    // started every so often (a crash, a power) allocate nothing once warm.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    // Lets routines in any namespace wait on any pollable object (see below).
    template <typename A>
    decltype(auto) await_transform(A&& a);
  };

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool empty() const { return !_h; }
  explicit operator bool() const { return static_cast<bool>(_h); }
  bool done() const { return !_h || _h.promise().finished; }
  Handle handle() const { return _h; }
  Handle release() { return std::exchange(_h, {}); }

  // Awaiting a routine runs it inline; an empty one waits one frame.
  struct Awaiter {
    Routine& child;
    bool await_ready() const noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & { return Awaiter{*this}; }
  Awaiter operator co_await() && { return Awaiter{*this}; }

 private:
  void Reset() {
    if (_h) _h.destroy();
    _h = {};
  }
  Handle _h;
};

// What a suspended routine waits for; set by the awaitables below.
struct RoutineWait {
  RoutineWait() = default;
  explicit RoutineWait(WaitKind k, std::uint64_t f = 0, double u = 0) : kind(k), frame(f), until(u) {}
  WaitKind kind = WaitKind::None;
  std::uint64_t frame = 0;     // the frame in which the wait began
  double until = 0;            // Seconds / Realtime
  std::function<bool()> keepWaiting;  // Until
  std::shared_ptr<RoutineState> other;  // Routine
};

// The state of one started routine; shared with its Coroutine handles.
struct RoutineState {
  std::weak_ptr<Behaviour> host;
  Routine root;
  std::coroutine_handle<> leaf;
  RoutineWait wait;
  bool running = false;
  bool done = false;
  bool stopRequested = false;
  std::vector<std::weak_ptr<RoutineState>> waiters;
  std::weak_ptr<RoutineState> self;
  std::uint64_t id = 0;
};

// Sets the wait of the routine a handle belongs to (implemented in routine.cpp).
void SuspendRoutine(RoutineState* state, std::coroutine_handle<> leaf, RoutineWait wait);
std::uint64_t CurrentFrame();
double CurrentTime();
double CurrentRealtime();

// A handle to a started routine.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineState> s) : _state(std::move(s)) {}
  bool IsRunning() const {
    auto s = _state.lock();
    return s && !s->done;
  }
  explicit operator bool() const { return IsRunning(); }
  bool operator==(std::nullptr_t) const { return !IsRunning(); }
  std::shared_ptr<RoutineState> state() const { return _state.lock(); }

  struct Awaiter {
    std::shared_ptr<RoutineState> other;
    bool await_ready() const noexcept { return !other || other->done; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
      RoutineWait w(WaitKind::Routine, CurrentFrame());
      w.other = other;
      SuspendRoutine(h.promise().state, h, std::move(w));
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{_state.lock()}; }

 private:
  std::weak_ptr<RoutineState> _state;
};

namespace detail {
struct SimpleWait {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    wait.frame = CurrentFrame();
    SuspendRoutine(h.promise().state, h, wait);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::SimpleWait NextFrame() { return {RoutineWait(WaitKind::Frame)}; }
inline detail::SimpleWait WaitForEndOfFrame() { return {RoutineWait(WaitKind::EndOfFrame)}; }

// Scaled time. A reusable value: each co_await starts its own timer.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    RoutineWait w(WaitKind::Seconds, CurrentFrame(), CurrentTime() + seconds);
    SuspendRoutine(h.promise().state, h, std::move(w));
  }
  void await_resume() const noexcept {}
};

// Real (unscaled) time since start-up.
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    RoutineWait w(WaitKind::Realtime, CurrentFrame(), CurrentRealtime() + seconds);
    SuspendRoutine(h.promise().state, h, std::move(w));
  }
  void await_resume() const noexcept {}
};

inline detail::SimpleWait WaitWhile(std::function<bool()> keepWaiting) {
  RoutineWait w(WaitKind::Until);
  w.keepWaiting = std::move(keepWaiting);
  return {std::move(w)};
}
inline detail::SimpleWait WaitUntil(std::function<bool()> done) {
  return WaitWhile([d = std::move(done)] { return !d(); });
}

// Any object with `bool keepWaiting() const` can be awaited; it is polled once a frame.
template <typename T>
concept Pollable = requires(const T& t) {
  { t.keepWaiting() } -> std::convertible_to<bool>;
};

template <Pollable T>
detail::SimpleWait operator co_await(T& t) {
  return WaitWhile([p = &t] { return p->keepWaiting(); });
}
template <Pollable T>
detail::SimpleWait operator co_await(const std::shared_ptr<T>& t) {
  if (!t) return NextFrame();
  return WaitWhile([p = t] { return p->keepWaiting(); });
}

namespace detail {
template <typename T>
concept IsAwaiter = requires(T& t) { t.await_ready(); };
template <typename T>
concept HasMemberCoAwait = requires(T&& t) { static_cast<T&&>(t).operator co_await(); };
template <typename T>
struct IsSharedPollable : std::false_type {};
template <Pollable T>
struct IsSharedPollable<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

template <typename A>
decltype(auto) Routine::promise_type::await_transform(A&& a) {
  using T = std::remove_cvref_t<A>;
  if constexpr (detail::IsAwaiter<T> || detail::HasMemberCoAwait<A>) {
    return static_cast<A&&>(a);
  } else if constexpr (Pollable<T>) {
    return WaitWhile([p = &a] { return p->keepWaiting(); });
  } else if constexpr (detail::IsSharedPollable<T>::value) {
    if (!a) return NextFrame();
    return WaitWhile([p = a] { return p->keepWaiting(); });
  } else {
    return static_cast<A&&>(a);
  }
}

template <typename P>
std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<P> parent) {
  RoutineState* state = parent.promise().state;
  if (!child._h) {
    SuspendRoutine(state, parent, RoutineWait(WaitKind::Frame, CurrentFrame()));
    return std::noop_coroutine();
  }
  child._h.promise().state = state;
  child._h.promise().continuation = parent;
  return child._h;
}

// Runs the scheduler's steps; used by the engine's frame.
class RoutineScheduler {
 public:
  static std::shared_ptr<RoutineState> Start(Behaviour* host, Routine routine);
  static void Stop(const std::shared_ptr<RoutineState>& state);
  static void StopAll(const Behaviour* host);
  static void RunFrameStep();
  static void RunEndOfFrameStep();
  static size_t Count();
  static void Reset();
};

}  // namespace engine
