// The ground-plane AR scene base: its start (downloads, permission with the anchor check,
// its window), taps on planes, the ways back to the paddock (the window's button, the menu
// pages, the app's return), and the stage's tracking handler.
#include "scan/ar/vuforia_scene.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/asset_download.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/navigation_button.h"
#include "platform/ar/anchor_stage.h"
#include "platform/ar/plane_finder.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_driver.h"
#include "scan/ar/custom_trackable_event_handler.h"
#include "screens/windows/instructions_window.h"
#include "tests/scan/flow/scan_flow_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::VuforiaScene;
using engine::GameObject;
using engine::Vector3;
using engine::ar::ArSession;
using engine::ui::UiDriver;

// SetUp registers the window's template under this guid and the download test opens it by the same
// guid, so both must use this constant.
const ScreenAddress kDownloadWindow{"window:TestDownload", "000000000000000000000000000000d1"};

// An AR scene as the lab and the photo mode make it: the model is set up with the window,
// and a tap places it on the highest plane.
class TestArScene : public VuforiaScene {
 public:
  // The base's setup has to finish before the model is made. The animator gets the UNLOCKED
  // parameter so that a test can read back the pose set for the loaded model. Readiness comes
  // last, after OnDinoLoaded, so a tap cannot be accepted while there is no model to place.
  engine::Routine SetupScene() override {
    engine::Routine base = VuforiaScene::SetupScene();
    co_await base;
    auto* model = GameObject::Create("Model", transform());
    model->AddComponent<engine::render::SkinnedMeshRenderer>();
    auto* animator = model->AddComponent<engine::ui::Animator>();
    auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
    controller->AddState("Idle", 0);
    controller->AddParameter(UNLOCKED, engine::ui::AnimatorControllerParameterType::Bool);
    animator->SetRuntimeAnimatorController(controller);
    OnDinoLoaded(model);
    _sceneRdy = readyOnSetup;
  }
  // Reads _highestPlane without a check, so it relies on being called only after a tap has set it.
  // Setting _objInit is what ends the taking of taps, and it also lets the app's return lead back
  // to the paddock.
  void OnGroundFound() override {
    placements.push_back(_highestPlane->position.y);
    _objInit = true;
    if (auto* m = _currentDinosaur.get()) {
      m->transform()->SetPosition(_highestPlane->position);
      m->SetActive(true);
    }
  }
  // Lets a test open the scene to taps at a moment of its choosing, after setup has ended with
  // readyOnSetup false.
  void MakeReady() { _sceneRdy = true; }

  // Read at the end of SetupScene, so it must be set before the scene object is activated, as
  // MakeScene does.
  bool readyOnSetup = true;
  // The height of each accepted plane, in order. A tap that was ignored leaves no entry, which is
  // how the tests tell the two apart.
  std::vector<float> placements;
};

// The button's name matters: the tests tap it by the path "Back".
void BuildSceneWindow(GameObject& root) {
  using namespace ca::zepho::ui::templates;
  MakeWindowRoot<LoggingWindow>(root, {WindowLayers::Middleground, Window::BackBehaviour::Ignore, false, true});
  GameObject* back = AddRect(root, "Back", Place::At({0.5f, 0.5f}, {120, 120}));
  back->AddComponent<engine::ui::Image>();
  back->AddComponent<ca::zepho::ui::NavigationButton>();
}

// Each test starts from a running app with a dinosaur chosen, then builds the AR scene by hand
// with MakeScene. Leaving the scene is observed from outside, by the windows that open afterwards.
class VuforiaSceneTest : public ScanFlowTest {
 protected:
  void SetUp() override {
    ScanFlowTest::SetUp();
    RegisterSampleContent();
    GrantCamera();
    engine::content::Addressables::RegisterTemplate(kDownloadWindow.guid, "AssetDownload", [](GameObject& root) {
      ca::zepho::ui::templates::MakeWindowRoot<ca::zepho::assets::AssetDownload>(
          root, {WindowLayers::Popup, Window::BackBehaviour::Ignore, false, true});
    });
    // In a dinosaur's card, from the collection.
    ASSERT_NE(OpenShell(), nullptr);
    // Going through the collection decides where the way back leads; the menu page test goes home
    // instead to get the other outcome.
    ASSERT_TRUE(TapAndSettle("Footer/Collection"));
    // The card's AR shortcut leaves the collection screen behind.
    UI::CloseInstant(WindowLayers::Foreground);
    ASSERT_TRUE(Settle());
    dino = Dino("Wild_S054", "wildmere");
    ca::zepho::DinoSelection::Set(dino);
    // Cleared last, so that windows opened on the way here are not counted as paddock openings.
    OpenedWindows().clear();
    TakeJournal();
  }

