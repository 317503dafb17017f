// Touching the dinosaur models: taps that roar or act, the legacy model's turn and return,
// swipes through the browse list, the breakable cage, the duel card's bars and the authoring
// camera driver.
#include <gtest/gtest.h>

#include "core/audio/audio.h"
#include "core/catalogue/placement.h"
#include "platform/audio/audio_manager.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/engine/input.h"
#include "platform/engine/resources.h"
#include "platform/physics/collider.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scan/paddock/cage_breakout.h"
#include "scan/paddock/dino_rotation.h"
#include "scan/paddock/editor_paddock.h"
#include "scan/paddock/lean_dino_swipe.h"
#include "scan/paddock/lighting_switcher.h"
#include "scan/paddock/paddock_camera_updated.h"
#include "scan/paddock/stats_zandrel.h"
#include "scan/paddock/tap_dino_to_roar.h"
#include "tests/core/selection/selection_fixture.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using ca::zepho::DinoSelection;
using ca::zepho::PaddockSampleContent;
using ca::zepho::TapDinoToRoar;
using engine::GameObject;
using engine::Input;
using engine::TouchPhase;
using engine::audio::AudioManager;
using engine::ui::Animator;

// Puts the camera at height 1, ten units in front of the origin, on a simulated screen of 1000 x
// 2000. A touch at {500, 1000} is the middle of the screen and meets a model standing at the
// origin.
class TouchModelTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::device::Screen::Simulate(1000, 2000, 400);
    auto* main = GameObject::Create("MainCamera");
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>();
    main->transform()->SetPosition({0, 1, -10});
  }
  // One frame with the finger down and one without, so the next press counts as a new touch. Each
  // call therefore moves animations on by two frames.
  static void Press(engine::Vector2 at) {
    Input::SetTouches({{0, at, {}, TouchPhase::Began, 1}});
    engine::Engine::Step(kuvo::testing::kFrame);
    Input::SetTouches({});
    engine::Engine::Step(kuvo::testing::kFrame);
  }
};

class TapTest : public TouchModelTest {
 protected:
  void SetUp() override {
    TouchModelTest::SetUp();
    auto* root = GameObject::Create("Model");
    PaddockSampleContent::BuildModel(*root, PaddockSampleContent::ModelKind::Updated);
    animator = root->GetComponentInChildren<Animator>();
    auto controller = animator->runtimeAnimatorController();
    // The sample model's controller is extended with this state because the tests play it by name.
    controller->AddState("Action", 1.f);
    tap = GameObject::Create("Taps")->AddComponent<TapDinoToRoar>();
    // The finger stays down after the set-up. The tests call `OnTap` directly, and it aims at
    // wherever this touch is.
    Input::SetTouches({{0, {500, 1000}, {}, TouchPhase::Began, 1}});
    Step();
  }
  // Stands in for the animator taking the triggers. The taps in a test follow each other without a
  // frame between them, so a trigger would otherwise stay pending.
  void Consume() {
    animator->ResetTrigger("Roar");
    animator->ResetTrigger("Action");
  }
  Animator* animator = nullptr;
  TapDinoToRoar* tap = nullptr;
};

TEST_F(TapTest, TapsTakeTurnsAndWaitForTheLastTriggerToBeConsumed) {
  tap->OnTap();
  // Either trigger may come first. The test takes what was chosen and derives the other one, so it
  // checks the alternation and not the starting pick.
  std::string first = tap->_lastTriggers;
  ASSERT_TRUE(first == "Roar" || first == "Action");
  EXPECT_TRUE(animator->GetBool(first));
  std::string second = first == "Roar" ? "Action" : "Roar";

  tap->OnTap();
  EXPECT_EQ(tap->_lastTriggers, first) << "still pending: ignored";
  EXPECT_FALSE(animator->GetBool(second));
  Consume();
  tap->OnTap();
  EXPECT_EQ(tap->_lastTriggers, second);
  EXPECT_TRUE(animator->GetBool(second));
  Consume();
  tap->OnTap();
  EXPECT_EQ(tap->_lastTriggers, first);
}

