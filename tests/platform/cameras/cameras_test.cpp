// The virtual-camera stand-in: the live camera, cuts and blends, the input provider, the
// free-look ring and target groups.
#include <gtest/gtest.h>

#include "platform/cameras/camera_brain.h"
#include "platform/cameras/camera_input.h"
#include "platform/cameras/impulse_source.h"
#include "platform/cameras/target_group.h"
#include "platform/cameras/virtual_camera.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;
using namespace engine::cameras;

class CamerasTest : public kuvo::testing::EngineTest {
 protected:
  // The priority of 10 is the same for each camera unless a test passes its own, so two cameras
  // made without one tie, and the tie goes to the one enabled last.
  VirtualCamera* Camera(const std::string& name, Vector3 at, int priority = 10) {
    auto* c = GameObject::Create(name)->AddComponent<VirtualCamera>();
    c->transform()->SetPosition(at);
    c->priority = priority;
    return c;
  }
};

TEST_F(CamerasTest, TheBrainCutsToTheFirstCameraAndBlendsBetweenLaterOnes) {
  auto* brain = GameObject::Create("Main")->AddComponent<CameraBrain>();
  auto* a = Camera("A", {0, 0, 0});
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_EQ(brain->cutCount(), 1);
  auto* b = Camera("B", {10, 0, 0});
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b) << "same priority: the latest enabled";
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->BlendingFrom(), a);
  // One frame into the blend the brain has left A at x = 0 but covered less than a tenth of the
  // way to B at x = 10. Both bounds are needed: a cut would land on 10, and a blend that had not
  // started would stay on 0.
  EXPECT_GT(brain->transform()->position().x, 0.f);
  EXPECT_LT(brain->transform()->position().x, 1.f);
  Step(60);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(brain->transform()->position(), (Vector3{10, 0, 0}));

  a->priority = 20;
  // A blend time of zero turns the switch into a cut, so the cut count rises to 2 and the brain
  // stands at A's position within the same step.
  brain->defaultBlend.time = 0.f;
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a) << "a higher priority wins";
  EXPECT_EQ(brain->cutCount(), 2);
  EXPECT_EQ(brain->transform()->position(), Vector3::zero());
  a->SetEnabled(false);
  brain->defaultBlend.style = CameraBlend::Style::Cut;
  // The time is deliberately not zero here, so that the Cut style alone can account for the
  // missing blend. Disabling A takes it out of the choice in spite of its priority of 20.
  brain->defaultBlend.time = 3.f;
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_FALSE(brain->IsBlending()) << "a cut style never blends";
  // The first move from A to B is the one blend; the two switches after it were cuts.
  EXPECT_EQ(brain->blendCount(), 1);
}

TEST_F(CamerasTest, AnOwnedInputProviderLastsAsLongAsItsOwner) {
  auto* owner = GameObject::Create("Owner");
  CameraInput::SetAxisProvider([](const std::string& axis) { return axis == "Mouse X" ? 2.f : 0.f; }, owner);
  EXPECT_FLOAT_EQ(CameraInput::GetInputAxis("Mouse X"), 2.f);
  auto* other = GameObject::Create("Other");
  CameraInput::ClearAxisProvider(other);
  EXPECT_TRUE(CameraInput::HasAxisProvider()) << "only its owner removes it";
  Object::DestroyImmediate(owner);
  EXPECT_FALSE(CameraInput::HasAxisProvider());
  // With no provider an axis reads 0 instead of failing, so callers need not ask HasAxisProvider
  // first.
  EXPECT_FLOAT_EQ(CameraInput::GetInputAxis("Mouse X"), 0.f);
  CameraInput::SetAxisProvider([](const std::string&) { return 1.f; });
  CameraInput::ClearAxisProvider();
  EXPECT_FALSE(CameraInput::HasAxisProvider());
}

