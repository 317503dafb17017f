// The runner's flow: set-up order and phase, start, pause, end of the run, saving the result
// and leaving the scene.
#include <gtest/gtest.h>

#include "platform/render/pipeline.h"

#include <tuple>

#include "framework/mobile/device_orientation.h"
#include "games/runner/audio_controller.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::GameProgress;
using runner::GameState;

// Runs whole games through the game manager: set-up, the start button, the phases, pausing, the
// end of the run and leaving the scene. These keys stand for three scenes that the fixture
// registers with a loader that only notes their names, so leaving can be checked without a real
// scene change. Progress is static and is written before a scene is built, because the first phase
// depends on it. Windows and loads take several frames, so tests step until a condition holds,
// under a frame limit, before they read the result.
constexpr const char* kRunnerScene = "0123456789abcdef0123456789abcd01";
constexpr const char* kMainScene = "0123456789abcdef0123456789abcd02";
constexpr const char* kScrollScene = "0123456789abcdef0123456789abcd03";

class GameFlowTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    // Registered after the base SetUp. Each handler keeps its own copy of the name and appends it
    // to loads, so order and repeated loads both stay visible.
    for (auto [key, name] : {std::pair{kRunnerScene, "Runner"}, {kMainScene, "Main"}, {kScrollScene, "ScrollMap"}}) {
      std::string sceneName = name;
      engine::content::Addressables::RegisterScene(key, sceneName,
                                                   [this, sceneName](engine::Scene&) { loads.push_back(sceneName); });
    }
  }
  // The manager gets its scene references here, right after the build and before any button can
  // ask for a load.
  RunnerScene BuildWithScenes(const SceneOptions& options = {}) {
    RunnerScene s = Build(options);
    s.manager->_gameScene = engine::content::AssetReference(kRunnerScene);
    s.manager->_mainScene = engine::content::AssetReference(kMainScene);
    s.manager->_scrollMapScene = engine::content::AssetReference(kScrollScene);
    return s;
  }
  // Waits for the start window before pressing start, then for the pause to lift. EXPECT is used
  // because the ASSERT macros cannot be used in a function that returns a value.
  RunnerScene RunningWithScenes() {
    RunnerScene s = BuildWithScenes();
    EXPECT_GT(StepUntil([] { return Shown(WindowLayers::Popup) == "GameStart"; }, 120), 0);
    s.manager->StartGame();
    EXPECT_GT(StepUntil([&] { return !s.manager->_paused(); }, 60), 0);
    return s;
  }
  // Three counted crashes, each after the grace delay of the one before.
  void LoseAllLives(RunnerScene& s) {
    for (int i = 0; i < 3; ++i) {
      s.lives->Crash(false);
      Step(70);
    }
  }
  std::vector<std::string> loads;
};