TEST_F(TapTest, TappingDuringTheChosenStateRoarsAndDuringARoarDoesNothing) {
  tap->_lastTriggers = "Roar";  // the next pick is the action
  // `Play` is followed by a frame so that the animator is really in the state when the tap asks
  // for it.
  animator->Play("Action");
  Step();
  tap->OnTap();
  // The substitute roar leaves `_lastTriggers` at "Roar", so the action is still the next pick.
  EXPECT_EQ(tap->_lastTriggers, "Roar") << "the action plays already: a roar";
  EXPECT_TRUE(animator->GetBool("Roar"));
  EXPECT_FALSE(animator->GetBool("Action"));

  // Clears the roar set above. Left pending, it would block the next tap by itself, and the check
  // for a running roar would prove nothing.
  Consume();
  tap->_lastTriggers = "Action";  // the next pick is the roar
  animator->Play("Roar");
  Step();
  tap->OnTap();
  EXPECT_EQ(tap->_lastTriggers, "Action") << "roaring: nothing";
  EXPECT_FALSE(animator->GetBool("Roar"));
}

TEST_F(TapTest, TapsOnTheSceneryOrTheInterfaceDoNothing) {
  Input::SetTouches({{0, {20, 1900}, {}, TouchPhase::Began, 1}});
  Step();
  tap->OnTap();
  EXPECT_TRUE(tap->_lastTriggers.empty()) << "the ray misses the model";

  auto* wall = GameObject::Create("Wall");
  auto* box = wall->AddComponent<engine::BoxCollider>();
  box->SetSize({50, 50, 1});
  // The wall stands at z -5, halfway between the camera at -10 and the model at 0, so the ray
  // meets it first.
  wall->transform()->SetPosition({0, 0, -5});
  Input::SetTouches({{0, {500, 1000}, {}, TouchPhase::Began, 1}});
  Step();
  tap->OnTap();
  EXPECT_TRUE(tap->_lastTriggers.empty()) << "scenery in front of the model";
  // Removed at once, as otherwise the wall and not the button would explain why the last tap does
  // nothing.
  engine::Object::DestroyImmediate(wall);

  engine::ui::EventSystem::EnsureExists();
  auto* canvas = kuvo::testing::MakeCanvas("Hud", 0);
  kuvo::testing::MakeImage("Button", canvas->transform(), {0, 0}, {200, 200});
  Step();
  // Confirms first that the button lies under the finger, so the tap that follows is ignored for
  // the reason being tested.
  EXPECT_TRUE(TapDinoToRoar::IsPointerOverUIObject());
  tap->OnTap();
  EXPECT_TRUE(tap->_lastTriggers.empty()) << "over the interface";
}

// ---- the legacy cage ----

class CageTest : public TouchModelTest {
 protected:
  void SetUp() override {
    TouchModelTest::SetUp();
    for (const char* g : {"CageHit", "CageRattle", "CageDrop", "CageBreak"}) AudioManager::CreateSoundGroup(g, {1.f});
    auto* object = GameObject::Create("Cage");
    cage = object->AddComponent<ca::zepho::CageBreakout>();
    // The two lists run in parallel: the first hit plays effect 0, the third effect 2. The
    // renderers start disabled, so whatever `Shown` reports as visible was switched on by the
    // cage.
    for (int i = 0; i < 3; ++i) {
      auto* stage = GameObject::Create("Stage" + std::to_string(i), object->transform());
      auto* renderer = stage->AddComponent<engine::render::MeshRenderer>();
      renderer->SetEnabled(false);
      cage->_cageState.emplace_back(renderer);
      cage->_FX.emplace_back(stage->AddComponent<engine::render::ParticleSystem>());
    }
    cage->_cageRenderer = object->AddComponent<engine::render::MeshRenderer>();
    auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
    controller->AddState("Idle", 1.f, true).AddState("CageGoingDown", 1.f).AddState("CageGoingUp", 1.f);
    controller->AddParameter("CageGoingDown", engine::ui::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("CageGoingUp", engine::ui::AnimatorControllerParameterType::Trigger);
    controller->AddTransition("", "CageGoingDown", {{engine::ui::AnimatorCondition::Mode::If, "CageGoingDown"}});
    // The descent returns to "Idle" only when its one-second clip has ended. Until then the cage
    // takes no taps, which the tests below have to wait out.
    controller->AddTransition("CageGoingDown", "Idle", {}, true, 1.f);
    auto* rig = GameObject::Create("Rig", object->transform());
    rig->AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
    overlay = GameObject::Create("CageCamera", object->transform())->AddComponent<engine::Camera>();
  }
  // One flag per damage stage, in list order. An intact cage reads true, false, false and a broken
  // one all false.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (auto& s : cage->_cageState) out.push_back(s->enabled());
    return out;
  }
  ca::zepho::CageBreakout* cage = nullptr;
  engine::Camera* overlay = nullptr;
};

