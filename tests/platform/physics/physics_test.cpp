// Ray casts against boxes and spheres: the nearest hit, its distance, range and layers.
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;
using namespace engine::physics;

class PhysicsTest : public kuvo::testing::EngineTest {};

TEST_F(PhysicsTest, TheNearestColliderWithinRangeAndOnTheMaskIsHit) {
  auto* far = GameObject::Create("Far")->AddComponent<BoxCollider>();
  far->transform()->SetPosition({0, 0, 10});
  auto* near = GameObject::Create("Near")->AddComponent<SphereCollider>();
  near->transform()->SetPosition({0, 0, 5});
  // Stretched across the ray, not along it: the sphere takes its largest scale for the whole
  // radius, so its near side is at 5 - 1 = 4.
  near->transform()->SetLocalScale({2, 1, 1});  // radius 0.5 x 2
  render::Ray ray({0, 0, 0}, Vector3::forward());

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100.f));
  EXPECT_EQ(hit.collider, near);
  EXPECT_FLOAT_EQ(hit.distance, 4.f);
  EXPECT_EQ(hit.point, (Vector3{0, 0, 4}));
  EXPECT_EQ(hit.transform(), near->transform());

  EXPECT_FALSE(Physics::Raycast(ray, hit, 3.f)) << "out of range";
  // The mask 1 << 0 holds layer 0 alone, so the ray passes the sphere and meets the box at 10 -
  // 0.5 = 9.5.
  near->gameObject()->SetLayer(4);
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100.f, 1 << 0));
  EXPECT_EQ(hit.collider, far) << "the near one's layer is masked out";
  EXPECT_FLOAT_EQ(hit.distance, 9.5f);
  // With the full mask again, being disabled is what takes the sphere out.
  near->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100.f));
  EXPECT_EQ(hit.collider, far);

  // A turned, stretched box; a ray from inside starts at 0; a miss.
  far->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  // Turned a quarter about y, the long side of 4 lies along the ray and the box spans z 8 to 12.
  // Without the turn the hit would be at 9.5.
  far->size = {4, 1, 1};
  ASSERT_TRUE(Physics::Raycast(render::Ray({0, 0, 10}, Vector3::forward()), hit, 100.f));
  EXPECT_FLOAT_EQ(hit.distance, 0.f);
  ASSERT_TRUE(Physics::Raycast(render::Ray({0, 0, 0}, Vector3::forward()), hit, 100.f));
  EXPECT_NEAR(hit.distance, 8.f, 1e-4f);
  // The box reaches 0.5 up from y = 0, so a ray at height 5 passes over it.
  EXPECT_FALSE(Physics::Raycast(render::Ray({0, 5, 0}, Vector3::forward()), hit, 100.f));
}

}  // namespace
