// The Orvinet game's scene as the app registers it: the world is generated, the run waits for
// the start button, pauses follow the player's and the keeper's rules, a loss opens the end
// popup, a win stores the trophy and opens it after the tap timing, a replay after a win can
// be won again, and a world
// that is not generated in time leads back to the set-up window with its workers gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/analytics/analytics.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "framework/mobile/screen_info.h"
#include "framework/ui/ui.h"
#include "games/orvinet/collectible_generator.h"
#include "games/orvinet/dinosaur_generator.h"
#include "games/orvinet/end_sequence.h"
#include "games/orvinet/energy_controller.h"
#include "games/orvinet/orvinet_addresses.h"
#include "games/orvinet/orvinet_layout.h"
#include "games/orvinet/orvinet_scene_content.h"
#include "games/orvinet/orvinet_windows.h"
#include "games/orvinet/path_generator.h"
#include "games/orvinet/threaded_data_requester.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/world_generator.h"
#include "platform/device/screen.h"
#include "platform/engine/input.h"
#include "platform/ui/camera.h"
#include "platform/ui/rect_transform.h"
#include "scan/scan_animation_orvinet.h"
#include "scan/scan_animation_orvinet_particles.h"
#include "scan/scan_game.h"
#include "tests/games/orvinet/tap_timing.h"
#include "tests/screens/collection/collection_fixture.h"
#include "tests/support/game_events.h"

namespace kuvo::testing {
namespace {

namespace orvinet = ca::zepho::orvinet;
using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;
using ca::zepho::DinosaurOrvinet;
using ca::zepho::DinoSelection;
using ca::zepho::EndWindow;
using ca::zepho::OrvinetStart;
using ca::zepho::SetupOrvinet;
using Trophy = ca::zepho::UnlockedOrvinetDino::Trophy;

// Each driver helper builds on the one before it: Load brings up the scene, LoadToStart waits for
// the start window, Play presses the button, DriveToTheEnd wins, and TapInTheZone passes the
// capture. An ASSERT inside a helper returns from that helper only, not from the test, so after a
// failed Load the callers still go on and may report further failures; the first one is the one to
// read.
class OrvinetFlowTest : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    UseSampleContent();
    orvinet::OrvinetSceneContent::Register();
    // The string is static and outlives a test, so a value left by an earlier replay would turn up
    // as the status of this test's first game_start.
    ca::zepho::Analytics::_gameStr.clear();  // a fresh app: no game played yet
  }
  // The ingest server goes last, so it is still there while the base fixture takes the app down.
  // Resetting it here also ends it before the events vector, which as the later member would
  // otherwise be destroyed first.
  void TearDown() override {
    CollectionTest::TearDown();
    _ingest.reset();
  }
  // Records the game's analytics events as "<event> <status> <trophy>".
  void RecordEvents() { _ingest = RecordGameEvents(events, "trophy"); }
  std::unique_ptr<IngestServer> _ingest;
  std::vector<std::string> events;