TEST_F(CageTest, ThreeTapsCrackAndBreakTheCage) {
  int opened = 0;
  cage->Init(false, [&] { ++opened; });
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  Step();
  // The test never hands the overlay camera to the cage. It is found among the cage's children and
  // stacked on the main camera.
  auto stack = engine::Camera::main()->GetComponent<engine::PipelineCameraData>()->cameraStack();
  ASSERT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack.front(), overlay);

  Press({500, 1000});
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(cage->_FX[0]->playCount(), 1);
  Press({500, 1000});
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  // The first two hits play "CageHit", the third plays "CageRattle" instead, while the device
  // vibrates on all three.
  EXPECT_EQ(AudioManager::PlayCount("CageHit"), 2);
  EXPECT_EQ(opened, 0);
  Press({500, 1000});
  EXPECT_TRUE(cage->_isCageBroken);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(cage->_cageRenderer->enabled());
  EXPECT_EQ(cage->_FX[2]->playCount(), 1);
  EXPECT_EQ(AudioManager::PlayCount("CageRattle"), 1);
  EXPECT_EQ(engine::device::Device::vibrationCount(), 3);
  // The counter goes back to zero on breaking, so a cage spawned again needs three hits once more.
  EXPECT_EQ(cage->_clickCounter, 0);

  Press({500, 1000});
  EXPECT_EQ(engine::device::Device::vibrationCount(), 3) << "a broken cage ignores taps";

  // The first stage is visible again at once, but the cage is still coming down, so the next press
  // must not count.
  cage->CageSpawn();
  EXPECT_FALSE(cage->_isCageBroken);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  Step();
  Press({500, 1000});
  EXPECT_EQ(engine::device::Device::vibrationCount(), 3) << "taps during the descent are ignored";
  // Forty frames outlast the descent, after which the same press is taken and brings the
  // vibrations to 4.
  Step(40);
  Press({500, 1000});
  EXPECT_EQ(engine::device::Device::vibrationCount(), 4);

  // Destroying the cage must also take its camera off the main camera's stack, since that camera
  // lives on and would keep an entry for a destroyed object.
  engine::Object::DestroyImmediate(cage->gameObject());
  EXPECT_TRUE(engine::Camera::main()->GetComponent<engine::PipelineCameraData>()->cameraStack().empty());
}

TEST_F(CageTest, ABrokenCageLiftsAwayAndTooFewEffectsAreSkipped) {
  // One effect for three stages: hits 2 and 3 find no entry at their index and have to skip the
  // effect.
  cage->_FX.resize(1);
  // Starts broken and without a callback, so the third hit below also covers breaking a cage that
  // has nobody to notify.
  cage->Init(true, nullptr);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  cage->CageSpawn();
  Step(40);
  for (int i = 0; i < 3; ++i) Press({500, 1000});
  EXPECT_TRUE(cage->_isCageBroken) << "no effect for the later hits, and no fault";

  auto* sounds = GameObject::Create("CageSounds")->AddComponent<ca::zepho::CageAudioEvents>();
  sounds->_cageDrop = "CageDrop";
  sounds->_cageBreak = "CageBreak";
  sounds->OnCageDroppedSound();
  sounds->OnCageBreakSound();
  EXPECT_EQ(AudioManager::PlayCount("CageDrop"), 1);
  EXPECT_EQ(AudioManager::PlayCount("CageBreak"), 1);
}

