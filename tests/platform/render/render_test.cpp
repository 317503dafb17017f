// The render stand-in: view rays and geometry, material instances, the pipeline settings.
#include <gtest/gtest.h>

#include "platform/device/screen.h"
#include "platform/engine/object.h"
#include "platform/render/camera_projection.h"
#include "platform/render/geometry.h"
#include "platform/render/lighting.h"
#include "platform/render/pipeline.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;
using namespace engine::render;

class RenderTest : public kuvo::testing::EngineTest {};

TEST_F(RenderTest, ViewRaysGoThroughTheScreenAndBack) {
  device::Screen::Simulate(1000, 2000, 400);
  auto* object = GameObject::Create("Camera");
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(90.f);
  // The camera stands off the origin, so a conversion that left out its position would fail.
  object->transform()->SetPosition({0, 1, -10});

  Ray centre = ScreenPointToRay(*camera, {500, 1000});
  EXPECT_EQ(centre.direction, Vector3::forward());
  // Viewport coordinates run from 0 to 1, so this is the middle of the top edge. The field of view
  // is vertical: the edge lies at half of 90 degrees, whatever the screen's width.
  Ray top = ViewportPointToRay(*camera, {0.5f, 1.f});
  EXPECT_NEAR(Vector3::Angle(top.direction, Vector3::forward()), 45.f, 1e-3f) << "half the vertical field";

  struct Case {
    // The z of a screen point is its depth in front of the camera. For {0, 0, 2} half the view is
    // 2 high and, on this 1:2 screen, 1 wide, so the world point is (-1, -1, -8).
    Vector3 screen;
  } cases[] = {{{500, 1000, 5}}, {{0, 0, 2}}, {{1000, 2000, 20}}, {{250, 1500, 0.5f}}};
  for (const auto& c : cases) {
    Vector3 world = ScreenToWorldPoint(*camera, c.screen);
    Vector3 back = WorldToScreenPoint(*camera, world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
    Ray ray = ScreenPointToRay(*camera, {c.screen.x, c.screen.y});
    // The ray through the same pixel must point from the camera to the converted point. Comparing
    // directions keeps the check independent of depth.
    EXPECT_NEAR(Vector3::Angle(ray.direction, world - object->transform()->position()), 0.f, 0.05f);
  }
  camera->SetOrthographic(true);
  // Orthographic rays are parallel, so even the corner pixel looks straight ahead.
  EXPECT_EQ(ScreenPointToRay(*camera, {0, 0}).direction, Vector3::forward());
}

TEST_F(RenderTest, PlanesAndBoxesAnswerRaysAndNearestPoints) {
  Plane ground(Vector3::up(), Vector3{0, 2, 0});
  float enter = 0;
  EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, Vector3::down()), enter));
  EXPECT_FLOAT_EQ(enter, 8.f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::up()), enter)) << "behind";
  // For a plane behind the ray the call returns false but still writes a negative distance, so a
  // caller must test the result before using enter.
  EXPECT_LT(enter, 0.f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::right()), enter)) << "parallel";
  // Measured along the normal: 5 - 2 = 3, with x and z making no difference.
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({3, 5, 3}), 3.f);

  Bounds box({0, 1, 0}, {2, 2, 2});
  // Bounds takes a centre and a full size, so this box spans -1 to 1 in x and z and 0 to 2 in y.
  // Each coordinate is clamped by itself: 5 becomes 1, 0.5 stays, -3 becomes -1.
  EXPECT_EQ(box.ClosestPoint({5, 0.5f, -3}), (Vector3{1, 0.5f, -1}));
  EXPECT_EQ(box.ClosestPoint({0.2f, 1, 0}), (Vector3{0.2f, 1, 0})) << "inside";
  float distance = 0;
  EXPECT_TRUE(box.IntersectRay(Ray({0, 1, -5}, Vector3::forward()), distance));
  EXPECT_FLOAT_EQ(distance, 4.f);
  EXPECT_FALSE(box.IntersectRay(Ray({0, 5, -5}, Vector3::forward()), distance));
  Bounds turned = box.Transformed(Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 1, 1}));
  // The result is again aligned to the axes and has to enclose the turned box, so half the side
  // grows from 1 to cos 45 + sin 45, about 1.414. The centre lies on the axis of the turn and is
  // only shifted.
  EXPECT_NEAR(turned.extents.x, std::sqrt(2.f), 1e-4f);
  EXPECT_EQ(turned.center, (Vector3{10, 1, 0}));
}