  // The AR scene's objects, as its scene holds them; it starts at the next frame.
  TestArScene* MakeScene(bool readyOnSetup = true) {
    MakeArCamera();
    auto* root = GameObject::Create("ArScene");
    // Inactive while the references are filled in, since activation at the end is what starts the
    // scene; its components would otherwise start without their window, finder and stage.
    root->SetActive(false);
    auto* initializer = root->AddComponent<ca::zepho::VuforiaInitializer>();
    auto* finder = GameObject::Create("PlaneFinder", root->transform())->AddComponent<engine::ar::PlaneFinder>();
    auto* stage = GameObject::Create("GroundPlaneStage", root->transform());
    stage->AddComponent<engine::ar::AnchorBehaviour>();
    stage->AddComponent<ca::zepho::CustomTrackableEventHandler>();
    auto* scene = root->AddComponent<TestArScene>();
    scene->_window = ca::zepho::ui::WindowPrefab{"ArSceneWindow", BuildSceneWindow};
    scene->_planeFinder = finder;
    scene->_groundPlaneStage = stage;
    scene->_vuforiaInitializer = initializer;
    // The warning needs a page and a button to be usable: the test without anchors presses its
    // first button, Button0, to leave.
    auto* warning = engine::ScriptableObject::CreateInstance<ca::zepho::Instructions>();
    warning->_instructions.push_back({});
    warning->_buttons.emplace_back("AR/NoAnchors/Ok");
    initializer->_noAnchorWarning = warning;
    scene->_dissolve = root->AddComponent<ca::zepho::Disolve>();
    scene->readyOnSetup = readyOnSetup;
    root->SetActive(true);
    return scene;
  }

  // How many times the dinosaur's paddock opened (its card is opened each time).
  static int PaddockOpenings() {
    int n = 0;
    // Searching back from position 0 matches only at the start of the name, so
    // "Card_Serie_Wildmere" counts and a name with "Card_" further in does not.
    for (const auto& o : OpenedWindows()) n += o.rfind("Card_", 0) == 0;
    return n;
  }
  // Only the height varies, as it is the value that placements records.
  static void Tap(float height) { ArSession::TapPlane(Vector3(0.2f, height, 1.f)); }

  // Kept because the menu page test has to select the dinosaur again after going home.
  ca::zepho::DinosaurBase* dino = nullptr;
};

// An open download window holds the start back. Twenty frames with no AR initialisation show that
// the scene is really waiting, and closing the window is enough to let it go on.
TEST_F(VuforiaSceneTest, TheSceneStartsAfterTheDownloadAndLeavesByItsBackButton) {
  UI::Open<Window>(WindowReference(kDownloadWindow.guid));
  ASSERT_TRUE(Settle());
  TestArScene* scene = MakeScene();
  Step(20);
  // The dinosaur's content is still coming: the camera waits.
  EXPECT_EQ(ArSession::initializeCount(), 0);
  UI::CloseInstant(WindowLayers::Popup);
  ASSERT_TRUE(Settle(false));
  ASSERT_TRUE(scene->_SceneRdy());
  EXPECT_EQ(Showing(WindowLayers::Middleground), "ArSceneWindow");
  EXPECT_EQ(Showing(WindowLayers::Background), "none");
  // The model is loaded hidden, with the dissolve look and its unlocked pose.
  auto* model = scene->_CurrentDinosaur();
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(scene->_dissolve->_Renderer(), scene->_CurrentDinoRenderer());
  EXPECT_TRUE(scene->_DinoAnimator()->GetBool(VuforiaScene::UNLOCKED));

  ASSERT_TRUE(UiDriver::Tap("Back"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PaddockOpenings(), 1);
  EXPECT_EQ(Showing(WindowLayers::Middleground), "Card_Serie_Wildmere");
  EXPECT_NE(ActiveScene(), "Main");
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
}

// Early taps are dropped, not stored. Had the one at 0.4 been remembered, it would be higher than
// the later tap at 0.3 and would show up in placements; instead 0.3 is the only entry.
TEST_F(VuforiaSceneTest, TapsCountOnlyOnceTheSceneIsReadyAndUntilTheModelIsPlaced) {
  TestArScene* scene = MakeScene(false);
  ASSERT_TRUE(Settle(false));
  ASSERT_FALSE(scene->_SceneRdy());
  Tap(0.1f);
  Tap(0.4f);
  Step(2);
  EXPECT_TRUE(scene->placements.empty());
  EXPECT_FALSE(scene->_HighestPlane().has_value());

  scene->MakeReady();
  // A tap that met no plane is no result.
  ArSession::TapPlane(std::nullopt);
  Step(2);
  EXPECT_TRUE(scene->placements.empty());
  Tap(0.3f);
  Step(2);
  EXPECT_EQ(scene->placements, std::vector<float>{0.3f});
  EXPECT_TRUE(scene->_ObjInit());
  EXPECT_TRUE(scene->_CurrentDinosaur()->activeSelf());
  // Higher than the plane in use, yet ignored, because the model is already placed.
  Tap(0.9f);
  Step(2);
  EXPECT_EQ(scene->placements, std::vector<float>{0.3f});
}

// The same loss and return of focus is played twice. Before placement it must change nothing;
// after placement it opens the paddock once.
TEST_F(VuforiaSceneTest, TheAppComingBackLeavesOnlyOnceTheModelIsPlaced) {
  TestArScene* scene = MakeScene();
  ASSERT_TRUE(Settle(false));
  engine::Engine::SetFocused(false);
  Step();
  engine::Engine::SetFocused(true);
  Step();
  EXPECT_FALSE(scene->_Clicked());
  Tap(0.f);
  Step(2);
  ASSERT_TRUE(scene->_ObjInit());
  engine::Engine::SetFocused(false);
  Step();
  engine::Engine::SetFocused(true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PaddockOpenings(), 1);
}

TEST_F(VuforiaSceneTest, AMenuPageOverTheSceneHoldsTheTapsAndSendsItBackOverTheCollection) {
  struct Case {
    const char* page;
    bool fromCollection;
  };
  const Case cases[] = {{"Header/Settings", true}, {"Header/Wishlist", true}, {"Header/Settings", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + (c.fromCollection ? " over the collection" : " over home"));
    // Each case needs a fresh app, so the fixture is rebuilt inside the loop, the first time right
    // after the framework's own SetUp.
    TearDown();
    SetUp();
    if (!c.fromCollection) {
      ASSERT_TRUE(TapAndSettle("Footer/Home"));
      // The selection is made again after going home, and the window list cleared, so the scene
      // starts with the same dinosaur and a count of zero.
      ca::zepho::DinoSelection::Set(dino);
      OpenedWindows().clear();
    }
    TestArScene* scene = MakeScene();
    ASSERT_TRUE(Settle(false));
    ASSERT_TRUE(UiDriver::Tap(c.page));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(scene->_HasFocus());
    // Tapped while the page covers the scene. In the home case the same height is tapped again
    // later and gives exactly one entry, so this tap was not kept.
    Tap(0.2f);
    Step(2);
    EXPECT_TRUE(scene->placements.empty());
    UI::Close(WindowLayers::Foreground);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PaddockOpenings(), c.fromCollection ? 1 : 0);
    if (!c.fromCollection) {
      // Staying, the scene takes taps again.
      EXPECT_TRUE(scene->_HasFocus());
      Tap(0.2f);
      Step(2);
      EXPECT_EQ(scene->placements, std::vector<float>{0.2f});
    }
  }
}