TEST_F(TouchModelTest, TheDuelCardsBarShowsTheValueOutOfTen) {
  auto* bar = GameObject::Create("Bar")->AddComponent<ca::zepho::StatsZandrel>();
  // The slider is only added as a child and never assigned. The bar has to find it itself, unlike
  // the text, which is set by hand.
  GameObject::Create("Slider", bar->transform())->AddComponent<engine::ui::Slider>();
  bar->_statsValue = GameObject::Create("Value", bar->transform())->AddComponent<engine::ui::Text>();
  // The slider gets a tenth of the value, 7.5 giving 0.75, while the text shows the value itself
  // without needless decimals: "10", not "10.0".
  struct Case {
    float stats;
    float value;
    const char* text;
  } cases[] = {{7.5f, 0.75f, "7.5"}, {10.f, 1.f, "10"}, {0.f, 0.f, "0"}};
  for (const auto& c : cases) {
    bar->Init(c.stats);
    EXPECT_FLOAT_EQ(bar->_statsSlider->value(), c.value);
    EXPECT_EQ(bar->_statsValue->text(), c.text);
  }
}

TEST_F(TouchModelTest, TheAuthoringDriverFramesTheModelWithoutTheApp) {
  auto* camera = PaddockSampleContent::BuildPaddockCamera();
  auto* root = GameObject::Create("Model");
  // The cast is unchecked and holds only because the model is built as the `Updated` kind.
  auto* model = static_cast<ca::zepho::DinosaurPrefabUpdated*>(
      PaddockSampleContent::BuildModel(*root, PaddockSampleContent::ModelKind::Updated));
  auto* driver = GameObject::Create("Editor");
  // Kept inactive while its fields are filled, so the driver starts with camera, model and framing
  // already in place.
  driver->SetActive(false);
  auto* editor = driver->AddComponent<ca::zepho::EditorPaddock>();
  editor->_cam = camera;
  editor->_dinoPrefab = model;
  editor->_pos = engine::Resources::LoadAssetFromJson<ca::zepho::DinosaurPosScene>(
      {{"name", "Framing"},
       {"_cameraRigs",
        {{{"_height", 3}, {"_radius", 4}}, {{"_height", 2}, {"_radius", 5}}, {{"_height", 1}, {"_radius", 2}}}}});
  driver->SetActive(true);
  Step(3);
  // The radius comes from the second of the three rigs, so the rigs must keep their order when
  // they become the camera's orbits.
  EXPECT_FLOAT_EQ(camera->_freelook->orbits[1].radius, 5.f);
  EXPECT_EQ(camera->_freelook->follow(), driver->transform()) << "the driver's object is followed";
  EXPECT_TRUE(camera->_freelook->enabled());
  EXPECT_EQ(camera->_composer->targets[2].target.get(), model->_lookAtHead.get());
}

// ---- in the app's paddocks ----

using kuvo::testing::Opened;
using kuvo::testing::SelectionTest;

TEST_F(SelectionTest, ALongSwipeBrowsesToTheNextDinosaur) {
  engine::device::Screen::Simulate(1000, 2000, 400);
  OpenPaddock("orvinet", "Orv_M101");
  auto* selection = DinoSelection::Instance();
  selection->SetDinoList({Dino("Orv_M101", "orvinet"), Dino("Orv_M102", "orvinet")});
  auto* swipe = GameObject::Create("Swipes")->AddComponent<ca::zepho::LeanDinoSwipe>();
  Step();
  // The threshold is kept squared, so a swipe's squared length can be compared without a root.
  // With a 1000 px wide screen it is 300 x 300 = 90000.
  EXPECT_FLOAT_EQ(swipe->_minSqrDistForSwipe, 300.f * 300.f);
  swipe->SwipeNext({300, 0});
  EXPECT_EQ(DinoSelection::_current(), Dino("Orv_M101", "orvinet")) << "exactly 0.3 screens: no switch";
  // 301 squared is 90601, just over the limit, while the 300 before it only equals the limit and
  // is not enough.
  swipe->SwipeNext({301, 0});
  EXPECT_EQ(DinoSelection::_current(), Dino("Orv_M102", "orvinet"));
  // Lets the change of dinosaur finish before the next swipe asks for another.
  ASSERT_GT(Settle(), 0);
  // Vertical and negative, yet it counts: only the length matters here, and the method called
  // decides the direction.
  swipe->SwipePrevious({0, -400});
  EXPECT_EQ(DinoSelection::_current(), Dino("Orv_M101", "orvinet"));
  ASSERT_GT(Settle(), 0);
}

