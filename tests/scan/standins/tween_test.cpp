// Tweens: when the first value is applied, how an ease and a delay shape the values, yoyo
// loops, completion, and the tweens that end with their object or are killed.
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::Ease;
using engine::Tween;

class TweenTest : public EngineTest {};

TEST_F(TweenTest, ValuesFollowTheRuleOfOneStepPerFrame) {
  struct Case {
    const char* name;
    float delay;
    int loops;
    Tween::LoopType type;
    // The value after each of the first frames (dt = 0.25 s; duration 1 s, 0 to 1, linear).
    std::vector<float> values;
  };
  const Case cases[] = {
      {"plain", 0, 1, Tween::LoopType::Restart, {0.25f, 0.5f, 0.75f, 1.f}},
      // The step that ends the delay applies the time left over: here none.
      {"delayed by half a second", 0.5f, 1, Tween::LoopType::Restart, {0.f, 0.25f, 0.5f, 0.75f, 1.f}},
      {"two yoyo legs", 0, 2, Tween::LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f}},
      {"two restart legs", 0, 2, Tween::LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.f, 0.25f, 0.5f, 0.75f, 1.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> seen;
    int completed = 0;
    Tween::Value(0, 1, 1, [&](float v) { seen.push_back(v); })->Delayed(c.delay).Looped(c.loops, c.type).WhenDone([&] {
      ++completed;
    });
    // Nothing is applied in the frame that made it.
    EXPECT_TRUE(seen.empty());
    int delayFrames = static_cast<int>(c.delay / 0.25f);
    if (delayFrames > 1) {
      Step(delayFrames - 1, 0.25);
      EXPECT_TRUE(seen.empty());
    }
    Step(static_cast<int>(c.values.size()) + 2, 0.25);
    ASSERT_EQ(seen.size(), c.values.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.values[i], 1e-5) << i;
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
  }
}

TEST_F(TweenTest, EasesShapeTheChangeAndEndExactly) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f},    {Ease::InOutSine, 0.5f}, {Ease::InQuint, 0.03125f},
      {Ease::InOutQuad, 0.5f}, {Ease::OutQuad, 0.75f},  {Ease::InSine, 0.29289f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.f), 0.f, 1e-6);
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-4);
    EXPECT_NEAR(engine::Evaluate(c.ease, 1.f), 1.f, 1e-6);
  }
  float last = -1;
  Tween::Value(2, 4, 1, [&](float v) { last = v; })->Eased(Ease::InQuint);
  Step(3, 0.4);
  EXPECT_FLOAT_EQ(last, 4.f);
}

TEST_F(TweenTest, TransformTweensStartFromWhereTheTransformIs) {
  auto* o = engine::GameObject::Create("Pivot");
  o->transform()->SetLocalScale({0, 0, 0});
  o->transform()->SetLocalPosition({0, 0, 1});
  Tween::Scale(o->transform(), {1, 1, 1}, 0.5f);
  Tween::LocalMoveZ(o->transform(), 0.f, 1.f);
  Step(1, 0.25);
  EXPECT_NEAR(o->transform()->localScale().x, 0.5f, 1e-5);
  EXPECT_NEAR(o->transform()->localPosition().z, 0.75f, 1e-5);
  Step(4, 0.25);
  EXPECT_EQ(o->transform()->localScale(), engine::Vector3(1, 1, 1));
  EXPECT_NEAR(o->transform()->localPosition().z, 0.f, 1e-6);
}

TEST_F(TweenTest, KillingAndDestroyingEndTweensWithoutCompletingThem) {
  auto* a = engine::GameObject::Create("A");
  auto* b = engine::GameObject::Create("B");
  int doneA = 0, doneB = 0, updatesA = 0;
  Tween::Value(0, 1, 1, [&](float) { ++updatesA; })->For(a).WhenDone([&] { ++doneA; });
  Tween::Value(0, 1, 1, {})->For(b).WhenDone([&] { ++doneB; });
  Tween::Value(0, 1, 1, {})->For(b).WhenDone([&] { ++doneB; });
  Step(1, 0.25);
  EXPECT_EQ(Tween::ActiveCount(b), 2u);
  EXPECT_EQ(Tween::Kill(b), 2);
  engine::Object::DestroyImmediate(a);
  Step(10, 0.25);
  EXPECT_EQ(updatesA, 1);
  EXPECT_EQ(doneA, 0);
  EXPECT_EQ(doneB, 0);
  EXPECT_EQ(Tween::ActiveCount(), 0u);
  // Killed to its end: the end value and the completion.
  float last = 0;
  auto* c = engine::GameObject::Create("C");
  Tween::Value(0, 1, 1, [&](float v) { last = v; })->For(c).WhenDone([&] { ++doneB; });
  EXPECT_EQ(Tween::Kill(c, true), 1);
  EXPECT_EQ(last, 1.f);
  EXPECT_EQ(doneB, 1);
}

}  // namespace
}  // namespace kuvo::testing