  // Null until the game scene has loaded, which is why Load polls it; the tests dereference it
  // unchecked after that.
  static orvinet::GameManager* Game() { return orvinet::GameManager::Instance(); }
  // Steps with the terrain's workers awaited before each frame, so that their results come
  // on the next one.
  static int StepWorld(const std::function<bool()>& done, int maxFrames = 600) {
    // Passes on StepUntil's result, which is negative when the condition does not come within
    // maxFrames, so callers compare it with 0.
    return StepUntil(
        [&] {
          // The requester can be absent, as it is once an aborted world has been removed, so it is
          // looked up again on each check instead of being kept.
          if (auto* requester = orvinet::ThreadedDataRequester::_instance()) requester->WaitForWorkers();
          return done();
        },
        maxFrames);
  }
  // True once no layer is busy or still holds a handle. A window can already be found while its
  // layer is at work, so tests pair the window lookup with this before they press buttons or read
  // what is showing.
  static bool Settled() {
    auto* ui = UI::Instance();
    for (const auto& [value, layer] : ui->_windowLayers())
      if (layer->_isBusy() || !layer->_handles().empty()) return false;
    return true;
  }
  // Selects the dinosaur and loads a paddock's game scene as the set-up does.
  void Load(DinosaurOrvinet* dino, const char* scene = "orvinet:Paddock_Canyon") {
    DinoSelection::Set(dino);
    engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(engine::content::AssetReference(scene)),
                                                  engine::LoadSceneMode::Single, true);
    // The result is dropped on purpose: the assertion below reports a scene that did not arrive.
    StepUntil([] { return Game() != nullptr; }, 100);
    ASSERT_NE(Game(), nullptr) << "the game scene does not load";
  }
  // Loads and waits for the start window; the run waits there.
  void LoadToStart(DinosaurOrvinet* dino) {
    Load(dino);
    ASSERT_GT(StepWorld([] { return UI::GetWindow<OrvinetStart>() && Settled(); }), 0) << "no start window";
    Step(3);
  }
  void Play(DinosaurOrvinet* dino) {
    LoadToStart(dino);
    UI::GetWindow<OrvinetStart>()->SetReady();
    // Both flags are needed, since the waiting run is paused and not yet playing, and the button's
    // effect may take some frames to reach them.
    ASSERT_GT(StepUntil([] { return Game()->_playing && !Game()->_paused; }, 120), 0) << "the run does not start";
  }
  // Puts the truck a few trail points before the dinosaur and lets it roll into the trigger.
  void DriveToTheEnd() {
    auto* keeper = Game()->_truckOrvinet.get();
    // Starting four points short of the last index leaves the truck outside the end trigger, so
    // the win comes from rolling into it and not from the placement. A timeout is not reported
    // here; callers check _won themselves.
    keeper->PlaceTruck(keeper->_mainPathLastIndex() - 4);
    StepUntil([] { return Game()->_ended() && !Game()->_playing; }, 300);
  }
  // The end's tap timing: a tap as the marker enters the zone (a wrong one, landing as it
  // leaves, is tried again), until the marker stops on the capture.
  static bool TapInTheZone() {
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (StepUntil(orvinet::testing::MarkerEntersTheZone, 600) < 0) return false;
      // The touch lasts a single frame and is then cleared, so that the next attempt begins a new
      // touch rather than continuing this one.
      engine::Touch t;
      t.position = {500, 300};
      t.phase = engine::TouchPhase::Began;
      engine::Input::SetTouches({t});
      Step(1);
      engine::Input::SetTouches({});
      Step(1);
      auto* moving = engine::GameObject::FindObjectOfType<orvinet::MovingOrvinet>();
      // The tap has counted when the marker is gone or no longer initialised. Otherwise it is
      // still moving, and the loop waits for its next entry into the zone, up to five times.
      if (!moving || !moving->_IsInit()) return true;
    }
    return false;
  }
  std::string Showing(WindowLayers layer) const {
    auto* w = UI::GetWindow(layer);
    if (!w) return "-";
    std::string name = w->gameObject()->name();
    // Cuts the suffix of an instantiated prefab: "OrvinetHUD(Clone)" becomes "OrvinetHUD". A name
    // without the suffix is kept whole, because find then returns npos and substr takes
    // everything. A layer with no window gives "-".
    return name.substr(0, name.find("(Clone)"));
  }
};

