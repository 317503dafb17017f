// The missions of a run: the kinds per badge and their order, at most three open, the final
// habitat mission, cancelling, and taps that start nothing.
#include <gtest/gtest.h>

#include <set>
#include <typeindex>

#include "tests/games/nurturing/nurturing_fixture.h"

namespace kuvo::testing {
namespace {

// Plays care runs in the loaded care room and follows the missions from the first open ones to the
// habitat mission. Play starts a run, CompleteOne takes one reachable mission from tap to
// completion, and OpenKinds logs what has appeared between completions. Missions open and close
// over several frames and pause the game meanwhile, so the tests wait for settled windows and a
// running game before they tap again or read the counts.
class NurturingMissionsTest : public NurturingTest {
 protected:
  // Starts the first open mission that a tap reaches and completes it as the testers' panel does.
  bool CompleteOne() {
    // Each path that completes a mission returns, so the loop does not go on over a list that the
    // completion may have changed.
    for (auto* mission : Missions()->_openMissions()) {
      if (!mission->gameObject()->activeInHierarchy()) continue;
      // StartMission returns false both for a tap that missed and for a mission that completed
      // itself. The count from before the tap tells the two apart.
      int before = Missions()->_completedCount();
      if (!StartMission(mission)) {
        // A tool mission that finds no place for its objects completes itself.
        if (Missions()->_completedCount() > before) return StepUntil([] { return !Game()->_paused && Settled(); }, 200) > 0;
        continue;
      }
      Missions()->Complete();
      return StepSettled() && StepUntil([] { return !Game()->_paused; }, 200) > 0;
    }
    return false;
  }
  // `seen` holds addresses, so a mission that stays open over several calls enters `created` once.
  // Call it after each completion, or the order in `created` no longer follows the order of
  // appearance.
  static std::set<std::type_index> OpenKinds(std::set<const void*>& seen, std::vector<std::type_index>& created) {
    std::set<std::type_index> kinds;
    for (auto* mission : Missions()->_openMissions()) {
      kinds.insert(typeid(*mission));
      if (seen.insert(mission).second) created.push_back(typeid(*mission));
    }
    return kinds;
  }
};

TEST_F(NurturingMissionsTest, EachKindComesOnceBeforeAnyTwiceAndAtBadgeNoneNoShards) {
  for (Badge badge : {Badge::None, Badge::Easy}) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(static_cast<int>(badge) * 100 + static_cast<int>(seed));
      // Seeded before Play, so the kinds and places drawn while the run starts are repeatable for
      // each seed.
      engine::Random::InitState(seed);
      ASSERT_TRUE(Play(Dino("Orv_M101"), badge));
      std::set<const void*> seen;
      std::vector<std::type_index> created;
      int total = Missions()->_totalToDo();
      EXPECT_EQ(total, badge == Badge::None ? 3 : 4);
      // Records the missions that are open from the start; without this call their kinds would be
      // missing from the head of `created`.
      OpenKinds(seen, created);
      while (Missions()->_completedCount() < total) {
        ASSERT_TRUE(CompleteOne());
        EXPECT_LE(Missions()->_openMissions().size(), 3u);
        OpenKinds(seen, created);
      }
      for (const auto& kind : created) EXPECT_FALSE(badge == Badge::None && kind == typeid(nurturing::ShardController));
      // The min keeps the end iterator inside `created` when too few missions appeared; the size
      // check below then fails instead of the range running past the end.
      std::set<std::type_index> first(created.begin(), created.begin() + std::min<size_t>(created.size(), badge == Badge::None ? 3 : 4));
      EXPECT_EQ(first.size(), badge == Badge::None ? 3u : 4u) << "one of each kind first";
      // After the last regular mission only the habitat mission is shown.
      int shown = 0;
      // Hidden missions may still be in the open list, so activity in the hierarchy is what counts
      // as shown.
      for (auto* mission : Missions()->_openMissions())
        if (mission->gameObject()->activeInHierarchy()) {
          ++shown;
          EXPECT_NE(dynamic_cast<nurturing::MissionHabitat*>(mission), nullptr);
        }
      EXPECT_EQ(shown, 1);
      EXPECT_TRUE(Timer()->_isGameOver()) << "the countdown stopped for good";
      EXPECT_TRUE(Missions()->IsHabitatMission());
    }
  }
}

TEST_F(NurturingMissionsTest, ACancelledMissionShowsItsMarkerAgainInTheSamePlace) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  nurturing::MissionBase* mission = Missions()->_openMissions().front();
  // A copy taken before the start, to compare with the place after cancelling.
  engine::Vector3 at = mission->transform()->position();
  ASSERT_TRUE(StartMission(mission));
  EXPECT_TRUE(Missions()->_isInMission());
  ASSERT_NE(UI::GetWindow(WindowLayers::Middleground), nullptr);
  UI::GetWindow(WindowLayers::Middleground)->BackButton();
  ASSERT_TRUE(StepSettled());
  ASSERT_GT(StepUntil([] { return !Game()->_paused && !Missions()->_isInMission(); }), 0);
  Step(60);
  EXPECT_EQ(UI::GetWindow(WindowLayers::Middleground), nullptr);
  EXPECT_EQ(Missions()->_openMissions().size(), 3u);
  EXPECT_EQ(mission->transform()->position(), at);
  EXPECT_TRUE(mission->GetComponentInChildren<nurturing::MissionIndicator>(true)->gameObject()->activeSelf());
  EXPECT_EQ(Missions()->_completedCount(), 0);
}

TEST_F(NurturingMissionsTest, TapsWhilePausedOrDuringAMissionStartNothing) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  // `auto` copies the list, so indices 0 and 1 keep naming the same missions whatever the
  // controller does with its own.
  auto missions = Missions()->_openMissions();
  Game()->SetPause(true);
  // The camera faces the marker before the touch, so the pause is what stops the tap and not a
  // marker out of view.
  Face(missions[0]);
  Touch(ScreenOf(missions[0]->transform()->position()));
  Step(10);
  EXPECT_FALSE(Missions()->_isInMission());
  Game()->SetPause(false);
  ASSERT_TRUE(StartMission(missions[0]));
  Touch(ScreenOf(missions[1]->transform()->position()));
  Step(10);
  EXPECT_FALSE(missions[1]->_isActive());
  EXPECT_EQ(Missions()->_currentMission(), missions[0]);
}

TEST_F(NurturingMissionsTest, TheTestersPanelCompletingWithNoMissionRunningDoesNothing) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  Missions()->Complete();
  EXPECT_EQ(Missions()->_completedCount(), 0);
  // Forcing the habitat mission raises the count from 0 straight to the total and ends the
  // countdown, as finishing the regular missions would.
  Missions()->ForceMissionHabitat();
  ASSERT_TRUE(StepSettled());
  EXPECT_EQ(Missions()->_completedCount(), Missions()->_totalToDo());
  EXPECT_TRUE(Timer()->_isGameOver());
}

}  // namespace
}  // namespace kuvo::testing
