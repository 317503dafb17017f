// The tool missions on the body: cleaning, disinfecting, shards, and a wrong tool.
#include <gtest/gtest.h>

#include "tests/games/nurturing/nurturing_fixture.h"

namespace kuvo::testing {
namespace {

// Plays the tool missions with simulated fingers on the body, from choosing an option to the
// completed mission. StartTool forces one kind, starts a mission that has objects and selects a
// tool; each test then touches the objects through the close-up camera. Objects and missions can
// be destroyed by a touch, so the tests hold engine::Ref handles where something may vanish and
// ask for the object list again after each touch.
class ToolMissionsTest : public NurturingTest {
 protected:
  // Every open mission made of the tool mission at `index`; the first one started with the
  // tool named `tool` selected and its objects scattered.
  template <typename TMission>
  TMission* StartTool(int index, const std::string& tool) {
    if (!Play(Dino("Orv_M101"), Badge::Easy)) return nullptr;
    Missions()->ForceMission(index, true);
    Step(2);
    // One attempt may not be enough: a marker can be out of reach, or a mission may find no place
    // for its objects. The next open mission of the same kind is tried then.
    for (auto* open : Missions()->_openMissions()) {
      auto* mission = dynamic_cast<TMission*>(open);
      if (!mission || !StartMission(mission)) continue;
      // The tool does not have to suit the mission; the wrong-tool test starts a cleaning with
      // "Disinfect" selected.
      Select(Option(tool));
      Step(2);
      if (!mission->_Objects().empty()) return mission;
    }
    ADD_FAILURE() << "no " << tool << " mission could be started with objects";
    return nullptr;
  }
};

TEST_F(ToolMissionsTest, EveryDirtObjectTouchedCompletesTheCleaningAndGivesTheBonus) {
  auto* mission = StartTool<nurturing::MissionClean>(0, "Clean");
  ASSERT_NE(mission, nullptr);
  // Reads as null once the mission is destroyed, where the raw pointer would dangle. The loop
  // below depends on it after the last object.
  engine::Ref<nurturing::MissionClean> ref(mission);
  // Two or three asked for; fewer are placed where little of the body is in view.
  int count = mission->_ObjectsCount();
  EXPECT_GE(count, 1);
  EXPECT_LE(count, 3);
  EXPECT_EQ(static_cast<size_t>(count), mission->_Objects().size());
  // Dirt stays in front of the camera; its bubbles stand where it met the body.
  auto onBody = [&](size_t i) {
    return static_cast<nurturing::ToClean*>(mission->_Objects()[i].get())->_bubbles->transform()->position();
  };
  for (size_t i = 0; i < mission->_Objects().size(); ++i)
    for (size_t j = i + 1; j < mission->_Objects().size(); ++j)
      EXPECT_GE(engine::Vector3::Distance(onBody(i), onBody(j)), mission->_minDistance - 1e-4f);
  float time = Timer()->_timeLeft();
  while (ref && !ref->_Objects().empty()) {
    size_t left = ref->_Objects().size();
    TouchAt(ref->_Objects().front()->transform()->position());
    // One touch may clear more than one object, but it must clear at least one, or the loop would
    // not end. A mission that is already gone counts as 0 left.
    ASSERT_LT(ref ? ref->_Objects().size() : 0, left);
  }
  ASSERT_TRUE(StepSettled());
  ASSERT_GT(StepUntil([] { return !Game()->_paused; }, 200), 0);
  EXPECT_EQ(Missions()->_completedCount(), 1);
  EXPECT_FALSE(ref) << "a completed mission is gone";
  // The bonus adds 5 s and a touch costs three frames, so at most three objects take about 0.3 s
  // and the result stays above time + 4.
  EXPECT_GT(Timer()->_timeLeft(), time + 4.f) << "the 5 s bonus";
}

TEST_F(ToolMissionsTest, AWoundHealsAfterNineTenthsOfItsDurationOfContactOverSeparateTouches) {
  auto* mission = StartTool<nurturing::Disinfect>(1, "Disinfect");
  ASSERT_NE(mission, nullptr);
  engine::Vector3 at = mission->_Objects().front()->transform()->position();
  // Asks the ray which wound lies under the finger, since another one may cover the first object's
  // centre.
  auto* wound = HitAt<nurturing::WoundToDisinfect>(at, mission->_mask);
  ASSERT_NE(wound, nullptr);
  engine::Ref<nurturing::WoundToDisinfect> ref(wound);
  // Contact frames needed at 30 a second; a duration of 2 s would give about 54. Each of the two
  // long touches holds for half of them less two, because Touch adds its own down and up frames.
  // Together they stay just short, and the last short touch passes the mark.
  const int frames = static_cast<int>(wound->_duration * 0.9f * 30.f);
  TouchAt(at, frames / 2 - 2);
  EXPECT_FALSE(ref->_isCompleted());
  float progress = ref->_Progress();
  EXPECT_GT(progress, 0.3f);
  Step(20);
  EXPECT_EQ(ref->_Progress(), progress) << "lifting the finger keeps the progress";
  TouchAt(at, frames / 2 - 2);
  EXPECT_FALSE(ref->_isCompleted());
  TouchAt(at, 6);
  EXPECT_TRUE(ref->_isCompleted());
  // Progress stops near 0.9 and not at 1, because the wound counts as healed there.
  EXPECT_NEAR(ref->_Progress(), 0.9f, 0.05f);
  EXPECT_FALSE(ref->_projector->enabled());
}

TEST_F(ToolMissionsTest, AWrongToolCostsThePenaltyOnceAndLocksTheOption) {
  auto* mission = StartTool<nurturing::MissionClean>(0, "Disinfect");
  ASSERT_NE(mission, nullptr);
  float time = Timer()->_timeLeft();
  nurturing::GameButton* wrong = Option("Disinfect");
  // The finger stays down for several frames, yet 5 s are lost once; a penalty per frame would
  // fall far outside the tolerance.
  TouchAt(mission->_Objects().front()->transform()->position(), 3);
  EXPECT_NEAR(Timer()->_timeLeft(), time - 5.f, 0.5f);
  EXPECT_TRUE(wrong->_isLocked());
  EXPECT_EQ(UI::GetWindow<nurturing::NurturingGameWindowBase>()->SelectedButton(), nullptr);
  Select(wrong);
  EXPECT_FALSE(wrong->_clicked()) << "a locked option never reacts again";
  TouchAt(mission->_Objects().front()->transform()->position(), 3);
  EXPECT_NEAR(Timer()->_timeLeft(), time - 5.f, 0.5f) << "no option selected: no second penalty";
  // The wrong tool removed nothing, so each placed object is still there.
  EXPECT_EQ(mission->_Objects().size(), static_cast<size_t>(mission->_ObjectsCount()));
}

TEST_F(ToolMissionsTest, AShardComesOutWithASwipeAndTheLastOneCompletesAfterTheDelay) {
  auto* mission = StartTool<nurturing::ShardController>(2, "Shard");
  ASSERT_NE(mission, nullptr);
  engine::Ref<nurturing::ShardController> ref(mission);
  int shards = static_cast<int>(mission->_Objects().size());
  for (int i = 0; i < shards; ++i) {
    // A swipe that ends on a neighbour selects it, and only that one can come out next.
    nurturing::MissionObject* next = ref->_selectedShard();
    if (!next) next = ref->_Objects().front().get();
    // Checks that the shard can be hit at its centre, so a failing swipe is not caused by
    // something in front of it.
    ASSERT_NE(HitAt<nurturing::RemoveShard>(next->transform()->position(), ref->_mask), nullptr);
    engine::Vector2 p = ScreenOf(next->transform()->position());
    float w = static_cast<float>(engine::device::Screen::width());
    // Six frames of movement to the right, 14 % of the screen width in all. Scaling by the width
    // keeps the swipe alike at other resolutions.
    Touch(p, 6, {p.x + 0.14f * w, p.y});
    ASSERT_EQ(static_cast<int>(ref->_Objects().size()), shards - i - 1);
  }
  EXPECT_EQ(UI::GetWindow(WindowLayers::Middleground), nullptr) << "the tool window closes at once";
  // 1.5 s are 45 frames. 38 is still too early, even with the frames Touch ran after the shard
  // came out, and 48 is past it.
  Step(38);
  EXPECT_EQ(Missions()->_completedCount(), 0);
  Step(10);
  EXPECT_EQ(Missions()->_completedCount(), 1) << "1.5 s after the last shard";
}

TEST_F(ToolMissionsTest, ChoosingAnotherToolDeselectsTheSelectedShard) {
  auto* mission = StartTool<nurturing::ShardController>(2, "Shard");
  ASSERT_NE(mission, nullptr);
  engine::Vector3 at = mission->_Objects().front()->transform()->position();
  // Set by hand because Touch would also lift the finger; here it must still be down when the
  // selection is read.
  engine::Input::SetTouches({{0, ScreenOf(at), {0, 0}, engine::TouchPhase::Began}});
  Step(2);
  ASSERT_NE(mission->_selectedShard(), nullptr);
  engine::Input::SetTouches({});
  Step();
  Select(Option("Clean"));
  EXPECT_EQ(mission->_selectedShard(), nullptr);
}

}  // namespace
}  // namespace kuvo::testing
