/*
 * Checks clip lookup by name, waiting for an animation to play through, and stopping coroutines.
 * SetUp puts a host and an animator on one object and gives the animator a small set of named
 * clips. The host runs the waiting routines while the tests step frames, so a wait can be measured
 * as a number of steps.
 */
#include "framework/kit/coroutine_utility.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/kit/animation_extensions.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"
#include "tests/support/engine_fixture.h"

namespace {

using ca::zepho::AnimationExtensions;
using ca::zepho::CoroutineUtility;
using engine::Behaviour;
using engine::Coroutine;
using engine::GameObject;
using engine::Routine;
using engine::ui::Animator;
using engine::ui::RuntimeAnimatorController;

// An empty component, there because coroutines are started on a behaviour.
struct Host : Behaviour {};

class CoroutineUtilityTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* o = GameObject::Create("Animated");
    host = o->AddComponent<Host>();
    animator = o->AddComponent<Animator>();
    auto controller = std::make_shared<RuntimeAnimatorController>();
    // Clip lengths a whole number of frames long at 30 frames per second.
    controller->animationClips = {{"Idle", 1.f}, {"Open", 0.2f}, {"Open", 5.f}, {"Close", 0.1f}};
    // The controller holds two clips named "Open", of 0.2 s and 5 s, so a lookup that took the
    // last match would be noticed.
    animator->SetRuntimeAnimatorController(controller);
  }
  Host* host = nullptr;
  Animator* animator = nullptr;
};

// A name that is not found, differs in case or has no controller behind it gives -1, which cannot
// be mistaken for a length.
TEST_F(CoroutineUtilityTest, ClipDurationsAreLookedUpByExactName) {
  EXPECT_FLOAT_EQ(AnimationExtensions::GetAnimatorClipDuration(animator, "Open"), 0.2f);  // the first match
  EXPECT_FLOAT_EQ(AnimationExtensions::GetAnimatorClipDuration(animator, "Close"), 0.1f);
  EXPECT_EQ(AnimationExtensions::GetAnimatorClipDuration(animator, "open"), -1);
  EXPECT_EQ(AnimationExtensions::GetAnimatorClipDuration(animator, "Missing"), -1);
  animator->SetRuntimeAnimatorController(nullptr);
  EXPECT_EQ(AnimationExtensions::GetAnimatorClipDuration(animator, "Open"), -1);
}

TEST_F(CoroutineUtilityTest, WaitingForAnAnimationEndsAfterTheStatePlayedOnce) {
  // Puts the animator into another state first, so the wait has to see the change to "Open" and
  // cannot end on what was playing before.
  animator->Play("Idle");
  Step();
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  Coroutine wait = host->StartCoroutine(CoroutineUtility::StartAndWaitForEndOfAnimation(animator, "Open"));
  ASSERT_TRUE(wait.IsRunning());
  // The state becomes current at the next update, then plays 0.2 s: six frames.
  int frames = StepUntil([&] { return !wait.IsRunning(); }, 60);
  // One step to enter the state and 0.2 x 30 = 6 to play it. The 5 s clip would need 150 frames
  // and run into the limit of 60.
  EXPECT_EQ(frames, 7);
  auto state = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("Open"));
  // A normalized time of 1 is one full pass through the clip.
  EXPECT_GE(state.normalizedTime, 1.f);
}

TEST_F(CoroutineUtilityTest, WaitingEndsWhenTheAnimatorGoes) {
  Coroutine wait = host->StartCoroutine(CoroutineUtility::StartAndWaitForEndOfAnimation(animator, "Idle"));
  // "Idle" lasts 30 frames, so after two steps the wait is in the middle of it and cannot end by
  // itself.
  Step(2);
  ASSERT_TRUE(wait.IsRunning());
  // Only the animator goes; the host stays alive. The routine therefore ends because it notices
  // the loss, not because its host was destroyed.
  engine::Object::Destroy(animator);
  Step(2);
  EXPECT_FALSE(wait.IsRunning());
}

TEST_F(CoroutineUtilityTest, SafeStopToleratesNoneAndClearsTheCallersHandle) {
  // This routine never returns, so it stops running only when something stops it.
  auto forever = []() -> Routine {
    while (true) co_await engine::NextFrame();
  };
  Coroutine a = host->StartCoroutine(forever());
  // Passed by value, the caller keeps its handle, which now reports a stopped routine. The pointer
  // form below also empties the handle.
  CoroutineUtility::SafeStopCoroutine(host, a);
  EXPECT_FALSE(a.IsRunning());

  Coroutine b = host->StartCoroutine(forever());
  CoroutineUtility::SafeStopCoroutine(host, &b);
  EXPECT_FALSE(b.IsRunning());
  EXPECT_EQ(b.state(), nullptr);

  Coroutine none;
  CoroutineUtility::SafeStopCoroutine(host, none);
  CoroutineUtility::SafeStopCoroutine(host, &none);
  CoroutineUtility::SafeStopCoroutine(nullptr, none);
  // One more frame shows that the stopped routines leave nothing behind that upsets the next
  // update.
  Step();
}

}  // namespace
