/*
 * Starts coroutines on a host component, steps the engine frame by frame and checks when they
 * resume, how they are ordered against LateUpdate and what is left once they end. Routines report
 * back through pointers to locals of the test, so those locals have to outlive them. Handles and
 * the scheduler's count show whether a routine is still held, and Tracker shows whether its locals
 * were destroyed. The table-driven tests restart the engine for each case, because frame numbers
 * and counts are compared as absolute values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using kuvo::testing::EngineTest;

namespace {

struct Host : Behaviour {
  std::vector<std::string>* out = nullptr;
  void LateUpdate() override {
    if (out) out->push_back("late");
  }
};

// Counts live instances, to prove that stopped routines destroy their locals.
struct Tracker {
  static inline int live = 0;
  Tracker() { ++live; }
  ~Tracker() { --live; }
};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = GameObject::Create("Host")->AddComponent<Host>();
    Tracker::live = 0;
  }
  Host* host = nullptr;
};

// The frame (1-based, counted from the start) in which a routine resumes after one wait.
struct WaitCase {
  const char* name;
  std::function<Routine(int*)> make;
  int expectedFrame;
};

Routine AfterFrame(int* resumed) {
  co_await NextFrame();
  *resumed = static_cast<int>(Time::frameCount());
}
// An empty routine still costs one frame, unlike ImmediateInner below, whose body ends without
// waiting and lets the outer routine go on in frame 0.
Routine AfterEmptyRoutine(int* resumed) {
  co_await Routine{};
  *resumed = static_cast<int>(Time::frameCount());
}
Routine AfterSeconds(int* resumed) {
  co_await WaitForSeconds(0.15f);
  *resumed = static_cast<int>(Time::frameCount());
}
Routine AfterRealtimeWhilePaused(int* resumed) {
  // This runs before the first wait, hence inside StartCoroutine, so scaled time already stands
  // still in frame 1. Reaching frame 5 shows that the wait ignores the scale.
  Time::SetTimeScale(0.f);
  co_await WaitForSecondsRealtime(0.15f);
  *resumed = static_cast<int>(Time::frameCount());
}
Routine AfterCondition(int* resumed) {
  co_await WaitUntil([] { return Time::frameCount() >= 4; });
  *resumed = static_cast<int>(Time::frameCount());
}
Routine Inner() {
  co_await NextFrame();
  co_await NextFrame();
}
// The outer routine goes on in the very frame in which Inner ends. Handing control back costs no
// extra frame, so the result is 2, not 3.
Routine AfterNested(int* resumed) {
  co_await Inner();
  *resumed = static_cast<int>(Time::frameCount());
}
Routine ImmediateInner() { co_return; }
Routine AfterImmediateNested(int* resumed) {
  co_await ImmediateInner();
  *resumed = static_cast<int>(Time::frameCount());
}

TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
  const WaitCase cases[] = {
      {"next frame", AfterFrame, 1},
      {"empty routine", AfterEmptyRoutine, 1},
      {"0.15 s at 30 fps", AfterSeconds, 5},
      {"0.15 s of real time with time stopped", AfterRealtimeWhilePaused, 5},
      {"condition true in frame 4", AfterCondition, 4},
      {"nested routine of two frames", AfterNested, 2},
      {"nested routine that ends at once", AfterImmediateNested, 0},
  };
  for (const auto& c : cases) {
    Engine::ResetForTests();
    Engine::Initialize({});
    host = GameObject::Create("Host")->AddComponent<Host>();
    // The start value is -1 because 0 is a real result: a routine that never has to wait finishes
    // inside StartCoroutine, before any Step. The limit of ten steps makes a routine that never
    // resumes fail with -1 instead of hanging the test.
    int resumed = -1;
    host->StartCoroutine(c.make(&resumed));
    for (int i = 0; i < 10 && resumed < 0; ++i) Step();
    EXPECT_EQ(resumed, c.expectedFrame) << c.name;
  }
}

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWait) {
  std::vector<std::string> out;
  // State comes in as a parameter, not a capture: parameters are copied into the coroutine's
  // frame, while captures stay in the lambda object, which the routine does not keep alive.
  auto body = [](std::vector<std::string>* o) -> Routine {
    o->push_back("before");
    co_await NextFrame();
    o->push_back("after");
  };
  auto handle = host->StartCoroutine(body(&out));
  EXPECT_EQ(out, (std::vector<std::string>{"before"}));
  EXPECT_TRUE(handle.IsRunning());
  Step();
  EXPECT_EQ(out, (std::vector<std::string>{"before", "after"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, FrameWaitsRunBeforeLateUpdateAndEndOfFrameAfter) {
  std::vector<std::string> out;
  host->out = &out;
  auto body = [](std::vector<std::string>* o) -> Routine {
    co_await NextFrame();
    o->push_back("frame");
    co_await WaitForEndOfFrame();
    o->push_back("end");
  };
  host->StartCoroutine(body(&out));
  Step();
  EXPECT_EQ(out, (std::vector<std::string>{"frame", "late", "end"}));
}

TEST_F(RoutineTest, WaitingOnAStartedRoutineResumesWhenItEnds) {
  // Both routines take their number from one shared counter, so the values 1 and 2 prove the
  // order, not just that both ended.
  int order = 0, innerDone = 0, outerDone = 0;
  auto inner = [](int* ord, int* done) -> Routine {
    co_await WaitForSeconds(0.1f);
    *done = ++*ord;
  };
  auto c = host->StartCoroutine(inner(&order, &innerDone));
  auto outer = [](Coroutine other, int* ord, int* done) -> Routine {
    co_await other;
    *done = ++*ord;
  };
  host->StartCoroutine(outer(c, &order, &outerDone));
  Step(10);
  EXPECT_EQ(innerDone, 1);
  EXPECT_EQ(outerDone, 2);
}

TEST_F(RoutineTest, PolledObjectsAreCheckedOncePerFrame) {
  struct Op {
    int polls = 0;
    bool done = false;
    bool keepWaiting() const {
      const_cast<Op*>(this)->polls++;
      return !done;
    }
  } op;
  bool resumed = false;
  auto body = [](Op* o, bool* r) -> Routine {
    co_await *o;
    *r = true;
  };
  host->StartCoroutine(body(&op, &resumed));
  EXPECT_EQ(op.polls, 0) << "an object is first polled in the next frame";
  // Three frames give exactly three polls; the fourth finds done set and resumes the routine in
  // that same frame.
  Step(3);
  EXPECT_EQ(op.polls, 3);
  op.done = true;
  Step();
  EXPECT_TRUE(resumed);
}

Routine HoldsATracker(bool* reachedEnd) {
  Tracker t;
  co_await WaitForSeconds(100.f);
  *reachedEnd = true;
}
Routine NestedTracker(bool* reachedEnd) {
  Tracker outer;
  co_await HoldsATracker(reachedEnd);
}

struct EndCase {
  const char* name;
  std::function<void(Host*, Coroutine&)> end;
};

TEST_F(RoutineTest, StoppingOrLosingTheHostDestroysTheFrameMidWait) {
  const EndCase cases[] = {
      {"StopCoroutine", [](Host* h, Coroutine& c) { h->StopCoroutine(c); }},
      {"StopAllCoroutines", [](Host* h, Coroutine&) { h->StopAllCoroutines(); }},
      {"host disabled", [](Host* h, Coroutine&) { h->SetEnabled(false); }},
      {"object deactivated", [](Host* h, Coroutine&) { h->gameObject()->SetActive(false); }},
      {"object destroyed", [](Host* h, Coroutine&) { Object::Destroy(h->gameObject()); }},
      {"component destroyed", [](Host* h, Coroutine&) { Object::DestroyImmediate(h); }},
  };
  for (const auto& c : cases) {
    Engine::ResetForTests();
    Engine::Initialize({});
    auto* h = GameObject::Create("Host")->AddComponent<Host>();
    bool reachedEnd = false;
    auto co = h->StartCoroutine(NestedTracker(&reachedEnd));
    Step();
    // One Tracker in each of the two nested routines makes 2. The loop does not reset the count,
    // so a case must bring it back to 0 for the next one to start right.
    EXPECT_EQ(Tracker::live, 2) << c.name;
    // Some cases destroy the host, so h may dangle from here on and the checks below use only co
    // and the scheduler. The extra Step allows for an end that takes effect during the next frame.
    c.end(h, co);
    Step();
    EXPECT_EQ(Tracker::live, 0) << c.name;
    EXPECT_FALSE(co.IsRunning()) << c.name;
    EXPECT_EQ(RoutineScheduler::Count(), 0u) << c.name;
    EXPECT_FALSE(reachedEnd) << c.name;
  }
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
  int steps = 0;
  auto body = [](Host* h, int* n) -> Routine {
    ++*n;
    // The routine is still executing here, so its frame cannot be freed yet. The second increment
    // has to work, and the wait after it is where the routine ends, so steps stays at 2 however
    // many frames follow.
    h->StopAllCoroutines();
    ++*n;
    co_await NextFrame();
    ++*n;
  };
  host->StartCoroutine(body(host, &steps));
  Step(2);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnHost) {
  auto body = [](Host* h) -> Routine {
    co_await NextFrame();
    Object::DestroyImmediate(h->gameObject());
    co_await NextFrame();
  };
  Ref<Host> ref(host);
  host->StartCoroutine(body(host));
  Step(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, InactiveHostsCannotStartRoutines) {
  LogCapture log;
  host->gameObject()->SetActive(false);
  bool ran = false;
  auto body = [](bool* r) -> Routine {
    *r = true;
    co_return;
  };
  // That ran stays false shows that neither calling body nor the refused start executes anything,
  // not even the part before a first wait.
  auto c = host->StartCoroutine(body(&ran));
  EXPECT_FALSE(ran);
  EXPECT_FALSE(c.IsRunning());
  EXPECT_TRUE(log.Contains(LogType::Error, "inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
  LogCapture log;
  auto body = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("broken wait");
  };
  // The parent gives the host the path Stage/Host, which the logged message has to contain.
  host->gameObject()->transform()->SetParent(GameObject::Create("Stage")->transform());
  auto c = host->StartCoroutine(body());
  Step();
  EXPECT_FALSE(c.IsRunning());
  EXPECT_TRUE(log.Contains(LogType::Error, "broken wait"));
  EXPECT_TRUE(log.Contains(LogType::Error, "'Stage/Host'")) << "the message names where the routine ran";
}

// Routines reuse the storage of ended ones; a handle to an ended routine never sees a later one.
TEST_F(RoutineTest, AHandleToAnEndedRoutineStaysEndedWhenItsStorageIsReused) {
  auto body = [](int* runs) -> Routine {
    Tracker keep;
    ++*runs;
    co_await NextFrame();
  };
  int runs = 0;
  std::vector<Coroutine> ended;
  // Each pass lets its routine end within one Step, which leaves four handles to ended routines.
  // The fifth start below must not make IsRunning true for any of them.
  for (int i = 0; i < 4; ++i) {
    ended.push_back(host->StartCoroutine(body(&runs)));
    Step();
    EXPECT_FALSE(ended.back().IsRunning());
  }
  auto running = host->StartCoroutine(body(&runs));
  EXPECT_TRUE(running.IsRunning());
  EXPECT_EQ(Tracker::live, 1);
  for (auto& c : ended) EXPECT_FALSE(c.IsRunning());
  Step();
  EXPECT_EQ(runs, 5);
  EXPECT_EQ(Tracker::live, 0);
}

}  // namespace

// Routines written outside the engine's namespace wait on pollable objects without any
// using-declaration.
namespace elsewhere {
struct Download {
  bool done = false;
  bool keepWaiting() const { return !done; }
};
// The shared_ptr is taken by value, so the coroutine's frame holds its own reference and the
// polled object lives as long as the wait.
engine::Routine WaitFor(std::shared_ptr<Download> d, bool* resumed) {
  co_await d;
  *resumed = true;
}
class ForeignRoutineTest : public kuvo::testing::EngineTest {};
TEST_F(ForeignRoutineTest, PollableObjectsAreAwaitableFromAnyNamespace) {
  auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
  auto d = std::make_shared<Download>();
  bool resumed = false;
  host->StartCoroutine(WaitFor(d, &resumed));
  Step(2);
  EXPECT_FALSE(resumed);
  d->done = true;
  Step();
  EXPECT_TRUE(resumed);
}
}  // namespace elsewhere
