// The dissolve reveal: the cut plane's global values, the lab reveal (plane down, then the
// sphere), the photo reveal (plane up, then parked), the post-processing fades and the
// sphere's global values.
#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "platform/render/shader_globals.h"
#include "platform/render/volume.h"
#include "scan/ar/plane_dissolve.h"
#include "scan/ar/sphere_dissolve.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;
using engine::render::ShaderGlobals;

// The plane drives the whole reveal: it moves itself, scales the sphere and fades the volume, so
// the fixture wires those two into it and the tests step frames and read the results. Thirty steps
// make one second, which is why the checks fall at multiples of 30 with a frame to spare.
class DissolveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plane = GameObject::Create("Plane")->AddComponent<PlaneDissolve>();
    auto* sphereObject = GameObject::Create("Sphere");
    sphereObject->transform()->SetPosition({0.3f, 0, 0.2f});
    sphere = sphereObject->AddComponent<SphereDissolve>();
    volume = GameObject::Create("Volume")->AddComponent<engine::render::Volume>();
    // Off and at weight 0, so that a test sees the reveal itself switch the volume on and fade it
    // in.
    volume->SetEnabled(false);
    volume->weight = 0;
    plane->_sphereDissolve = sphere;
    plane->_postProcessVolume = volume;
    // A model one unit tall standing on the floor.
    auto* model = GameObject::Create("Model");
    model->transform()->SetPosition({0.3f, 0, 0.2f});
    renderer = model->AddComponent<engine::render::SkinnedMeshRenderer>();
    // Centre 0.5 and height 1 put the feet at y 0 and the top at y 1, the two ends of the plane's
    // travel in both reveals.
    renderer->SetLocalBounds({{0, 0.5f, 0}, {0.6f, 1.f, 0.8f}});
    plane->_onLabSpawnCompleted = [this] { ++labSpawned; };
  }

  // The keyword is global to the shaders, so no component is needed to read it.
  static bool Cutting() { return ShaderGlobals::IsKeywordEnabled(PlaneDissolve::CALCULATE_DISSOLVE); }
  float PlaneY() const { return plane->transform()->position().y; }

  PlaneDissolve* plane = nullptr;
  SphereDissolve* sphere = nullptr;
  engine::render::Volume* volume = nullptr;
  engine::render::SkinnedMeshRenderer* renderer = nullptr;
  int labSpawned = 0;
};

// The distance is minus the dot product of the plane's up direction and its position. At (4, 2,
// -1) unrotated that is -2, and x and z play no part; turned over at y 2 the normal is (0, -1, 0)
// and the distance becomes +2.
TEST_F(DissolveTest, ThePlanesValuesFollowItWhateverMovesIt) {
  struct Case {
    Vector3 position;
    Vector3 euler;
    Vector4 normal;
    float distance;
  };
  const Case cases[] = {
      {{0, 0.5f, 0}, {0, 0, 0}, {0, 1, 0, 0}, -0.5f},
      {{4, 2, -1}, {0, 0, 0}, {0, 1, 0, 0}, -2.f},
      // Turned over, as the photo mode turns it.
      {{0, 2, 0}, {180, 0, 0}, {0, -1, 0, 0}, 2.f},
  };
  for (const Case& c : cases) {
    plane->transform()->SetPosition(c.position);
    plane->transform()->SetEulerAngles(c.euler);
    Step();
    Vector4 n = ShaderGlobals::GetVector(PlaneDissolve::PlaneNormal);
    EXPECT_NEAR(n.x, c.normal.x, 1e-5);
    EXPECT_NEAR(n.y, c.normal.y, 1e-5);
    EXPECT_NEAR(n.z, c.normal.z, 1e-5);
    EXPECT_EQ(n.w, 0.f);
    EXPECT_NEAR(ShaderGlobals::GetFloat(PlaneDissolve::PlaneDistance), c.distance, 1e-5);
  }
}

