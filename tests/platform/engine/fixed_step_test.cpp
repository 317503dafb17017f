// The fixed step: how many FixedUpdate calls each frame gets, where they sit in the frame, and
// what time they see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::Time;

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Stepper : public engine::Behaviour {
 public:
  int fixed = 0;
  float fixedDelta = 0;
  void FixedUpdate() override {
    ++fixed;
    fixedDelta = Time::deltaTime();
    Journal().push_back("fixed");
  }
  void Update() override { Journal().push_back("update"); }
};

class FixedStepTest : public EngineTest {
 protected:
  Stepper* Make() {
    Journal().clear();
    return engine::GameObject::Create("Stepper")->AddComponent<Stepper>();
  }
  // The FixedUpdate calls of each of `frames` frames of `dt`.
  std::vector<int> Counts(Stepper* s, int frames, double dt) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
      int before = s->fixed;
      Step(1, dt);
      out.push_back(s->fixed - before);
    }
    return out;
  }
};

TEST_F(FixedStepTest, FramesRunTheWholeStepsTheirScaledTimeHolds) {
  struct Case {
    const char* name;
    double dt;
    float timeScale;
    std::vector<int> counts;
  } cases[] = {
      // 1/30 s frames hold 5 steps of 0.02 s every 3 frames.
      {"30 fps", 1.0 / 30, 1, {1, 2, 2, 1, 2, 2}},
      {"60 fps", 1.0 / 60, 1, {0, 1, 1, 1, 1, 1, 0}},
      {"half speed at 30 fps", 1.0 / 30, 0.5f, {0, 1, 1, 1, 1, 1, 0}},
      {"paused clock", 1.0 / 30, 0, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Initialize({});
    Time::SetTimeScale(c.timeScale);
    Stepper* s = Make();
    EXPECT_EQ(Counts(s, static_cast<int>(c.counts.size()), c.dt), c.counts);
    if (s->fixed) {
      EXPECT_FLOAT_EQ(s->fixedDelta, 0.02f);
    }
  }
}

TEST_F(FixedStepTest, ALongFrameRunsAtMostTheMaximumAndTheClockCatchesUp) {
  Stepper* s = Make();
  Step();
  int before = s->fixed;
  Step(1, 2.0);  // a two-second stall
  // At most a third of a second of steps.
  EXPECT_EQ(s->fixed - before, 16);
  EXPECT_DOUBLE_EQ(Time::fixedTimeAsDouble(), Time::timeAsDouble());
  // Then frames step as usual again, not through the dropped backlog.
  auto counts = Counts(s, 3, 1.0 / 30);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 2}));
}

TEST_F(FixedStepTest, FixedStepsComeBeforeUpdateAndSeeTheirOwnClock) {
  Stepper* s = Make();
  Step(3);
  // Frame 1: Start, 1 step, update; frame 2: 2 steps; frame 3: 2 steps.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"fixed", "update", "fixed", "fixed", "update", "fixed", "fixed",
                                                  "update"}));
  EXPECT_EQ(s->fixed, 5);
  EXPECT_NEAR(Time::fixedTime(), 0.1f, 1e-6f);
  EXPECT_NEAR(Time::deltaTime(), 1.f / 30, 1e-6f);
}

}  // namespace
}  // namespace kuvo::testing