TEST_F(OrvinetFlowTest, TheWorldIsGeneratedThenTheRunWaitsForTheStartButton) {
  Load(Orv("Orv_M101"));
  EXPECT_TRUE(Game()->_generating());
  EXPECT_FALSE(Game()->_playing);
  ASSERT_GT(StepWorld([] { return UI::GetWindow<OrvinetStart>() && Settled(); }), 0);
  Step(3);
  EXPECT_FALSE(Game()->_generating());
  EXPECT_EQ(Showing(WindowLayers::HUD), "OrvinetHUD");
  EXPECT_EQ(Showing(WindowLayers::Loading), "-");
  EXPECT_TRUE(Game()->_paused);
  EXPECT_FALSE(Game()->_playing);
  auto* energy = Game()->_EnergyController();
  EXPECT_FLOAT_EQ(energy->_energy(), 40.f);
  EXPECT_EQ(Game()->_collectibleGenerator->_collectibles().size(), 30u - 1);  // the last one is hidden under the dinosaur
  // Before the start button no pause changes.
  Game()->SetPause(false, false, true);
  EXPECT_TRUE(Game()->_paused);
  // The same sixty frames are stepped again after the start: here the gauge must stay at exactly
  // 40, there it must have dropped, which shows that the drain depends on the run and not on the
  // scene being loaded.
  Step(60);
  EXPECT_FLOAT_EQ(energy->_energy(), 40.f);
  UI::GetWindow<OrvinetStart>()->SetReady();
  ASSERT_GT(StepUntil([] { return Game()->_playing && !Game()->_paused; }, 120), 0);
  StepUntil([] { return Settled(); }, 120);
  EXPECT_EQ(Showing(WindowLayers::Popup), "-");
  Step(60);
  EXPECT_LT(energy->_energy(), 40.f);
}

TEST_F(OrvinetFlowTest, APlayerPauseOutlastsTheKeepersSilentResumeAndOnlyThePopupLiftsIt) {
  Play(Orv("Orv_M101"));
  // The two pauses overlap in the order that matters: the keeper pauses first, the player pauses
  // on top, and the keeper resumes while the popup is open. _userPaused is what keeps the run
  // paused through that resume, and closing the popup clears both flags.
  Game()->SetPause(true, false, false);  // the keeper's respawn
  UI::GetWindow<orvinet::HUD>()->BackButton();
  ASSERT_TRUE(StepUntil([this] { return Showing(WindowLayers::Popup) == "OrvinetPause" && Settled(); }, 120) > 0);
  EXPECT_TRUE(Game()->_userPaused);
  Game()->SetPause(false, false, false);  // the respawn's resume
  EXPECT_TRUE(Game()->_paused);
  UI::GetWindow<orvinet::Pause>()->BackButton();
  StepUntil([this] { return Showing(WindowLayers::Popup) == "-" && Settled(); }, 120);
  EXPECT_FALSE(Game()->_paused);
  EXPECT_FALSE(Game()->_userPaused);
  EXPECT_EQ(Showing(WindowLayers::Popup), "-");
}

TEST_F(OrvinetFlowTest, EnergyOutLosesTheRunStoresNothingAndOpensTheLostPanel) {
  auto* dino = Orv("Orv_M101");
  Play(dino);
  // The gauge starts at 40, so this takes more than everything left, whatever has drained since
  // the start.
  Game()->_EnergyController()->AdjustEnergy(-100);
  ASSERT_GT(StepUntil([] { return UI::GetWindow<EndWindow>() && Settled(); }, 120), 0);
  auto* end = UI::GetWindow<EndWindow>();
  EXPECT_FALSE(end->_win->activeSelf());
  EXPECT_TRUE(end->_lose->activeSelf());
  EXPECT_EQ(end->Status(), "game_over");
  EXPECT_TRUE(Game()->_ended());
  EXPECT_FALSE(Game()->_won());
  EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(dino), Trophy::None);
}