// The plane goes from y 1 to y 0 in 60 frames, then the sphere grows from 0 to 2 in the next 60.
// Cutting must last until the sphere is full, and the callback comes at that moment, before the
// volume has faded out.
TEST_F(DissolveTest, TheLabRevealLowersThePlaneThenGrowsTheSphere) {
  plane->SetAnimationAndStartDissolveEffect(renderer, true);
  EXPECT_TRUE(Cutting());
  // Updating off screen is on only until the plane has been placed at the model's top.
  EXPECT_TRUE(renderer->updateWhenOffscreen());
  // Two ends of frame later the plane stands at the model's top.
  Step(2);
  EXPECT_FALSE(renderer->updateWhenOffscreen());
  EXPECT_NEAR(PlaneY(), 1.f, 1e-5);
  EXPECT_NEAR(plane->transform()->position().x, 0.3f, 1e-5);
  // This is the height the plane is heading for: the feet here, the top in the photo reveal.
  EXPECT_NEAR(plane->_animationHeight, 0.f, 1e-5);
  EXPECT_TRUE(volume->enabled());
  EXPECT_TRUE(sphere->_sendSpherePositionAndRadius);
  EXPECT_EQ(sphere->transform()->localScale(), Vector3::zero());

  Step(30);
  EXPECT_NEAR(volume->weight, 1.f, 1e-5);
  // The tolerance covers one frame of travel, 1/60 or about 0.017.
  EXPECT_NEAR(PlaneY(), 0.5f, 0.02f);
  Step(30);
  EXPECT_NEAR(PlaneY(), 0.f, 1e-5);
  // The sphere may already have grown for a frame, 2/60 or about 0.033, hence a bound and not
  // zero.
  EXPECT_LT(sphere->transform()->localScale().x, 0.05f);
  Step(30);
  EXPECT_NEAR(sphere->transform()->localScale().x, 1.f, 0.05f);
  EXPECT_EQ(labSpawned, 0);
  EXPECT_TRUE(Cutting());
  // Four seconds after the plane started to move the lab is revealed.
  Step(31);
  EXPECT_EQ(sphere->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(labSpawned, 1);
  EXPECT_FALSE(Cutting());
  EXPECT_FALSE(sphere->_sendSpherePositionAndRadius);
  Step(31);
  EXPECT_NEAR(volume->weight, 0.f, 1e-5);
  EXPECT_FALSE(volume->enabled());
  // Still one: the end of the fade does not announce the lab a second time.
  EXPECT_EQ(labSpawned, 1);
}

// The same call with false runs the other way, from the feet to the top, and leaves the sphere
// alone: its scale stays at one and the lab callback is not called.
TEST_F(DissolveTest, ThePhotoRevealRaisesThePlaneAndParksItFarAbove) {
  plane->SetAnimationAndStartDissolveEffect(renderer, false);
  Step(2);
  EXPECT_NEAR(PlaneY(), 0.f, 1e-5);
  EXPECT_NEAR(plane->_animationHeight, 1.f, 1e-5);
  Step(30);
  EXPECT_NEAR(PlaneY(), 0.5f, 0.02f);
  EXPECT_TRUE(Cutting());
  Step(31);
  // Nothing of the model stays cut.
  EXPECT_NEAR(PlaneY(), 1.f + PlaneDissolve::PARKED_HEIGHT, 1e-3);
  // Cutting stops as soon as the plane is parked, while the volume needs another second to fade.
  EXPECT_FALSE(Cutting());
  EXPECT_TRUE(volume->enabled());
  Step(31);
  EXPECT_FALSE(volume->enabled());
  EXPECT_EQ(labSpawned, 0);
  EXPECT_EQ(sphere->transform()->localScale(), Vector3::one());
}

TEST_F(DissolveTest, TheSpherePublishesItsShapeAndWhileAskedItsSize) {
  sphere->_noiseScale = 12;
  sphere->_edgeWidth = 0.05f;
  sphere->_edgeColor = engine::Color::red();
  // The noise, width and colour are published on activation, so fields changed afterwards need the
  // object switched off and on.
  sphere->gameObject()->SetActive(false);
  sphere->gameObject()->SetActive(true);
  EXPECT_EQ(ShaderGlobals::GetFloat(SphereDissolve::SphereDissolveNoiseScale), 12.f);
  EXPECT_EQ(ShaderGlobals::GetFloat(SphereDissolve::SphereDissolveEdgeWidth), 0.05f);
  EXPECT_EQ(ShaderGlobals::GetColor(SphereDissolve::SphereDissolveEdgeColor), engine::Color::red());
  // The radius is half the x scale: 3 gives 1.5, although y and z stay at 1.
  sphere->transform()->SetLocalScale({3, 1, 1});
  Step();
  EXPECT_EQ(ShaderGlobals::GetFloat(SphereDissolve::SphereRadius), 1.5f);
  EXPECT_EQ(ShaderGlobals::GetVector(SphereDissolve::SpherePosition), Vector4(0.3f, 0, 0.2f, 0));
  // With detection off the global keeps its last value, 1.5, while the sphere shrinks; switched on
  // again, the next frame publishes 0.5.
  sphere->DisableSphereDetection();
  sphere->transform()->SetLocalScale({1, 1, 1});
  Step();
  EXPECT_EQ(ShaderGlobals::GetFloat(SphereDissolve::SphereRadius), 1.5f);
  sphere->EnableSphereDetection();
  Step();
  EXPECT_EQ(ShaderGlobals::GetFloat(SphereDissolve::SphereRadius), 0.5f);
}

}  // namespace
}  // namespace kuvo::testing