TEST_F(GameFlowTest, SetUpPreparesEveryControllerAndWaitsPausedForTheStartButton) {
  GameProgress::SetRunnerTutoDone(true);
  // High is set on purpose: the Low found after set-up can then only come from the set-up. The
  // loading window is opened and confirmed beforehand for the same reason.
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  static const ca::zepho::ui::WindowPrefab loading = WindowTemplate("Loading", WindowLayers::Loading);
  UI::OpenFromPrefab(&loading);
  Step(3);
  ASSERT_EQ(Shown(WindowLayers::Loading), "Loading");

  SceneOptions options;
  options.patterns = TokenPatterns();
  RunnerScene s = Started(options);
  Step(5);
  EXPECT_EQ(s.manager->_state(), GameState::Easy);
  EXPECT_TRUE(s.manager->_paused());
  EXPECT_EQ(runner::GameManager::_instance(), s.manager.get());
  EXPECT_EQ(s.manager->_currentTheme(), s.theme);
  EXPECT_EQ(Shown(WindowLayers::HUD), "HUD");
  EXPECT_EQ(Shown(WindowLayers::Loading), "none");
  EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::Low);
  EXPECT_EQ(engine::device::Screen::sleepTimeout(), engine::device::SleepTimeout::NeverSleep);
  EXPECT_TRUE(ca::zepho::mobile::DeviceOrientation::_isLocked());
  EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), ca::zepho::mobile::Orientation::Portrait);
  auto pipeline = engine::render::PipelineSettings::currentRenderPipeline();
  ASSERT_NE(pipeline, nullptr);
  EXPECT_FLOAT_EQ(pipeline->shadowDistance, 42.f);
  EXPECT_EQ(pipeline->shadowCascadeCount, 3);
  // The pools and the road.
  EXPECT_TRUE(s.patterns->_poolsReady());
  // The very easy pool goes with the tutorial; with the tutorial done the road starts directly
  // with an easy pattern.
  EXPECT_FALSE(s.patterns->_hasVeryEasyPool());
  ASSERT_FALSE(s.patterns->_patterns().empty());
  EXPECT_EQ(s.patterns->_patterns().front()->gameObject()->name(), "Easy(Clone)");
  EXPECT_GT(s.track->_pathChunksList().size(), 1u);
  ASSERT_NE(s.collectibles->_currency(), nullptr);
  EXPECT_EQ(s.collectibles->_currency()->gameObject()->name(), "_currency");
  // The patterns laid their tokens; the pool grew for them.
  EXPECT_FALSE(s.collectibles->_currency()->_usedInstances().empty());
  EXPECT_EQ(s.collectibles->_powerup()->gameObject()->name(), "_powerup");
  EXPECT_EQ(s.lives->_lives(), 3);
  // The easy phase's timer, and the rampage view prepared and hidden.
  EXPECT_FLOAT_EQ(s.timer->_current(), 60.f);
  EXPECT_TRUE(s.timer->_armed());
  EXPECT_FLOAT_EQ(s.dinoView->_roarStart(), 0.25f);
  EXPECT_FALSE(s.dinoView->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(s.dino->_maxTime(), s.dino->_dinoCooldown);
  EXPECT_FLOAT_EQ(s.spawnTimer->_currentTime(), s.spawnTimer->_firstDelay);
  // Nothing moves while paused.
  EXPECT_FLOAT_EQ(s.player->_realZ(), 0.f);
}

TEST_F(GameFlowTest, TheStartButtonUnpausesWithoutAPauseEventAndShowsTheLifeBarOnlyAfterTheTutorial) {
  struct Case {
    bool tutorialDone;
    GameState state;
    bool lifeBarShown;
  };
  for (const Case& c : {Case{true, GameState::Easy, true}, Case{false, GameState::Tutorial, false}}) {
    SCOPED_TRACE(c.tutorialDone);
    GameProgress::SetRunnerTutoDone(c.tutorialDone);
    RunnerScene s = Started();
    // The listener is added before the start button is pressed, so an event sent by the start
    // itself would be counted.
    int pauseEvents = 0;
    s.manager->_onPause.Add([&](bool) { ++pauseEvents; });
    s.manager->StartGame();
    EXPECT_GT(StepUntil([&] { return !s.manager->_paused(); }, 30), 0);
    EXPECT_EQ(Shown(WindowLayers::Popup), "none");
    EXPECT_EQ(pauseEvents, 0);
    EXPECT_EQ(s.manager->_state(), c.state);
    auto* hud = UI::GetWindow<runner::HUD>();
    ASSERT_NE(hud, nullptr);
    // The fade begins in the same frame as the unpause but takes time, so the flag is read now and
    // the full alpha 40 frames later. In the tutorial neither may happen.
    EXPECT_EQ(hud->_lifeBar->_isAnimated(), c.lifeBarShown);
    Step(40);
    EXPECT_EQ(hud->_lifeBar->_alpha() == 1.f, c.lifeBarShown);
    EXPECT_GT(s.player->_realZ(), 0.f);
    engine::Object::DestroyImmediate(s.root.get());
    UI::CloseInstant(WindowLayers::HUD);
    Step(2);
  }
}

TEST_F(GameFlowTest, TheTutorialEndsIntoEasyAndTheLifeBarWaitsForTheRampage) {
  GameProgress::SetRunnerTutoDone(false);
  RunnerScene s = Running();
  EXPECT_EQ(s.manager->_state(), GameState::Tutorial);
  EXPECT_TRUE(s.patterns->_hasVeryEasyPool());
  // The tutorial lasts 25 s; the tolerance of 0.1 s covers the few frames already played when
  // Running returns.
  EXPECT_NEAR(s.timer->_current(), 25.f, 0.1f);
  EXPECT_EQ(s.tuto->_swipes().size(), 4u);

  auto* bar = UI::GetWindow<runner::HUD>()->_lifeBar.get();
  s.manager->ChangeState();
  EXPECT_EQ(s.manager->_state(), GameState::Easy);
  // The bar waits for the rampage that ended the tutorial to be over.
  Step(60);
  EXPECT_FALSE(bar->_isAnimated());
  // The phase moves on to Normal while the bar is still waiting, so its appearance is shown to
  // depend on the rampage's end and not on the Easy phase.
  s.manager->ChangeState();
  EXPECT_EQ(s.manager->_state(), GameState::Normal);
  // Normal is the last phase: a further ChangeState leaves it as it is.
  s.manager->ChangeState();
  EXPECT_EQ(s.manager->_state(), GameState::Normal);
  s.dino->_onDinoPowerUpOver.Invoke();
  EXPECT_TRUE(bar->_isAnimated());
  Step(60);
  EXPECT_FLOAT_EQ(bar->_alpha(), 1.f);
}

