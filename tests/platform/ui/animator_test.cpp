#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/ui/animator.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::GameObject;
using engine::ui::AnimatorCondition;
using engine::ui::AnimatorControllerParameterType;
using engine::ui::RuntimeAnimatorController;
using Animator = engine::ui::Animator;

class AnimatorTest : public EngineTest {
 protected:
  Animator* Make(std::shared_ptr<RuntimeAnimatorController> c) {
    auto* a = GameObject::Create("Animated")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(std::move(c));
    return a;
  }
  static std::string State(const Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(AnimatorTest, AToggleWalksThroughItsTransitionStates) {
  // 0.1 s transitions at 30 frames per second take 3 updates each.
  Animator* a = Make(RuntimeAnimatorController::MakeToggle("Open", "IdleClose", "IdleOpen", 0.1f));
  EXPECT_EQ(State(a), "IdleClose");
  a->SetBool("Open", true);
  Step();
  EXPECT_EQ(State(a), "IdleOpenTransition");
  EXPECT_EQ(StepUntil([&] { return State(a) == "IdleOpen"; }), 3);

  a->SetBool(Animator::StringToHash("Open"), false);
  Step(2);
  EXPECT_EQ(State(a), "IdleCloseTransition");
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f / 3.f, 1e-4);
  a->SetBool("Open", true);  // turning back mid-way
  Step();
  EXPECT_EQ(State(a), "IdleOpenTransition");
}

TEST_F(AnimatorTest, TriggersAreConsumedAndExitTimesWait) {
  using Mode = AnimatorCondition::Mode;
  auto c = std::make_shared<RuntimeAnimatorController>();
  c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
  c->AddState("Idle", 1.f, true).AddState("Jump", 0.2f).AddState("Land", 0.f);
  c->AddTransition("Idle", "Jump", {{Mode::If, "Go", 0}});
  c->AddTransition("Jump", "Land", {}, true, 0.5f);
  c->AddTransition("Land", "Idle", {}, true, 1.f);
  Animator* a = Make(c);
  a->SetTrigger("Go");
  Step();
  EXPECT_EQ(State(a), "Jump");
  EXPECT_FALSE(a->GetBool("Go"));
  EXPECT_EQ(StepUntil([&] { return State(a) == "Land"; }), 3);  // half of 0.2 s
  Step();
  EXPECT_EQ(State(a), "Idle");
  Step(5);
  EXPECT_EQ(State(a), "Idle");  // no trigger left
}

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextUpdateAndUnknownStatesUseTheirClip) {
  auto c = std::make_shared<RuntimeAnimatorController>();
  c->animationClips.push_back({"Roar", 0.5f});
  Animator* a = Make(c);
  a->Play("Roar", 0);
  EXPECT_EQ(State(a), "");
  Step();
  EXPECT_EQ(State(a), "Roar");
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
  Step(15);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f, 1e-4);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.5f);
}

TEST_F(AnimatorTest, ReEnablingStartsAgainInTheDefaultStateKeepingParameters) {
  Animator* a = Make(RuntimeAnimatorController::MakeToggle("On", "IdleOff", "IdleOn", 0.f));
  a->SetBool("On", true);
  Step(2);
  EXPECT_EQ(State(a), "IdleOn");
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(State(a), "IdleOff");
  EXPECT_TRUE(a->GetBool("On"));
  Step(2);
  EXPECT_EQ(State(a), "IdleOn");
}

TEST_F(AnimatorTest, UnknownParametersWarnAndChangeNothing) {
  engine::LogCapture log;
  Animator* a = Make(RuntimeAnimatorController::MakeToggle("On", "IdleOff", "IdleOn", 0.f));
  a->SetBool("Missing", true);
  a->SetTrigger("On");  // a bool set as a trigger
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "'Missing' does not exist"));
  EXPECT_FALSE(a->GetBool("On"));
}

}  // namespace
}  // namespace kuvo::testing
