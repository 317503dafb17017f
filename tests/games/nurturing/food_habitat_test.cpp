// The food mission on the head and the final habitat mission whose right habitat wins.
#include <gtest/gtest.h>

#include "tests/games/nurturing/nurturing_fixture.h"

namespace kuvo::testing {
namespace {

// Plays the food mission and the closing habitat mission by touch, checking what right and wrong
// answers do to the options, the countdown and the run. The first two tests go through StartFood,
// which returns null when the run or the mission does not start, so they assert on its result
// before using it. The habitat test forces its mission and starts it itself.
class FoodHabitatTest : public NurturingTest {
 protected:
  nurturing::MissionBase* StartFood(const std::string& dino) {
    if (!Play(Dino(dino), Badge::Easy)) return nullptr;
    Missions()->ForceMission(0, false);
    Step(2);
    // The food missions all stand on the head: the tap starts whichever marker it meets first.
    auto* front = Missions()->_openMissions().front();
    Face(front);
    Touch(ScreenOf(front->transform()->position()));
    if (StepUntil([] {
          auto* m = Missions()->_currentMission();
          return m && m->_isActive() && !Game()->_paused && Settled();
        }, 200) < 0)
      return nullptr;
    // The touch may have started another marker than front, so the running mission is read back
    // from the manager.
    return Missions()->_currentMission();
  }
  static std::string DietOf(nurturing::GameButton* b) {
    // The cast gives null for a null button or another kind of button; both then yield an empty
    // name instead of a crash.
    auto* food = dynamic_cast<nurturing::FoodButton*>(b);
    return food && food->_diet.get() ? food->_diet->name() : "";
  }
};

TEST_F(FoodHabitatTest, TheRightFoodOnTheHeadCompletesTheMissionAndAWrongOneIsLocked) {
  auto* mission = StartFood("Orv_M101");  // a carnivore
  ASSERT_NE(mission, nullptr);
  // Follows the mission's lifetime: it reads false once the completed mission is gone, after which
  // the raw pointer must not be used.
  engine::Ref<nurturing::MissionBase> ref(mission);
  auto* window = UI::GetWindow<nurturing::FoodWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->_Options().size(), 3u);
  std::set<std::string> pictures;
  nurturing::GameButton* right = nullptr;
  nurturing::GameButton* wrong = nullptr;
  for (const auto& o : window->_Options()) {
    pictures.insert(static_cast<nurturing::FoodButton*>(o.get())->_icon->sprite());
    (DietOf(o.get()) == "Diet_Carnivore" ? right : wrong) = o.get();
  }
  EXPECT_EQ(pictures.size(), 3u) << "no picture twice";
  ASSERT_NE(right, nullptr);
  ASSERT_NE(wrong, nullptr);
  EXPECT_EQ(window->GetGoodButton(mission), right);
  // The mission stands _offset along its forward direction from the point to touch, so the test
  // steps back by that much.
  engine::Vector3 head = mission->transform()->position() - mission->transform()->forward() * mission->_offset;
  float time = Timer()->_timeLeft();
  Select(wrong);
  TouchAt(head);
  EXPECT_TRUE(wrong->_isLocked());
  // A wrong answer costs 5 s; the half second of slack covers frames that pass during the touch.
  // From 60 s, a value between 54.5 and 55.5 passes.
  EXPECT_NEAR(Timer()->_timeLeft(), time - 5.f, 0.5f);
  Select(right);
  TouchAt(head);
  ASSERT_TRUE(StepSettled());
  EXPECT_EQ(Missions()->_completedCount(), 1);
  EXPECT_FALSE(ref);
}

TEST_F(FoodHabitatTest, AnUnderWaterHerbivoreEatsFishWithItsOwnDietAndTheTemplateKeepsItsDiet) {
  auto* dino = Dino("Orv_M102");  // a herbivore
  auto land = dino->_habitat2;
  dino->_habitat2 = ca::zepho::AssetLink<ca::zepho::Habitat>("catalogue/habitats/Habitat_Water");
  // The second run would catch a first one that had written the dinosaur's diet into the template
  // instead of its own option.
  for (int run = 0; run < 2; ++run) {
    auto* mission = StartFood("Orv_M102");
    ASSERT_NE(mission, nullptr);
    auto* window = UI::GetWindow<nurturing::FoodWindow>();
    nurturing::GameButton* fish = nullptr;
    for (const auto& o : window->_Options())
      if (o->gameObject()->name().find("Fish") == 0) fish = o.get();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(DietOf(fish), "Diet_Herbivore");
    EXPECT_EQ(window->_piscivore._diet->name(), "Diet_Omnivore");
    // Plants drawn among the wrong options fit the diet too.
    for (const auto& o : window->_Options())
      if (o->gameObject()->name().find("Plants") == 0) {
        EXPECT_EQ(DietOf(o.get()), "Diet_Herbivore");
      }
  }
  dino->_habitat2 = land;
}

TEST_F(FoodHabitatTest, TheRightHabitatOpensTheDoorsAndWinsFourSecondsLater) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::None));
  Missions()->ForceMissionHabitat();
  ASSERT_TRUE(StepSettled());
  nurturing::MissionBase* habitat = nullptr;
  for (auto* m : Missions()->_openMissions())
    if (m->gameObject()->activeInHierarchy()) habitat = m;
  ASSERT_NE(dynamic_cast<nurturing::MissionHabitat*>(habitat), nullptr);
  float time = Timer()->_timeLeft();
  ASSERT_TRUE(StartMission(habitat));
  Select(Option("Paddock_Canyon"));  // not the dinosaur's paddock
  engine::Vector3 point = habitat->transform()->position() - habitat->transform()->forward() * habitat->_offset;
  TouchAt(point);
  EXPECT_TRUE(Option("Paddock_Canyon")->_isLocked());
  // Read again after the wrong answer, so that a penalty cannot disturb the exact comparison 30
  // frames later.
  time = Timer()->_timeLeft();
  Step(30);
  EXPECT_EQ(Timer()->_timeLeft(), time) << "the countdown stopped with the last regular mission";
  Select(Option("Paddock_Forest"));
  TouchAt(point);
  EXPECT_TRUE(Game()->_paused);
  auto* doors = engine::GameObject::FindObjectOfType<nurturing::DoorOpener>(true);
  ASSERT_NE(doors, nullptr);
  EXPECT_TRUE(doors->_outside->activeSelf());
  EXPECT_EQ(doors->_habitatCam->noise()->amplitudeGain, 2.f);
  // At 30 frames per second 105 frames are 3.5 s, too early for the win; the 20 further frames
  // reach about 4.2 s, past the 4 s mark.
  Step(105);
  EXPECT_EQ(UI::GetWindow<ca::zepho::EndPopup>(), nullptr);
  EXPECT_EQ(doors->_habitatCam->noise()->amplitudeGain, 0.f) << "the shake ends 0.25 s after the right door";
  // The door slides 13 units from x = 2 and ends at -11.
  EXPECT_NEAR(doors->_rightDoorTransform->localPosition().x, 2.f - 13.f, 1e-4f);
  Step(20);
  ASSERT_TRUE(StepSettled());
  EXPECT_NE(UI::GetWindow<ca::zepho::EndPopup>(), nullptr);
  EXPECT_EQ(ca::zepho::DinosaurDatabase::GetNurturingBadge(Dino("Orv_M101")), Badge::Easy);
}

}  // namespace
}  // namespace kuvo::testing