TEST_F(GameFlowTest, TheRestartFlagReplaysTheTutorialAndIsClearedAndSavedAtOnce) {
  GameProgress::SetRunnerTutoDone(true);
  // Both flags are set, so the restart has to win over the finished tutorial, and must do so
  // without erasing the record that it was finished.
  GameProgress::SetTutoRestart(true);
  RunnerScene s = Build();
  EXPECT_EQ(s.manager->_state(), GameState::Tutorial);
  EXPECT_FALSE(GameProgress::_restartTuto());
  EXPECT_TRUE(GameProgress::_IsRunnerTutorialDone());
  // The progress in memory is dropped and read back from the local files, so a cleared flag here
  // proves that the clearing was saved and not just made in memory.
  GameProgress::ResetForTests();
  GameProgress::LoadLocalFiles();
  EXPECT_FALSE(GameProgress::_restartTuto());
}

TEST_F(GameFlowTest, TheEasyPhaseTimerMovesToNormalAfterSixtySecondsOfUnpausedPlay) {
  GameProgress::SetRunnerTutoDone(true);
  RunnerScene s = Running();
  // 30 s are played and then 60 s pass paused. If paused time counted, the 60 s phase would be
  // over by now; instead about 30 s remain, so the change must come after more than 870 further
  // frames and within 930.
  Step(30 * 30);
  s.manager->SetPause(true, false);
  Step(30 * 60);
  EXPECT_EQ(s.manager->_state(), GameState::Easy);
  s.manager->SetPause(false, false);
  EXPECT_GT(StepUntil([&] { return s.manager->_state() == GameState::Normal; }, 30 * 31), 30 * 29);
  EXPECT_FALSE(s.timer->gameObject()->activeSelf());
}

TEST_F(GameFlowTest, ThePauseButtonOpensAndClosesThePauseWindowAndIsRefusedWhileBusy) {
  GameProgress::SetRunnerTutoDone(true);
  RunnerScene s = Running();
  std::vector<bool> pauses;
  s.manager->_onPause.Add([&](bool p) { pauses.push_back(p); });

  s.manager->SetPause(true, true);
  EXPECT_TRUE(s.manager->_paused());
  EXPECT_TRUE(s.manager->_busy());
  s.manager->SetPause(false, true);  // refused while the window opens
  EXPECT_TRUE(s.manager->_paused());
  // The manager is busy until the window has opened; only after that is the same resume call
  // accepted.
  EXPECT_GT(StepUntil([&] { return !s.manager->_busy(); }, 30), 0);
  EXPECT_EQ(Shown(WindowLayers::Popup), "Pause");

  s.manager->SetPause(false, true);
  EXPECT_FALSE(s.manager->_paused());
  EXPECT_GT(StepUntil([&] { return !s.manager->_busy(); }, 30), 0);
  EXPECT_EQ(Shown(WindowLayers::Popup), "none");
  // The refused resume sent no event, so the listener saw one pause and one resume.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

  // A resume with no pause window only changes the state.
  s.manager->SetPause(true, false);
  s.manager->SetPause(false, false);
  EXPECT_FALSE(s.manager->_busy());
  EXPECT_FALSE(s.manager->_paused());
}