TEST_F(CamerasTest, AFreeLookCameraRingsItsTargetAndTurnsWithItsAxes) {
  auto* target = GameObject::Create("Target");
  target->transform()->SetPosition({0, 0, 5});
  auto* freelook = GameObject::Create("FreeLook")->AddComponent<FreeLookCamera>();
  freelook->SetFollow(target->transform());
  // Each orbit is a height and a radius, listed top, middle, bottom. The target stands at z = 5,
  // so the middle orbit puts the camera at height 2 and z = 5 - 6 = -1.
  freelook->orbits = {{{4, 2}, {2, 6}, {0, 3}}};
  ASSERT_NE(freelook->GetRig(2), nullptr);
  EXPECT_NE(freelook->GetRig(0)->noise(), nullptr);
  EXPECT_EQ(freelook->GetRig(3), nullptr);
  EXPECT_EQ(freelook->PosePosition(), (Vector3{0, 2, -1})) << "middle orbit, behind";
  freelook->yAxis.value = 1.f;
  EXPECT_EQ(freelook->PosePosition(), (Vector3{0, 4, 3})) << "top orbit";
  // The vertical axis runs from 0 at the bottom through 0.5 in the middle to 1 at the top. At 0.25
  // height and radius are both averaged: (0 + 2) / 2 = 1 and (3 + 6) / 2 = 4.5, which gives z =
  // 0.5.
  freelook->yAxis.value = 0.25f;
  EXPECT_EQ(freelook->PosePosition(), (Vector3{0, 1, 0.5f})) << "halfway to the bottom";
  freelook->yAxis.value = 0.5f;
  freelook->xAxis.value = 90.f;
  // The bias is added to the horizontal axis, 90 + 90 = 180 degrees, which carries the camera
  // round to z = 5 + 6 = 11.
  freelook->headingBias = 90.f;
  Vector3 p = freelook->PosePosition();
  EXPECT_NEAR(p.x, 0.f, 1e-4f);
  EXPECT_NEAR(p.z, 11.f, 1e-4f) << "heading 180: in front";
  EXPECT_NEAR(Vector3::Angle(freelook->PoseRotation() * Vector3::forward(), target->transform()->position() - p), 0.f,
              0.01f);

  CameraInput::SetAxisProvider([](const std::string& axis) { return axis == "Mouse X" ? 1.f : -1.f; });
  Step();
  // A step lasts a thirtieth of a second. At full input the horizontal axis turns 300 degrees a
  // second, so 90 becomes 100; the vertical one loses 2 / 30.
  EXPECT_NEAR(freelook->xAxis.value, 90.f + 300.f / 30.f, 1e-3f);
  EXPECT_NEAR(freelook->yAxis.value, 0.5f - 2.f / 30.f, 1e-4f);
  freelook->xAxis.value = 175.f;
  Step();
  // 175 + 10 = 185 lies past the end of the range and comes back in as -175.
  EXPECT_NEAR(freelook->xAxis.value, -175.f, 1e-3f) << "wraps";
  Step(30);
  EXPECT_FLOAT_EQ(freelook->yAxis.value, 0.f) << "clamps";
}

TEST_F(CamerasTest, TargetGroupsCentreOnTheirWeightedLiveTargets) {
  auto* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  b->transform()->SetPosition({4, 0, 0});
  // The centre is (0 * 1 + 4 * 3) / (1 + 3) = 3. The null entry's weight of 5 must stay out of the
  // divisor too, or the result would be 12 / 9.
  group->targets = {{a->transform(), 1.f, 0.f}, {b->transform(), 3.f, 0.f}, {nullptr, 5.f, 0.f}};
  Step();
  EXPECT_EQ(group->transform()->position(), (Vector3{3, 0, 0}));
  group->targets[1].weight = 0.f;
  // The list still holds the destroyed object's entry, and the other target now weighs nothing, so
  // the total weight is zero and there is nothing to divide by.
  Object::DestroyImmediate(a);
  Step();
  EXPECT_EQ(group->transform()->position(), (Vector3{3, 0, 0})) << "nothing to centre on: it stays";
}

TEST_F(CamerasTest, ImpulsesAreRecordedAndAnnounced) {
  auto* source = GameObject::Create("Jolt")->AddComponent<ImpulseSource>();
  std::vector<Vector3> heard;
  ImpulseSource::onImpulse().Add([&](ImpulseSource*, Vector3 v) { heard.push_back(v); });
  // Without an argument the impulse is one unit straight down.
  source->GenerateImpulse();
  source->GenerateImpulse({1, 0, 0});
  EXPECT_EQ(source->generated(), (std::vector<Vector3>{{0, -1, 0}, {1, 0, 0}}));
  EXPECT_EQ(heard, source->generated());
}

}  // namespace