TEST_F(OrvinetFlowTest, TheTrailEndWinsStoresTheTrophyAndAReplayCanBeWonAgain) {
  auto* dino = Orv("Orv_M101");
  Play(dino);
  DriveToTheEnd();
  ASSERT_TRUE(Game()->_won());
  EXPECT_EQ(Game()->_NewTrophy(), Trophy::Gold);
  // Checked before the tap: the trophy is stored when the trail ends and does not depend on the
  // capture timing or the popup.
  EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(dino), Trophy::Gold);
  // The won popup comes with the cage's drop, after a tap in time.
  EXPECT_EQ(UI::GetWindow<EndWindow>(), nullptr);
  ASSERT_TRUE(TapInTheZone());
  ASSERT_GT(StepUntil([] { return UI::GetWindow<EndWindow>() && Settled(); }, 600), 0);
  auto* end = UI::GetWindow<EndWindow>();
  EXPECT_TRUE(end->_win->activeSelf());
  EXPECT_EQ(end->Status(), "success");
  auto* trophies = engine::GameObject::FindObjectOfType<ca::zepho::TrophyCamera>(true);
  ASSERT_NE(trophies, nullptr);
  EXPECT_TRUE(trophies->_goldTrophy->activeSelf());
  EXPECT_FALSE(trophies->_silverTrophy->activeSelf());

  // The replay: the same world, a full gauge, every egg back, the end reachable again.
  auto* world = Game()->GetComponentInChildren<orvinet::WorldGenerator>(true);
  end->Replay();
  ASSERT_GT(StepUntil([] { return UI::GetWindow<OrvinetStart>() && Settled(); }, 300), 0);
  EXPECT_EQ(Game()->GetComponentInChildren<orvinet::WorldGenerator>(true), world);
  EXPECT_EQ(Game()->_NewTrophy(), Trophy::None);
  Step(3);
  UI::GetWindow<OrvinetStart>()->SetReady();
  ASSERT_GT(StepUntil([] { return Game()->_playing && !Game()->_paused; }, 120), 0);
  StepUntil([] { return Settled(); }, 120);
  EXPECT_EQ(Showing(WindowLayers::Popup), "-");
  EXPECT_GT(Game()->_EnergyController()->_energyRatio(), 0.99f);
  // With at least 0.99 of 40 in the gauge, about 14.6 to 15 units remain, a ratio of roughly 0.37.
  // A ratio of 0.333, about 13.3 units, already grades as bronze, so a longer drive or a faster
  // drain could tip this run out of silver.
  Game()->_EnergyController()->AdjustEnergy(-25);  // silver this time: the stored gold stays
  DriveToTheEnd();
  EXPECT_TRUE(Game()->_won());
  EXPECT_EQ(Game()->_NewTrophy(), Trophy::Silver);
  EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(dino), Trophy::Gold);
}

TEST_F(OrvinetFlowTest, ThePopupsReportTheEndOnceEachThePauseAsGameOverAndAWinWithItsTrophy) {
  // Recording has to begin before Play, or the first game_start would be missed.
  RecordEvents();
  Play(Orv("Orv_M101"));
  UI::GetWindow<orvinet::HUD>()->BackButton();
  ASSERT_GT(StepUntil([] { return UI::GetWindow<orvinet::Pause>() && Settled(); }, 120), 0);
  auto* pause = UI::GetWindow<orvinet::Pause>();
  pause->Replay();
  pause->Replay();  // a second press does nothing
  // Leaving after a replay was chosen must not report a second end either: the expected list has a
  // single game_over for these three presses.
  pause->QuitGame();
  ASSERT_GT(StepUntil([] { return UI::GetWindow<OrvinetStart>() && Settled(); }, 300), 0);
  // The replay leaves this word behind, and the next game_start carries it as its status.
  EXPECT_EQ(ca::zepho::Analytics::_gameStr, "restart");
  Step(3);
  UI::GetWindow<OrvinetStart>()->SetReady();
  ASSERT_GT(StepUntil([] { return Game()->_playing && !Game()->_paused; }, 120), 0);
  DriveToTheEnd();
  ASSERT_TRUE(Game()->_won());
  ASSERT_TRUE(TapInTheZone());
  ASSERT_GT(StepUntil([] { return UI::GetWindow<EndWindow>() && Settled(); }, 600), 0)
      << Showing(WindowLayers::Popup) << " " << Showing(WindowLayers::Loading) << " " << Showing(WindowLayers::HUD);
  auto* end = UI::GetWindow<EndWindow>();
  end->GoToNurturing();
  end->CaptureAnother();  // the first action won
  Step(5);
  // Empty fields keep their separators: the first start has neither status nor trophy and so ends
  // in two spaces, while the restart has a status and ends in one.
  EXPECT_EQ(events, (std::vector<std::string>{"game_start  ", "game_end game_over None", "game_start restart ",
                                              "game_end success Gold"}));
}