TEST_F(GameFlowTest, WhileTheTutorialHoldsThePauseThePauseWindowStillOpensButThePauseStays) {
  GameProgress::SetRunnerTutoDone(false);
  RunnerScene s = Running();
  s.manager->TutoPause(true);
  EXPECT_TRUE(s.manager->_pauseByTuto());
  s.manager->SetPause(true, true);
  StepUntil([&] { return !s.manager->_busy(); }, 30);
  EXPECT_EQ(Shown(WindowLayers::Popup), "Pause");
  s.manager->SetPause(false, true);
  StepUntil([&] { return !s.manager->_busy(); }, 30);
  EXPECT_EQ(Shown(WindowLayers::Popup), "none");
  EXPECT_TRUE(s.manager->_paused());
  // The tutorial's hold outlasts the player's resume. Since the player has already resumed,
  // releasing the hold is enough to let the game run.
  s.manager->TutoPause(false);
  EXPECT_FALSE(s.manager->_paused());
  EXPECT_FALSE(s.manager->_pauseByTuto());
}

TEST_F(GameFlowTest, TheEndWindowOpensWhenTheSlowDownReachesZeroWithTheScrollMapHintOnTheFirstRun) {
  struct Case {
    bool cagesSaved;
    std::string tuto;
  };
  for (const Case& c : {Case{false, "Tuto"}, Case{true, "none"}}) {
    SCOPED_TRACE(c.cagesSaved);
    GameProgress::SetRunnerTutoDone(true);
    // Saved cages outlive a scene, so they are emptied first; the first-run hint depends on there
    // being none.
    GameProgress::SaveCageData({});
    if (c.cagesSaved) GameProgress::SaveCageData({{"cage_a_x", runner::Data(0)}});
    RunnerScene s = Running();
    s.lives->Crash(false);
    Step(70);
    s.lives->Crash(false);
    Step(70);
    // The earlier crashes are followed by 70 frames to outlast the grace delay. After this last
    // one nothing is stepped, so that the slow-down can be watched from its start.
    s.lives->Crash(false);
    EXPECT_TRUE(s.manager->_paused());
    EXPECT_TRUE(s.player->_gameEnded());
    // Half a second in, the rider is still rolling and no window may be open yet, although the
    // manager already reports the game as paused.
    Step(15);
    EXPECT_GT(s.player->_speed(), 0.f);
    EXPECT_EQ(Shown(WindowLayers::Popup), "none");
    // The pause button still works during the slow-down, not once the end window is asked for.
    int frames = StepUntil([&] { return s.player->_speed() == 0.f; }, 60);
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(s.manager->_busy());
    s.manager->SetPause(false, true);
    EXPECT_TRUE(s.manager->_paused());
    Step(3);
    EXPECT_EQ(Shown(WindowLayers::Popup), "End");
    EXPECT_EQ(Shown(WindowLayers::Foreground), c.tuto);
    // This also skips the teardown below, so the case with saved cages has to stay last.
    if (c.cagesSaved) continue;
    auto* tuto = dynamic_cast<runner::TutoWindow*>(UI::GetWindow(WindowLayers::Foreground));
    ASSERT_NE(tuto, nullptr);
    EXPECT_EQ(tuto->_step(), runner::TutoWindow::GO_TO_SCROLLMAP);
    EXPECT_TRUE(tuto->_isNew());
    engine::Object::DestroyImmediate(s.root.get());
    UI::CloseInstant(WindowLayers::HUD);
    UI::CloseInstant(WindowLayers::Popup);
    UI::CloseInstant(WindowLayers::Foreground);
    Step(2);
  }
}

TEST_F(GameFlowTest, QuittingFromThePauseWindowSavesThePartialRunOnceWithAQuitEvent) {
  GameProgress::SetRunnerTutoDone(true);
  // The saved record is 50 units and 7 tokens. The 2 s played cover about 20 units, so 50 stays,
  // while the two tokens collected make 7 + 2 = 9.
  GameProgress::SaveRunnerInfo(50, 7);
  StartAnalytics();
  RunnerScene s = RunningWithScenes();
  Step(60);
  s.currency->Collect();
  s.currency->Collect();
  // Read before the pause; nothing moves while paused, so the quit event must carry this distance
  // cut down to a whole number.
  float distance = s.player->_realZ();
  s.manager->SetPause(true, true);
  Step(3);
  s.manager->QuitGame();
  // The first way out wins: the repeated quit and the scroll map request may not save, report or
  // load again, so the tokens stay at 9, the event count at one and the only scene loaded is Main.
  s.manager->QuitGame();
  s.manager->OpenScrollMap();
  EXPECT_EQ(ca::zepho::Analytics::_gameStr, "quit");
  EXPECT_EQ(GameProgress::GetCurrency(), 9u);
  EXPECT_EQ(GameProgress::GetDistance(), 50);
  auto ends = GameEnds();
  ASSERT_EQ(ends.size(), 1u);
  std::string text = ends[0].dump();
  EXPECT_NE(text.find("\"quit\""), std::string::npos) << text;
  EXPECT_NE(text.find(std::to_string(static_cast<int>(distance))), std::string::npos) << text;
  EXPECT_GT(StepUntil([&] { return !loads.empty(); }, 60), 0);
  EXPECT_EQ(loads, std::vector<std::string>{"Main"});
}

