// Worker-thread requests: results reach the main thread once per frame in the order the
// workers finished, failures are logged, and no worker outlives the requester.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "games/orvinet/threaded_data_requester.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using Result = ThreadedDataRequester::Result;

// A door a worker waits at until the test opens it.
struct Gate {
  std::promise<void> open;
  // Must stay declared after `open`: members are initialised in declaration order, and this one
  // calls get_future(), which a promise allows only once. An opened gate stays open, so a worker
  // that reaches wait() late passes straight through.
  std::shared_future<void> opened = open.get_future().share();
};

class ThreadedDataRequesterTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    _requester = engine::GameObject::Create("Requester")->AddComponent<ThreadedDataRequester>();
  }
  // Waits (briefly spinning) until `count` results are queued.
  void WaitQueued(size_t count) {
    while (_requester->QueuedResults() < count) std::this_thread::yield();
  }
  ThreadedDataRequester* _requester = nullptr;
};

TEST_F(ThreadedDataRequesterTest, ResultsArriveInTheOrderAskedForWhateverOrderTheWorkersFinishIn) {
  Gate gates[3];
  std::vector<int> delivered;
  std::vector<bool> onMainThread;
  for (int i = 0; i < 3; ++i) {
    // Worker i blocks on its own gate, so the test picks the finishing order. The index is
    // captured by value because the loop variable moves on while the worker still runs.
    ThreadedDataRequester::RequestData(
        [&gates, i](engine::Vector2 position) -> Result {
          gates[i].opened.wait();
          EXPECT_FALSE(engine::MainThread::IsMainThread());
          // The value carries both the request number and the position passed along with it:
          // request 2 gives 2 * 100 + 2 = 202, so a mixed-up position or result would show.
          return std::make_shared<int>(i * 100 + static_cast<int>(position.x));
        },
        [&](Result r) {
          delivered.push_back(*std::static_pointer_cast<int>(r));
          onMainThread.push_back(engine::MainThread::IsMainThread());
        },
        engine::Vector2(static_cast<float>(i), 0));
  }
  EXPECT_EQ(_requester->Outstanding(), 3u);
  // Finishing order 1, 2, 0: the first result holds back the two after it.
  gates[1].open.set_value();
  gates[2].open.set_value();
  // Opening a gate only releases the worker. Waiting for the queue count proves both results are
  // in, so an empty `delivered` after the frame means held back, not merely late.
  WaitQueued(2);
  Step();
  EXPECT_TRUE(delivered.empty());
  gates[0].open.set_value();
  // Results held back by the earlier Step still count as queued, so the target is 3 and not 1.
  WaitQueued(3);
  Step();
  EXPECT_EQ(delivered, (std::vector<int>{0, 101, 202}));
  EXPECT_EQ(onMainThread, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(_requester->Outstanding(), 0u);
}

TEST_F(ThreadedDataRequesterTest, AResultQueuedDuringDeliveryWaitsForTheNextFrame) {
  Gate late;
  std::vector<std::string> delivered;
  ThreadedDataRequester::RequestData([] { return Result(std::make_shared<int>(1)); },
                                     [&](Result) {
                                       delivered.push_back("first");
                                       // The second worker finishes while this frame delivers.
                                       late.open.set_value();
                                       // Keeps the main thread inside the callback until the
                                       // second result is queued, so the delivery loop gets its
                                       // chance to pick that result up too early.
                                       WaitQueued(1);
                                     });
  // Must come before the second request: that worker waits on `late`, which only the first
  // callback opens during Step, so waiting for workers any later would hang.
  _requester->WaitForWorkers();
  ThreadedDataRequester::RequestData(
      [&late] {
        late.opened.wait();
        return Result(std::make_shared<int>(2));
      },
      [&](Result) { delivered.push_back("second"); });
  Step();
  EXPECT_EQ(delivered, (std::vector<std::string>{"first"}));
  Step();
  EXPECT_EQ(delivered, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ThreadedDataRequesterTest, FailuresAreLoggedOnceAndTheOthersStillRun) {
  engine::LogCapture log;
  std::vector<std::string> calls;
  ThreadedDataRequester::RequestData([]() -> Result { throw std::runtime_error("noise exploded"); },
                                     [&](Result r) { calls.push_back(r ? "value" : "null"); });
  _requester->WaitForWorkers();
  ThreadedDataRequester::RequestData([] { return Result(std::make_shared<int>(3)); },
                                     [&](Result) { throw std::runtime_error("callback exploded"); });
  _requester->WaitForWorkers();
  ThreadedDataRequester::RequestData([] { return Result(std::make_shared<int>(4)); },
                                     [&](Result r) { calls.push_back(r ? "value" : "null"); });
  _requester->WaitForWorkers();
  Step();
  // A worker that throws still gets its callback, with a null Result. The callback that throws
  // adds nothing here, but it does not stop the one after it.
  EXPECT_EQ(calls, (std::vector<std::string>{"null", "value"}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "noise exploded"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "callback exploded"));
}

TEST_F(ThreadedDataRequesterTest, DestroyingTheRequesterWaitsForItsWorkersAndDropsTheirResults) {
  Gate gate;
  std::promise<void> started;
  std::atomic<bool> workDone = false;
  bool called = false;
  ThreadedDataRequester::RequestData(
      [&] {
        started.set_value();
        gate.opened.wait();
        workDone = true;
        return Result(std::make_shared<int>(5));
      },
      [&](Result) { called = true; });
  // Makes sure the worker is already inside its job, so the destruction below meets running work.
  started.get_future().wait();
  // Another thread has to open the gate, because DestroyImmediate holds the main thread until the
  // worker ends. The delay makes it likely that destruction is already waiting by then.
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gate.open.set_value();
  });
  engine::Object::DestroyImmediate(_requester->gameObject());
  // Checked before join(), so it is the destruction itself that must have waited for the worker.
  EXPECT_TRUE(workDone);
  opener.join();
  Step(2);
  EXPECT_FALSE(called);
  EXPECT_EQ(ThreadedDataRequester::_instance(), nullptr);

  // Without a requester a request is refused, loudly.
  engine::LogCapture log;
  ThreadedDataRequester::RequestData([] { return Result(); }, [&](Result) { called = true; });
  Step();
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no requester"));
}