TEST_F(OrvinetFlowTest, AWorldNotGeneratedInTimeLeadsBackToTheSetUpWithItsWorkersGone) {
  Load(Orv("Orv_M101"));
  ASSERT_TRUE(Game()->_generating());
  // Set once generation is under way, so the limit has already passed at the next check. The wait
  // below uses StepUntil and not StepWorld, because awaiting the workers could let the world
  // finish first.
  Game()->_generationTimeout = 0;
  StepUntil([] { return Game()->_aborted(); }, 10);
  EXPECT_TRUE(Game()->_aborted());
  EXPECT_EQ(Game()->GetComponentInChildren<orvinet::WorldGenerator>(true), nullptr);
  Step(2);
  EXPECT_EQ(orvinet::ThreadedDataRequester::_instance(), nullptr);
  StepUntil([] { return UI::GetWindow<SetupOrvinet>() && Settled(); }, 300);
  EXPECT_NE(UI::GetWindow<SetupOrvinet>(), nullptr);
  EXPECT_EQ(Showing(WindowLayers::HUD), "-");
  EXPECT_FALSE(Game()->_playing);
}

TEST_F(OrvinetFlowTest, AnUnderwaterDinosaurDrivesInTheJungleAndNoOtherInItsOwnPaddock) {
  auto* setup = engine::GameObject::Create("Setup")->AddComponent<SetupOrvinet>();
  for (const char* p : {"Paddock_Canyon", "Paddock_Forest", "Paddock_Swamp", "Paddock_Volcano"})
    setup->_paddocks.emplace_back(std::string("catalogue/paddocks/") + p);
  setup->_underwaterPaddock = ca::zepho::AssetLink<ca::zepho::Paddock>(std::string("catalogue/paddocks/Paddock_Swamp"));
  setup->_junglePaddock = ca::zepho::AssetLink<ca::zepho::Paddock>(std::string("catalogue/paddocks/Paddock_Forest"));
  for (auto* d : DinosaurDatabase::_orvinet->_dinosaurs2()) {
    SCOPED_TRACE(d->name());
    // One draw could avoid the dinosaur's own paddock by luck, so each dinosaur is drawn for
    // repeatedly.
    for (int i = 0; i < 20; ++i) {
      auto* paddock = setup->ChoosePaddock(d);
      ASSERT_NE(paddock, nullptr);
      EXPECT_NE(paddock->name(), d->_paddock()->name());
    }
  }
  // A dinosaur met under water: always the jungle.
  auto* swamp = setup->_underwaterPaddock.get();
  auto* dino = Orv("Orv_M101");
  ASSERT_NE(swamp, nullptr);
  // Makes the dinosaur's own paddock the underwater one, so the rule can be tested without needing
  // a sample dinosaur that lives in the swamp.
  setup->_underwaterPaddock = ca::zepho::AssetLink<ca::zepho::Paddock>(dynamic_cast<ca::zepho::Paddock*>(dino->_paddock()));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(setup->ChoosePaddock(dino), setup->_junglePaddock.get());
  // With no other paddock to drive in there is none, rather than an empty pick.
  setup->_paddocks = {ca::zepho::AssetLink<ca::zepho::Paddock>(std::string("catalogue/paddocks/Paddock_Canyon"))};
  // The replaced underwater link is still in force here, so this has to be a dinosaur whose
  // paddock differs from that of Orv_M101; otherwise the jungle rule would apply.
  EXPECT_EQ(setup->ChoosePaddock(Orv("Orv_L103")), nullptr);
}