TEST_F(RenderTest, ARenderersMaterialIsItsOwnCopyFromFirstUse) {
  auto asset = std::make_shared<Material>("Lit");
  asset->SetColor("_Color", Color::white());
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(asset);
  b->SetSharedMaterial(asset);
  // The first call copies the asset and puts the copy in this renderer's slot, which keeps it
  // alive; the raw pointer does not own it.
  Material* instance = a->material();
  EXPECT_NE(instance, asset.get());
  EXPECT_EQ(a->sharedMaterial().get(), instance) << "the instance replaces the slot";
  EXPECT_EQ(a->material(), instance) << "made once";
  instance->SetColor("_Color", Color::red());
  // The write went to the copy alone: the asset stays white, and b still refers to the asset
  // itself.
  EXPECT_EQ(asset->GetColor("_Color"), Color::white());
  EXPECT_EQ(b->sharedMaterial(), asset);
  EXPECT_TRUE(instance->HasProperty("_Color"));
  EXPECT_FALSE(instance->HasProperty("_Other"));
  // A property that was never set reads as 0 and is no error.
  EXPECT_EQ(instance->GetFloat(Shader::PropertyToID("_Other")), 0.f);
  EXPECT_EQ(Shader::PropertyToID("_Color"), Shader::PropertyToID("_Color"));
}

TEST_F(RenderTest, BlendShapesBelongToTheRendererAndIgnoreBadIndices) {
  auto* skin = GameObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(std::make_shared<Mesh>("Body", std::vector<std::string>{"Blink", "Smile"}));
  skin->SetBlendShapeWeight(1, 40.f);
  // The mesh has two shapes, so 2 is one past the end and -1 is below the start. Both writes are
  // dropped without touching shape 0 or 1, and reading index 2 gives 0.
  skin->SetBlendShapeWeight(2, 99.f);
  skin->SetBlendShapeWeight(-1, 99.f);
  EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 0.f);
  EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 40.f);
  EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(2), 0.f);
  skin->transform()->SetPosition({0, 5, 0});
  // The bounds are in world space and follow the move without a Step.
  EXPECT_EQ(skin->bounds().center, (Vector3{0, 5, 0}));
}

TEST_F(RenderTest, PipelineAssetsCloneAndTheSettingsResetToTheCarriedOne) {
  auto built = PipelineSettings::builtAsset();
  EXPECT_EQ(PipelineSettings::currentRenderPipeline(), built);
  auto clone = built->Clone();
  clone->shadowDistance = 3.f;
  // The asset is set for the current quality level only, which is why the change to level 2 brings
  // the built one back.
  PipelineSettings::SetQualityRenderPipeline(clone);
  EXPECT_EQ(PipelineSettings::currentRenderPipeline(), clone);
  PipelineSettings::SetQualityLevel(2);
  EXPECT_EQ(PipelineSettings::currentRenderPipeline(), built) << "another level uses the default";
  PipelineSettings::SetQualityLevel(0);
  // The clone's distance was set to 3, so 50 here shows that the clone shares no state with its
  // source.
  EXPECT_FLOAT_EQ(built->shadowDistance, 50.f);
  RenderSettings::fog = true;
  // The reset has to clear both the pipeline chosen above and the global fog flag, or they would
  // leak into the next test.
  Engine::ResetForTests();
  EXPECT_EQ(PipelineSettings::currentRenderPipeline(), built);
  EXPECT_FALSE(RenderSettings::fog);
  // The engine is initialised again after the reset, so the fixture's teardown finds it that way.
  Engine::Initialize({dataFolder(), {}});
}

}  // namespace
