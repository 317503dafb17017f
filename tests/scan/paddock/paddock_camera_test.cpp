// The paddock camera: the cut to the start view and the blend to the free-look orbit, the
// user's drag, the shakes, and the input provider's life.
#include <gtest/gtest.h>

#include "core/catalogue/placement.h"
#include "platform/cameras/camera_input.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/resources.h"
#include "scan/paddock/dinosaur_camera_shake.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/paddock_camera_updated.h"
#include "scan/paddock/paddock_sample_content.h"
#include "tests/scan/paddock/paddock_fixture.h"

namespace {

using ca::zepho::PaddockCameraUpdated;
using ca::zepho::PaddockSampleContent;
using engine::GameObject;
using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using kuvo::testing::kFrame;

class PaddockCameraTest : public kuvo::testing::EngineTest {
 protected:
  // Init inside a frame (its routines then wait for the next one), that frame stepped.
  void InitInFrame(bool unlocked, ca::zepho::DinosaurPosScene* pos = nullptr) {
    // Without a placement of its own, a test gets the one built in SetUp.
    kuvo::testing::InFrame::Run([=, this] { camera->Init(unlocked, model, pos ? pos : placement, false); });
  }
  void SetUp() override {
    EngineTest::SetUp();
    camera = PaddockSampleContent::BuildPaddockCamera();
    auto* root = GameObject::Create("Model");
    // The cast holds only because the model is built as the Updated kind on this same line;
    // another kind would need another type.
    model = static_cast<ca::zepho::DinosaurPrefabUpdated*>(
        PaddockSampleContent::BuildModel(*root, PaddockSampleContent::ModelKind::Updated));
    // Moved off the origin, so that a camera or target left at zero cannot pass for one placed by
    // the model.
    root->transform()->SetPosition({1, 0, 2});
    placement =
        engine::Resources::LoadAssetFromJson<ca::zepho::DinosaurPosScene>({{"name", "Pos"},
                                                                           {"_freeLookBias", 30},
                                                                           {"_cameraRigs",
                                                                            {{{"_height", 2.5}, {"_radius", 6}},
                                                                             {{"_height", 1.2}, {"_radius", 8}},
                                                                             {{"_height", 0.4}, {"_radius", 5}}}}});
  }
  void TearDown() override {
    // The editor flag is global. It is put back after each test, because a later one would
    // otherwise read the mouse instead of touches.
    engine::Application::SetIsEditor(false);
    EngineTest::TearDown();
  }
  static void Drag(Vector2 delta, Vector2 secondDelta = {}, bool twoFingers = false) {
    // Only the movement of a finger matters to these tests; the positions are fixed and stand
    // still.
    std::vector<Touch> touches{{0, {500, 500}, delta, TouchPhase::Moved, 1}};
    if (twoFingers) touches.push_back({1, {700, 500}, secondDelta, TouchPhase::Moved, 1});
    Input::SetTouches(touches);
  }
  engine::cameras::CameraBrain* brain() const { return camera->_brain.get(); }
  engine::cameras::FreeLookCamera* freelook() const { return camera->_freelook.get(); }