// The model is placed first, because the app's return only counts from then on. The three requests
// follow with no frame between them, so the scene must remember at once that it is already
// leaving.
TEST_F(VuforiaSceneTest, GoingBackHappensOnceWhateverAsksForIt) {
  TestArScene* scene = MakeScene();
  ASSERT_TRUE(Settle(false));
  Tap(0.f);
  Step(2);
  scene->GoBack();
  scene->GoBack();
  scene->OnApplicationFocus(true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PaddockOpenings(), 1);
}

TEST_F(VuforiaSceneTest, WithoutGroundAnchorsTheWarningLeadsBackToThePaddock) {
  // Set before the scene is made, because the anchor check is part of its start.
  ArSession::SetAnchorsSupported(false);
  TestArScene* scene = MakeScene();
  ASSERT_TRUE(Settle(false));
  EXPECT_FALSE(scene->_SceneRdy());
  ASSERT_NE(UI::GetWindow<ca::zepho::ui::InstructionsWindow>(), nullptr);
  ASSERT_TRUE(UiDriver::Tap("Panel/Buttons/Button0"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PaddockOpenings(), 1);
}

// The renderer sits on an inactive child and is still switched on, so the handler must reach
// inactive objects as well. Both ways of being found are tried: the simulated call and a real
// anchor.
TEST_F(VuforiaSceneTest, TheStagesTrackingSwitchesOnEverythingUnderIt) {
  auto* stage = GameObject::Create("Stage");
  auto* handler = stage->AddComponent<ca::zepho::CustomTrackableEventHandler>();
  auto* anchor = stage->AddComponent<engine::ar::AnchorBehaviour>();
  auto* hidden = GameObject::Create("Hidden", stage->transform());
  auto* renderer = hidden->AddComponent<engine::render::MeshRenderer>();
  auto* canvas = GameObject::Create("Label", stage->transform())->AddComponent<engine::ui::Canvas>();
  renderer->SetEnabled(false);
  canvas->SetEnabled(false);
  hidden->SetActive(false);
  int found = 0;
  handler->onTargetFound().Add([&] { ++found; });
  handler->SimulateTrackingFound();
  EXPECT_TRUE(renderer->enabled());
  EXPECT_TRUE(canvas->enabled());
  EXPECT_EQ(found, 1);
  // Switched off again so that the anchor has something to do; without this the next check would
  // pass on the first call's result.
  renderer->SetEnabled(false);
  anchor->Anchor({0, 0.5f, 1});
  EXPECT_TRUE(renderer->enabled());
  EXPECT_EQ(found, 2);
  // Anchoring also moves the stage to the given point, besides reporting the target as found.
  EXPECT_EQ(stage->transform()->position(), Vector3(0, 0.5f, 1));
}

}  // namespace
}  // namespace kuvo::testing