TEST_F(OrvinetFlowTest, ThePickerPutsTheWeeklyDinosaurFirstThenMissionDinosaursThenBetterTrophies) {
  std::vector<DinosaurBase*> dinos = DinosaurDatabase::_orvinet->_dinosaurs2();
  ASSERT_GE(dinos.size(), 4u);
  // Gold appears twice so that equal trophies occur: with five or more dinosaurs, indices 1 and 4
  // both hold gold. Longer lists repeat the pattern, index 5 getting bronze again.
  const Trophy trophies[] = {Trophy::Bronze, Trophy::Gold, Trophy::None, Trophy::Silver, Trophy::Gold};
  for (size_t i = 0; i < dinos.size(); ++i)
    DinosaurDatabase::SetOrvinetTrophy(static_cast<DinosaurOrvinet*>(dinos[i]), trophies[i % 5]);
  // Order sorts in place, so the earlier sequence is copied first; the tie check needs the old
  // positions.
  std::vector<DinosaurBase*> before = dinos;
  ca::zepho::OrvinetDinoSelection::Order(dinos);
  // The weekly dinosaur is tested first, so one that is also a mission dinosaur belongs to group
  // 0.
  auto group = [](DinosaurBase* d) {
    if (d == ca::zepho::DinoOfTheWeek::Current()) return 0;
    return ca::zepho::MissionOfTheWeek::IsOrvinetDino(d) ? 1 : 2;
  };
  auto trophy = [](DinosaurBase* d) {
    return static_cast<int>(DinosaurDatabase::GetOrvinetTrophy(static_cast<DinosaurOrvinet*>(d)));
  };
  auto index = [&](DinosaurBase* d) { return std::find(before.begin(), before.end(), d) - before.begin(); };
  // Comparing neighbours is enough to prove the whole order. Trophies count only within a group: a
  // gold outside the mission may follow a mission dinosaur with none.
  for (size_t i = 1; i < dinos.size(); ++i) {
    DinosaurBase *a = dinos[i - 1], *b = dinos[i];
    ASSERT_LE(group(a), group(b));
    if (group(a) != group(b)) continue;
    ASSERT_GE(trophy(a), trophy(b));
    if (trophy(a) == trophy(b)) {
      EXPECT_LT(index(a), index(b)) << "ties keep their order";
    }
  }
}

// ---- layout ----

TEST_F(OrvinetFlowTest, TheBackdropCoversTheViewJustInsideTheFarPlane) {
  auto* cameraObject = engine::GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFarClipPlane(100.01f);
  camera->SetFieldOfView(60);
  auto* quad = engine::GameObject::Create("Quad", cameraObject->transform());
  auto* backdrop = quad->AddComponent<ca::zepho::vehicle::CameraFarPlane>();
  backdrop->_camera = camera;
  backdrop->_fitScale = false;
  Step();
  // The quad sits 0.01 before the far plane of 100.01, so it is not clipped. At depth 100 a 60
  // degree view is 2 * 100 * tan(30) = 115.47 high, and the expected 127.02 is 1.1 times that,
  // leaving a margin around the view.
  EXPECT_NEAR(quad->transform()->localPosition().z, 100.f, 1e-3f);
  EXPECT_NEAR(quad->transform()->localScale().x, 127.02f, 0.01f);
  EXPECT_NEAR(quad->transform()->localScale().y, 127.02f, 0.01f);
  // Fitted, the width follows the screen's aspect ratio.
  auto* fitted = engine::GameObject::Create("Fitted", cameraObject->transform());
  auto* fit = fitted->AddComponent<ca::zepho::vehicle::CameraFarPlane>();
  fit->_camera = camera;
  Step();
  float aspect = static_cast<float>(engine::device::Screen::width()) / engine::device::Screen::height();
  EXPECT_NEAR(fitted->transform()->localScale().x, 127.02f * aspect, 0.02f);
}

