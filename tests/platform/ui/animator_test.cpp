/*
 * Checks the Animator by building small controllers, stepping frames and comparing the state name,
 * the clip time and the events heard. AnimatorTest makes the animator and reads its state.
 * AnimationEventTest adds Heard components that write into one string with a bar per frame, so a
 * comparison covers both the order of the events and the frame each one fell in. Parameters and
 * Play requests are set first and show in the state only after a later step.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/ui/animator.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::GameObject;
using engine::ui::AnimationEvent;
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
  // Reads layer 0. Before a state is entered the name is empty, which the Play test relies on.
  static std::string State(const Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(AnimatorTest, AToggleWalksThroughItsTransitionStates) {
  // 0.1 s transitions at 30 frames per second take 3 updates each.
  Animator* a = Make(RuntimeAnimatorController::MakeToggle("Open", "IdleClose", "IdleOpen", 0.1f));
  EXPECT_EQ(State(a), "IdleClose");
  a->SetBool("Open", true);
  Step();
  EXPECT_EQ(State(a), "IdleOpenTransition");
  // The step above only entered the transition state at time 0; three more use up its 0.1 s, so
  // the count is 3 and not 4.
  EXPECT_EQ(StepUntil([&] { return State(a) == "IdleOpen"; }), 3);

  a->SetBool(Animator::StringToHash("Open"), false);
  // The first step enters IdleCloseTransition at time 0, the second moves it 1/30 s into its 0.1
  // s, hence the one third below.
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
  // An exit time is a share of the clip's length: 0.5 of Jump's 0.2 s is 0.1 s, or 3 updates. Land
  // has length 0, so its exit at 1 is reached in a single update.
  c->AddTransition("Jump", "Land", {}, true, 0.5f);
  c->AddTransition("Land", "Idle", {}, true, 1.f);
  Animator* a = Make(c);
  a->SetTrigger("Go");
  Step();
  EXPECT_EQ(State(a), "Jump");
  // Taking the transition resets the trigger. If it stayed set, Idle would jump again as soon as
  // it was reached.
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
  // The step that entered Roar left its time at 0, so these 15 steps of 1/30 s add exactly the
  // clip's 0.5 s.
  Step(15);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f, 1e-4);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.5f);
}

TEST_F(AnimatorTest, ReEnablingStartsAgainInTheDefaultStateKeepingParameters) {
  Animator* a = Make(RuntimeAnimatorController::MakeToggle("On", "IdleOff", "IdleOn", 0.f));
  a->SetBool("On", true);
  // A transition state of length 0 still takes an update of its own: one step enters it, the next
  // arrives at IdleOn.
  Step(2);
  EXPECT_EQ(State(a), "IdleOn");
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  // No step lies in between, so the return to the default state happens while the object is
  // switched back on.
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

// Writes down the events it hears in one shared log; `|` marks the end of a frame.
class Heard : public engine::Behaviour, public engine::ui::AnimationEventReceiver {
 public:
  // Not owned. It has to point at a string before an event arrives, since OnAnimationEvent writes
  // through it; Listen sees to that.
  std::string* log = nullptr;
  std::string prefix;
  bool OnAnimationEvent(const AnimationEvent& e) override {
    // Stands for a receiver that lacks the function: it answers false and writes nothing.
    if (e.functionName == "Unknown") return false;
    *log += prefix + e.functionName + (e.stringParameter.empty() ? "" : "(" + e.stringParameter + ")") + " ";
    return true;
  }
};

class AnimationEventTest : public AnimatorTest {
 protected:
  Heard* Listen(Animator* a, const std::string& prefix = "") {
    auto* h = a->gameObject()->AddComponent<Heard>();
    h->log = &log;
    h->prefix = prefix;
    return h;
  }
  // Steps the frames given and gives what was heard.
  std::string Frames(const std::vector<float>& dts) {
    for (float dt : dts) {
      Step(1, dt);
      log += "|";
    }
    // Gives everything since the last clear, not just these frames, so a test that calls Frames
    // twice clears the log in between.
    return log;
  }
  std::string log;
};

// A frame covers the clip time from its start up to, but not including, its end: with 0.25 s
// frames an event at 0.5 fires in the third frame, not the second. The end of a clip that does not
// loop is the exception and fires in the frame that reaches it, so c at 1 comes in the fourth. In
// a loop the end is also the start of the next pass, so there it fires one frame later.
TEST_F(AnimationEventTest, EventsFireOnceAsTheClipTimePassesThem) {
  struct Case {
    const char* what;
    float length;
    bool loop;
    float speed;
    std::vector<float> eventTimes;  // events named a, b, c... in this order
    std::vector<float> frames;
    const char* heard;
  } cases[] = {
      {"start, middle and end of a clip", 1, false, 1, {0, 0.5f, 1}, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, "a ||b |c ||"},
      {"a long frame fires its events in time order", 1, false, 1, {0.6f, 0.2f, 0.4f}, {2}, "b c a |"},
      {"past its end a clip fires nothing more", 1, false, 1, {0.9f}, {0.5f, 1, 1}, "|a ||"},
      {"a loop fires every pass, several in a long frame", 1, true, 1, {0.1f, 0.9f}, {0.5f, 2, 0.5f},
       "a |b a b a |b |"},
      {"an event at a loop's end fires once per pass", 1, true, 1, {1}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, "||a ||a |"},
      {"speed scales the clip time", 2, false, 2, {1}, {0.25f, 0.25f, 0.25f}, "||a |"},
      {"at speed 0 time stands still", 1, true, 0, {0, 0.5f}, {1, 1}, "||"},
      {"a clip of length 0 fires its events once", 0, true, 1, {0, 0}, {0.1f, 0.1f, 0.1f}, "a b |||"},
      {"times past the clip fire at its end", 1, false, 1, {5}, {0.5f, 0.5f}, "|a |"},
  };
  for (const auto& c : cases) {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->AddState("Clip", c.length, c.loop);
    controller->states[0].speed = c.speed;
    // AddState has also made the clip at index 0. Letters follow the table's order, not the time,
    // so a wrong firing order shows.
    for (size_t i = 0; i < c.eventTimes.size(); ++i)
      controller->animationClips[0].events.push_back({std::string(1, static_cast<char>('a' + i)), c.eventTimes[i]});
    Animator* a = Make(controller);
    Listen(a);
    log.clear();
    EXPECT_EQ(Frames(c.frames), c.heard) << c.what;
    // A surviving animator would keep stepping and write into the next case's log.
    GameObject::DestroyImmediate(a->gameObject());
  }
}

TEST_F(AnimationEventTest, AStatesSpeedParameterPacesItsClipAndItsEvents) {
  auto controller = std::make_shared<RuntimeAnimatorController>();
  controller->AddParameter("Pace", AnimatorControllerParameterType::Float, 1);
  controller->AddState("Run", 1);
  controller->states[0].speedParameter = "Pace";
  controller->animationClips[0].events = {{"Half", 0.5f}, {"End", 1}};
  Animator* a = Make(controller);
  Listen(a);
  // Pace 2 turns each 0.2 s frame into 0.4 s of clip time: 0.4, 0.8, 1.2. The last value also
  // shows that normalizedTime runs on past 1.
  a->SetFloat("Pace", 2);
  EXPECT_EQ(Frames({0.2f, 0.2f, 0.2f}), "|Half |End |");
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.2f, 1e-5);
}

TEST_F(AnimationEventTest, EveryReceiverOnTheObjectHearsTheEventWithItsParameter) {
  auto controller = std::make_shared<RuntimeAnimatorController>();
  controller->AddState("Roar", 1);
  controller->animationClips[0].events = {{"Unknown", 0}, {"PlaySound", 0.1f, "Play_Roar_short"}};
  Animator* a = Make(controller);
  Listen(a, "1.");
  Listen(a, "2.");
  auto* child = GameObject::Create("Child");
  child->transform()->SetParent(a->gameObject()->transform());
  child->AddComponent<Heard>()->log = &log;  // only the animator's own object hears
  // One 0.5 s frame passes both events. The refused Unknown leaves no trace and does not keep
  // PlaySound from firing.
  EXPECT_EQ(Frames({0.5f}), "1.PlaySound(Play_Roar_short) 2.PlaySound(Play_Roar_short) |");
}

TEST_F(AnimationEventTest, AStateChangeEndsTheClipsEventsAndTheNewStateFiresItsOwn) {
  auto controller = std::make_shared<RuntimeAnimatorController>();
  controller->AddState("Slide", 1).AddState("Run", 1, true).AddState("Hit", 1);
  controller->animationClips[0].events = {{"SlideHalf", 0.5f}, {"SlideEnd", 1}};
  controller->animationClips[1].events = {{"Step", 0}};
  controller->animationClips[2].events = {{"HitStart", 0}, {"HitEnd", 1}};
  // The second 0.6 s frame overshoots Slide's end by 0.2 s. That rest is dropped, so Run begins at
  // 0 and its Step fires in the third frame.
  controller->AddTransition("Slide", "Run", {}, true, 1);
  Animator* a = Make(controller);
  Listen(a);
  // The end event fires in the update whose exit leaves the state; the next state starts
  // from its own start.
  EXPECT_EQ(Frames({0.6f, 0.6f, 0.5f, 0.5f}), "SlideHalf |SlideEnd |Step ||");
  // Play leaves mid-clip: what the clip did not reach never fires.
  log.clear();
  // Run stands at 1.0 here, where its next pass would fire Step, but the switch comes first. The
  // first frame only enters Hit at 0, so HitStart waits for the second.
  a->Play("Hit");
  EXPECT_EQ(Frames({0.1f, 0.5f}), "|HitStart |");
  log.clear();
  // Starting at 0.5 lands exactly on SlideHalf, which still counts as ahead and fires once a frame
  // moves the clip on.
  a->Play("Slide", -1, 0.5f);
  EXPECT_EQ(Frames({0.1f, 0.1f}), "|SlideHalf |");
}

}  // namespace
}  // namespace kuvo::testing