TEST_F(SelectionTest, ALegacyModelTurnsWithOneFingerAndComesBackBeforeTheCardOpens) {
  OpenPaddock("legacy", "Leg_005");
  // Drops what opening the paddock recorded, so that the list ends up holding only what closing
  // opens.
  Opened().clear();
  auto* holder = GameObject::Create("Holder");
  // The 30 degrees are the pose the model must return to, so they are set before the component
  // starts.
  holder->transform()->SetLocalEulerAngles({0, 30, 0});
  auto* rotation = holder->AddComponent<ca::zepho::DinoRotation>();
  Step();
  Input::SetTouches({{0, {100, 500}, {}, TouchPhase::Began, 1}});
  Step();
  Input::SetTouches({{0, {140, 500}, {40, 0}, TouchPhase::Moved, 1}});
  Step();
  // The drag is added to the starting pose: 30 - 40 x 0.5 = 10 degrees.
  EXPECT_NEAR(holder->transform()->localEulerAngles().y, 10.f, 1e-3f) << "-40 px x 0.5";
  Input::SetTouches({{0, {140, 500}, {}, TouchPhase::Moved, 1}, {1, {400, 500}, {}, TouchPhase::Moved, 1}});
  Step();
  EXPECT_NEAR(holder->transform()->localEulerAngles().y, 10.f, 1e-3f) << "two fingers: no turn";
  Input::SetTouches({});
  Step();

  // The component destroys itself when the turn is done. This reference then reads as empty,
  // whereas the plain pointer must not be used any more.
  engine::Ref<ca::zepho::DinoRotation> kept(rotation);
  rotation->OnClose();
  // Seven frames end in the middle of the way back, so the angle lies strictly between 10 and 30.
  // Ten more complete it.
  Step(7);
  float halfway = holder->transform()->localEulerAngles().y;
  EXPECT_GT(halfway, 10.f);
  EXPECT_LT(halfway, 30.f);
  EXPECT_TRUE(Opened().empty()) << "the card waits for the turn";
  Step(10);
  EXPECT_NEAR(holder->transform()->localEulerAngles().y, 30.f, 1e-3f);
  EXPECT_FALSE(kept) << "the component removed itself";
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(Opened(), std::vector<std::string>{"Card_Serie_Legacy_First -"});
}

TEST_F(SelectionTest, TheSampleScenesInitialiseTheirModelsInTheAppsFlow) {
  OpenPaddock("orvinet", "Orv_L103");
  auto* init = GameObject::FindObjectOfType<ca::zepho::EmberfallPaddockInit>();
  ASSERT_NE(init, nullptr);
  // In this flow the app makes the model itself, and the initialiser still has to run exactly once
  // for it.
  EXPECT_EQ(init->_initCount(), 1);
  ASSERT_NE(init->_dinoPrefab.get(), nullptr);
  EXPECT_EQ(init->_dinoPrefab->gameObject()->name(), "Orv_L103(Clone)");
  EXPECT_TRUE(init->_emberfallPaddockCamera->_freelook->enabled());
  EXPECT_FALSE(init->_lightingSwitcher->IsDay()) << "not owned: night";

  // Opened from the other line's paddock, so the app has to bring in a scene with the other kind
  // of initialiser, which then makes its own fixed camera.
  OpenPaddock("legacy", "Leg_009");
  auto* legacy = GameObject::FindObjectOfType<ca::zepho::LegacyPaddocksInit>();
  ASSERT_NE(legacy, nullptr);
  ASSERT_NE(legacy->_camera.get(), nullptr);
  EXPECT_FLOAT_EQ(legacy->_camera->fieldOfView(), 40.f);
}

}  // namespace