TEST_F(ThreadedDataRequesterTest, TheFirstRequesterServesAndANewSceneTakesOver) {
  auto* second = engine::GameObject::Create("Another")->AddComponent<ThreadedDataRequester>();
  EXPECT_EQ(ThreadedDataRequester::_instance(), _requester);
  engine::Object::DestroyImmediate(_requester->gameObject());
  // The second requester is still alive but does not step in. The place stays empty until a
  // requester is created while nobody holds it, as the third one is.
  EXPECT_EQ(ThreadedDataRequester::_instance(), nullptr);
  auto* third = engine::GameObject::Create("Next")->AddComponent<ThreadedDataRequester>();
  EXPECT_EQ(ThreadedDataRequester::_instance(), third);
  (void)second;
}

TEST_F(ThreadedDataRequesterTest, ManyRequestsAllComeBack) {
  constexpr int kRequests = 300;
  int sum = 0, count = 0;
  for (int i = 0; i < kRequests; ++i) {
    ThreadedDataRequester::RequestData([i] { return Result(std::make_shared<int>(i)); },
                                       [&](Result r) {
                                         sum += *std::static_pointer_cast<int>(r);
                                         ++count;
                                       });
  }
  _requester->WaitForWorkers();
  // A single frame must deliver the whole batch, so 300 results may not be spread over several
  // Steps. The sum is 300 * 299 / 2 = 44850, which a lost or doubled result would normally change.
  Step();
  EXPECT_EQ(count, kRequests);
  EXPECT_EQ(sum, kRequests * (kRequests - 1) / 2);
}

}  // namespace
}  // namespace ca::zepho::orvinet