TEST_F(OrvinetFlowTest, OnlyATabletInsetsThePaddedRectangle) {
  // The diagonal in pixels over the dpi gives the inches: 2577 / 420 is about 6.1 and 3019 / 240
  // about 12.6. The tablet's offsets replace the old ones and are not added to them: the left edge
  // goes from -7 to 20, not to 13.
  struct Case {
    int width, height;
    float dpi;
    engine::Vector2 min, max;
  } cases[] = {{1080, 2340, 420, {-7, 3}, {7, -3}},     // a phone (6.1 inches, long and thin) keeps them
               {1600, 2560, 240, {20, 0}, {-20, 0}}};  // a tablet (12.6 inches)
  for (const auto& c : cases) {
    engine::device::Screen::Simulate(c.width, c.height, c.dpi);
    // Has to follow Simulate, so that the screen is measured afresh for this case and nothing
    // carries over from the previous one.
    ca::zepho::mobile::ScreenInfo::ResetForTests();
    auto* o = engine::GameObject::Create("Padded");
    // The object stays inactive while it is put together, so the remover first runs with the
    // offsets already set. The expectations follow activation with no frame between, so the
    // padding must be applied during activation itself.
    o->SetActive(false);
    auto* rect = o->AddComponent<engine::ui::RectTransform>();
    rect->SetOffsetMin({-7, 3});
    rect->SetOffsetMax({7, -3});
    o->AddComponent<ca::zepho::vehicle::PaddingRemover>();
    o->SetActive(true);
    EXPECT_EQ(rect->offsetMin(), c.min);
    EXPECT_EQ(rect->offsetMax(), c.max);
  }
}

// The truck game's scan window plays the vehicle line's success animation: its timeline
// gathers the particles and, at its end, flashes the camera picture.
TEST_F(OrvinetFlowTest, TheGamesScanWindowPlaysTheVehicleLinesTimeline) {
  UI::Open(ca::zepho::ui::WindowReference(orvinet::addresses::SCAN.guid));
  ASSERT_GT(StepUntil([] { return engine::GameObject::FindObjectOfType<ca::zepho::ScanGame>(true) != nullptr; }, 100), 0);
  auto* scan = engine::GameObject::FindObjectOfType<ca::zepho::ScanGame>(true);
  // The cast doubles as the check that the window was built with the vehicle line's animation and
  // not with another kind.
  auto* animation = dynamic_cast<ca::zepho::ScanAnimationOrvinet*>(scan->_scanAnimation.get());
  ASSERT_NE(animation, nullptr);
  auto* director = animation->_playableDirector.get();
  ASSERT_NE(director, nullptr);
  EXPECT_FLOAT_EQ(animation->GetAnimationTime(), static_cast<float>(director->duration()));
  EXPECT_GT(animation->GetAnimationTime(), 0.f);
  EXPECT_FALSE(animation->_animationHolder->activeSelf());
  // The holder is still inactive here, so the search has to include inactive objects.
  auto* particles = animation->_animationHolder->GetComponentInChildren<ca::zepho::ScanAnimationOrvinetParticles>(true);
  ASSERT_NE(particles, nullptr);
  animation->ToggleScanAnimation();
  Step(2);
  EXPECT_TRUE(animation->_animationHolder->activeSelf());
  ASSERT_FALSE(particles->_particleSystems.empty());
  EXPECT_TRUE(particles->_particleSystems.front()->isPlaying());
  // Stopping must hide the holder at once; no frame is stepped before the check.
  animation->Stop();
  EXPECT_FALSE(animation->_animationHolder->activeSelf());
}

}  // namespace
}  // namespace kuvo::testing