TEST_F(GameFlowTest, ReplayTwiceLoadsTheSceneOnceAndKeepsTheBetterDistance) {
  GameProgress::SetRunnerTutoDone(true);
  RunnerScene s = RunningWithScenes();
  Step(30 * 12);  // about 120 units
  s.manager->Replay();
  s.manager->Replay();
  EXPECT_TRUE(s.manager->_clicked());
  EXPECT_EQ(ca::zepho::Analytics::_gameStr, "restart");
  // The limit of 110 leaves some slack below the roughly 120 units ridden.
  EXPECT_GE(GameProgress::GetDistance(), 110);
  EXPECT_GT(StepUntil([&] { return !loads.empty(); }, 60), 0);
  // The extra frames give a wrongly started second load time to show up in the list.
  Step(5);
  EXPECT_EQ(loads, std::vector<std::string>{"Runner"});
}

TEST_F(GameFlowTest, ASceneThatFailsToLoadBringsTheEndWindowBackWithoutSavingTwice) {
  GameProgress::SetRunnerTutoDone(true);
  RunnerScene s = Running();
  // No scene is registered under this key, which makes the load fail.
  s.manager->_scrollMapScene = engine::content::AssetReference("ffffffffffffffffffffffffffffffff");
  s.currency->Collect();
  engine::LogCapture log;
  s.manager->OpenScrollMap();
  // The click lock opens again after the failure, otherwise the returned end window would have
  // dead buttons. The run is already saved by then, so the later quit is accepted but leaves the
  // balance at 1.
  EXPECT_GT(StepUntil([&] { return !s.manager->_clicked(); }, 60), 0);
  Step(3);
  EXPECT_EQ(Shown(WindowLayers::Popup), "End");
  EXPECT_EQ(Shown(WindowLayers::Loading), "none");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "could not load the scene"));
  EXPECT_EQ(GameProgress::GetCurrency(), 1u);
  s.manager->QuitGame();
  EXPECT_EQ(GameProgress::GetCurrency(), 1u);
  EXPECT_TRUE(s.manager->_clicked());
}

TEST_F(GameFlowTest, TheRunnerAudioLoadsTheSoundGroupsAndPausesTheSoundBusWithTheGame) {
  constexpr const char* kSounds = "0123456789abcdef0123456789abcd10";
  engine::content::Addressables::RegisterTemplate(kSounds, "RunnerSounds", [](GameObject& o) { Child(o, "MotoIdle"); });
  GameProgress::SetRunnerTutoDone(true);
  RunnerScene s = Running();
  auto* holder = GameObject::Create("RunnerAudio");
  // The component is filled in while its object is inactive, because its set-up runs on activation
  // and has to find the template and playlists in place.
  holder->SetActive(false);
  auto* audio = holder->AddComponent<runner::AudioController>();
  audio->_soundTemplate = engine::content::AssetReference(kSounds);
  audio->_playlist = "MotoTheme";
  audio->_playlistLock = "DinoTheme";
  holder->SetActive(true);
  EXPECT_EQ(runner::AudioController::_instance(), audio);
  // The sound template is loaded over some frames, so the instance is waited for.
  EXPECT_GT(StepUntil([&] { return audio->_sounds() != nullptr; }, 30), 0);
  EXPECT_EQ(audio->_sounds()->name(), "RunnerSounds(Clone)");
  EXPECT_EQ(audio->_sounds()->transform()->position(), Vector3(0, 0, 0));

  s.manager->SetPause(true, false);
  EXPECT_TRUE(engine::audio::AudioManager::IsBusPaused(runner::AudioController::SOUND));
  s.manager->SetPause(false, false);
  EXPECT_FALSE(engine::audio::AudioManager::IsBusPaused(runner::AudioController::SOUND));
}

}  // namespace
}  // namespace kuvo::testing