  PaddockCameraUpdated* camera = nullptr;
  ca::zepho::DinosaurPrefabUpdated* model = nullptr;
  ca::zepho::DinosaurPosScene* placement = nullptr;
};

TEST_F(PaddockCameraTest, InitCutsToTheStartViewAndBlendsToTheOrbitOneFrameLater) {
  EXPECT_FALSE(freelook()->enabled()) << "from creation";
  InitInFrame(true);
  // During the frame of Init the blend time is zero, which makes the switch to the start view a
  // cut. The authored two seconds are kept in _defaultBlendTime meanwhile, to be given back a
  // frame later.
  EXPECT_FLOAT_EQ(brain()->defaultBlend.time, 0.f);
  EXPECT_FLOAT_EQ(camera->_defaultBlendTime, 2.f);
  EXPECT_EQ(camera->_start->transform()->position(), model->_camStartPos->position());
  const auto& orbits = freelook()->orbits;
  EXPECT_FLOAT_EQ(orbits[0].height, 2.5f);
  EXPECT_FLOAT_EQ(orbits[1].radius, 8.f);
  EXPECT_FLOAT_EQ(orbits[2].height, 0.4f);
  EXPECT_FLOAT_EQ(freelook()->headingBias, 30.f);
  EXPECT_EQ(freelook()->follow(), model->transform());
  const auto& targets = camera->_composer->targets;
  // Init fills in who is looked at, in the order root, body, head, and leaves the weights and
  // radii alone. The ASSERT guards the indexing below.
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_EQ(targets[0].target.get(), model->transform());
  EXPECT_EQ(targets[1].target.get(), model->_lookAtBody.get());
  EXPECT_EQ(targets[2].target.get(), model->_lookAtHead.get());
  EXPECT_FLOAT_EQ(targets[2].weight, 0.5f) << "weights and radii stay as authored";
  EXPECT_FLOAT_EQ(targets[1].radius, 0.5f);
  EXPECT_EQ(camera->_rigs.size(), 3u);

  EXPECT_EQ(brain()->ActiveVirtualCamera(), camera->_start.get());
  EXPECT_FALSE(brain()->IsBlending()) << "a cut";
  EXPECT_EQ(brain()->transform()->position(), model->_camStartPos->position());
  // The orbit must stay off in this frame. Were it on already, the brain could go to it before the
  // cut to the start view was made.
  EXPECT_FALSE(freelook()->enabled());

  // The waiting routine now swaps the cameras and restores the blend time, so the change to the
  // orbit takes two seconds instead of none.
  Step();
  EXPECT_TRUE(freelook()->enabled());
  EXPECT_FALSE(camera->_start->enabled());
  EXPECT_FLOAT_EQ(brain()->defaultBlend.time, 2.f);
  EXPECT_EQ(brain()->ActiveVirtualCamera(), freelook());
  EXPECT_TRUE(brain()->IsBlending());
  EXPECT_FLOAT_EQ(brain()->BlendDuration(), 2.f);
  EXPECT_NEAR(freelook()->xAxis.value, 180.f, 1e-3f);
  // Two seconds are 60 frames, well inside the limit of 200.
  int frames = StepUntil([&] { return !brain()->IsBlending(); }, 200);
  EXPECT_NEAR(frames * kFrame, 2.0, 2 * kFrame);
  EXPECT_EQ(brain()->transform()->position(), freelook()->PosePosition());
}

TEST_F(PaddockCameraTest, InputFollowsTheFirstFingerOnlyWhileEnabled) {
  // Initialised as locked, so dragging has no effect until ToggleCameraInput switches it on.
  camera->Init(false, model, placement, false);
  Step(2);
  float x = freelook()->xAxis.value, y = freelook()->yAxis.value;
  Drag({100, 40});
  Step();
  EXPECT_FLOAT_EQ(freelook()->xAxis.value, x) << "locked: dragging does nothing";
  EXPECT_FLOAT_EQ(freelook()->yAxis.value, y);

  camera->ToggleCameraInput(true);
  Drag({100, 4});
  Step();
  float dt = static_cast<float>(kFrame);
  // 100 / -50 is -2, times 300 and 1/30 s gives -20: a drag to the right lowers the axis.
  // Vertically 4 / -10 * 2 / 30 is about -0.027.
  EXPECT_NEAR(freelook()->xAxis.value, x + 100.f / -50.f * 300.f * dt, 1e-3f);
  EXPECT_NEAR(freelook()->yAxis.value, y + 4.f / -10.f * 2.f * dt, 1e-4f);

  x = freelook()->xAxis.value;
  y = freelook()->yAxis.value;
  // The first finger alone gives +10 on the horizontal axis. The second one moves far enough, 400
  // each way, that adding it in would be plain to see.
  Drag({-50, 0}, {400, 400}, true);
  Step();
  EXPECT_NEAR(freelook()->xAxis.value, x + -50.f / -50.f * 300.f * dt, 1e-3f) << "the second finger is ignored";
  EXPECT_FLOAT_EQ(freelook()->yAxis.value, y);

  Input::SetTouches({});
  Step();
  EXPECT_FLOAT_EQ(camera->HandleTouchInputs("Mouse X"), 0.f);
  // Switched off again while a finger is dragging, the input must fall back to zero instead of
  // keeping its last value.
  camera->ToggleCameraInput(false);
  Drag({100, 100});
  Step();
  EXPECT_FLOAT_EQ(camera->HandleTouchInputs("Other"), 0.f);
  EXPECT_FLOAT_EQ(engine::cameras::CameraInput::GetInputAxis("Mouse X"), 0.f);
}

TEST_F(PaddockCameraTest, InTheEditorTheMouseTurnsTheCameraWhileLeftControlIsHeld) {
  engine::Application::SetIsEditor(true);
  camera->Init(true, model, placement, false);
  Step(2);
  // The first position only sets the baseline, since movement is measured from one frame to the
  // next.
  Input::SetMouse({100, 100}, false);
  Step();
  Input::SetMouse({150, 80}, false);
  Step();
  EXPECT_FLOAT_EQ(engine::cameras::CameraInput::GetInputAxis("Mouse X"), 0.f) << "without Left Control";
  Input::HoldKey(engine::KeyCode::LeftControl, true);
  Input::SetMouse({170, 70}, false);
  Step();
  // From (150, 80) to (170, 70) the mouse moves 20 and -10, which the provider reports as 2 and
  // -1, a tenth of the distance.
  EXPECT_FLOAT_EQ(engine::cameras::CameraInput::GetInputAxis("Mouse X"), 2.f);
  EXPECT_FLOAT_EQ(engine::cameras::CameraInput::GetInputAxis("Mouse Y"), -1.f);
  EXPECT_FLOAT_EQ(engine::cameras::CameraInput::GetInputAxis("Horizontal"), 0.f);
}

TEST_F(PaddockCameraTest, ASecondInitCutsBackAndBlendsAgainWithTheSameRigs) {
  InitInFrame(true);
  // Only a few frames into the two second blend, so the second Init has to interrupt a running
  // blend and not just follow a finished one.
  Step(3);
  InitInFrame(true);
  // The rigs are not added a second time; a longer list would make shakes treat the same rig
  // twice.
  EXPECT_EQ(camera->_rigs.size(), 3u);
  EXPECT_TRUE(camera->_start->enabled());
  EXPECT_FALSE(freelook()->enabled());
  EXPECT_EQ(brain()->ActiveVirtualCamera(), camera->_start.get());
  EXPECT_EQ(brain()->transform()->position(), model->_camStartPos->position()) << "cut back";
  Step();
  EXPECT_TRUE(brain()->IsBlending());
  EXPECT_FLOAT_EQ(brain()->BlendDuration(), 2.f);

  // Two initialisations before the first blend is given back keep the authored blend.
  camera->Init(true, model, placement, false);
  // This call finds the blend time already at 0 from the call before. Storing that 0 as the
  // authored value would lose the two seconds for good and turn later blends into cuts.
  camera->Init(false, model, placement, false);
  Step(2);
  EXPECT_FLOAT_EQ(brain()->defaultBlend.time, 2.f);
  camera->Init(true, model, placement, false);
  Step(2);
  EXPECT_FLOAT_EQ(brain()->BlendDuration(), 2.f);
}

TEST_F(PaddockCameraTest, AShakePlaysTheWobbleForItsTimeThenRestoresTheHandheldNoise) {
  camera->Init(true, model, placement, false);
  Step(2);
  auto* shake = model->GetComponentInChildren<ca::zepho::DinosaurCameraShake>();
  // Init installs the camera's action on the model's forwarder, so a shake started on the model
  // reaches the rigs without either side looking for the other.
  ASSERT_TRUE(shake->_onShake) << "linked by Init";
  auto noiseOf = [&](int rig) { return freelook()->GetRig(rig)->noise(); };
  shake->_frequencyGain = 2.f;
  shake->_amplitudeGain = 3.f;
  shake->Shake(1.f);
  // The noise changes at once, on each of the three rigs, with the gains taken from the forwarder.
  for (int rig = 0; rig < 3; ++rig) {
    EXPECT_EQ(noiseOf(rig)->profile, camera->_wobbleNoise);
    EXPECT_FLOAT_EQ(noiseOf(rig)->frequencyGain, 2.f);
    EXPECT_FLOAT_EQ(noiseOf(rig)->amplitudeGain, 3.f);
  }
  int frames = StepUntil([&] { return noiseOf(1)->profile == camera->_handheldNoise; }, 100);
  EXPECT_NEAR(frames * kFrame, 1.0, 2 * kFrame);
  // Restoring means the profile and both gains, which go back to 1; two other rigs are checked
  // here than the one waited on.
  EXPECT_FLOAT_EQ(noiseOf(0)->frequencyGain, 1.f);
  EXPECT_FLOAT_EQ(noiseOf(2)->amplitudeGain, 1.f);

  // Overlapping shakes: the earlier one's end restores the handheld noise first.
  camera->Shake(1.f, 1.f, 1.f);
  Step(15);
  camera->Shake(1.f, 4.f, 4.f);
  EXPECT_FLOAT_EQ(noiseOf(0)->amplitudeGain, 4.f);
  // The first shake ends at frame 30, while the second, begun at frame 15, would run to frame 45.
  // The noise is restored at frame 30, so about 15 more frames are counted here.
  frames = StepUntil([&] { return noiseOf(0)->profile == camera->_handheldNoise; }, 100);
  EXPECT_NEAR((15 + frames) * kFrame, 1.0, 2 * kFrame);
}

TEST_F(PaddockCameraTest, TheInputProviderGoesWithThePaddockCamera) {
  camera->Init(true, model, placement, false);
  EXPECT_TRUE(engine::cameras::CameraInput::HasAxisProvider());
  engine::Object::Destroy(camera->gameObject());
  Step();
  // The provider is registered globally and outlives a scene object unless removed. One left
  // behind would still answer for a camera that is gone.
  EXPECT_FALSE(engine::cameras::CameraInput::HasAxisProvider());
  Drag({100, 100});
  Step();
  EXPECT_FLOAT_EQ(engine::cameras::CameraInput::GetInputAxis("Mouse X"), 0.f) << "the engine's axes answer";
}

TEST_F(PaddockCameraTest, WithoutAModelOrRigsTheCameraStaysWhereItIs) {
  camera->Init(true, nullptr, placement, false);
  Step(2);
  EXPECT_FALSE(freelook()->enabled()) << "nothing to orbit";
  auto* bare = engine::Resources::LoadAssetFromJson<ca::zepho::DinosaurPosScene>({{"name", "NoRigs"}});
  // A copy taken before Init, so it still holds the authored values if Init changes the orbits.
  auto authored = freelook()->orbits;
  camera->Init(true, model, bare, false);
  Step(2);
  EXPECT_TRUE(freelook()->enabled());
  EXPECT_FLOAT_EQ(freelook()->orbits[1].radius, authored[1].radius) << "authored orbits kept";
}

}  // namespace
