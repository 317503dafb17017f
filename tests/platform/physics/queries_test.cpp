// Physics queries: rays and sphere overlaps against mesh, box and sphere colliders, layer
// masks, activity and moved objects.
#include <gtest/gtest.h>

#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// A flat square of side 2 centred on the local origin, at local height h.
std::shared_ptr<Mesh> FlatQuad(float h) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1, h, -1}, {1, h, -1}, {-1, h, 1}, {1, h, 1}});
  // Each triple is ordered so that its normal points up: for 0, 2, 1 the edges (0, 0, 2) and (2,
  // 0, 0) cross to +y. The downward rays in the tests rely on that, and one checks a normal of 1
  // in y.
  mesh->SetTriangles({0, 2, 1, 2, 3, 1});
  return mesh;
}

class QueriesTest : public kuvo::testing::EngineTest {
 protected:
  // The surface lies at position.y + h while the object is unscaled. Each call builds its own
  // mesh, so two grounds never share one.
  MeshCollider* Ground(Vector3 position, int layer = 0, float h = 0) {
    auto* o = GameObject::Create("Ground");
    o->SetLayer(layer);
    o->transform()->SetPosition(position);
    auto* c = o->AddComponent<MeshCollider>();
    c->SetSharedMesh(FlatQuad(h));
    return c;
  }
};

TEST_F(QueriesTest, ARayDownHitsTheMeshWhereItIsPlaced) {
  auto* ground = Ground({10, 2, 0});
  RaycastHit hit;
  // The quad covers x from 9 to 11 and z from -1 to 1 at y = 2, so a ray from y = 20 meets it
  // after 18. The point is off the quad's diagonal, inside one triangle.
  ASSERT_TRUE(Physics::Raycast({10.5f, 20, 0.25f}, Vector3::down(), hit, 100));
  EXPECT_EQ(hit.collider, ground);
  EXPECT_NEAR(hit.point.y, 2, 1e-5f);
  EXPECT_NEAR(hit.distance, 18, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
  EXPECT_FALSE(Physics::Raycast({12.5f, 20, 0}, Vector3::down(), hit, 100));   // beside it
  EXPECT_FALSE(Physics::Raycast({10.5f, 20, 0}, Vector3::down(), hit, 17.9f));  // too short
  EXPECT_FALSE(Physics::Raycast({10.5f, 20, 0}, Vector3::up(), hit, 100));      // away from it
}

TEST_F(QueriesTest, RaysSeeTheNearestColliderOnTheirMask) {
  Ground({0, 1, 0}, 11);
  auto* upper = Ground({0, 5, 0}, 3);
  RaycastHit hit;
  // The higher quad at y = 5 lies in the way but is on layer 3, so a mask of layer 11 alone has to
  // look through it to y = 1.
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 100, 1 << 11));
  EXPECT_NEAR(hit.point.y, 1, 1e-5f);
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 100, Physics::AllLayers));
  // With both layers let in, the quad at distance 15 wins over the one at 19, though it was added
  // second.
  EXPECT_EQ(hit.collider, upper);
  EXPECT_FALSE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 100, 1 << 4));
}

TEST_F(QueriesTest, QueriesFollowMovesActivityAndNewMeshes) {
  auto* ground = Ground({0, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 100));
  // No Step runs between a change and the next query in this test, so a query has to take in the
  // new state itself and not wait for a frame.
  ground->transform()->SetPosition({0, 3, 0});
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 100));
  EXPECT_NEAR(hit.point.y, 3, 1e-5f);

  // A parent's move carries the collider along.
  auto* parent = GameObject::Create("Parent");
  // Passing true keeps the world position, so the ground stays at y = 3 under a parent at the
  // origin; the parent's move to 4 then puts it at 7.
  ground->transform()->SetParent(parent->transform(), true);
  parent->transform()->SetPosition({0, 4, 0});
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 100));
  EXPECT_NEAR(hit.point.y, 7, 1e-5f);

  // The new quad lies at local height -1, so the surface drops from 7 to 6 with the transform
  // untouched.
  ground->SetSharedMesh(FlatQuad(-1));
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 100));
  EXPECT_NEAR(hit.point.y, 6, 1e-5f);

  parent->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 100));
  // The parent is switched back on first, so the next miss comes from the collider's own enabled
  // flag alone.
  parent->SetActive(true);
  ground->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 100));
  EXPECT_EQ(Physics::ActiveColliderCount(), 0u);
}

TEST_F(QueriesTest, ScaledAndRotatedMeshesAreHitOnTheirTrueSurface) {
  auto* ground = Ground({0, 0, 0});
  ground->transform()->SetLocalScale({3, 1, 3});
  // Scaled by 3, the half side is 3, and the 45 degree turn puts a corner on the x axis at 3 *
  // sqrt(2), about 4.24. So x = 2.5 hits and x = 4.5 misses.
  ground->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({2.5f, 20, 0}, Vector3::down(), hit, 100));
  EXPECT_FALSE(Physics::Raycast({4.5f, 20, 0}, Vector3::down(), hit, 100));
}

TEST_F(QueriesTest, PrimitivesAnswerRaysAndOverlaps) {
  auto* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 0, 5});
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->SetRadius(1);
  auto* crate = GameObject::Create("Crate");
  crate->transform()->SetPosition({5, 0, 0});
  auto* box = crate->AddComponent<BoxCollider>();
  box->SetSize({2, 2, 2});

  RaycastHit hit;
  // The ball spans z from 4 to 6 and the crate x from 4 to 6, so the rays forward and right from
  // the origin both travel 4 and meet a normal that points back at them.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100));
  EXPECT_EQ(hit.collider, sphere);
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::right(), hit, 100));
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  // A ray that starts inside a primitive does not see it.
  EXPECT_FALSE(Physics::Raycast({5, 0, 0}, Vector3::up(), hit, 100));

  struct Case {
    Vector3 centre;
    float radius;
    size_t expected;
  };
  // The ball's surface is 2 from (0, 0, 2), so 2.1 reaches it and 1.9 does not. The crate's face
  // is 1.5 from (2.5, 0, 0). From (2.5, 0, 2.5) the ball is about 2.54 away and the crate about
  // 2.12, so 3.6 takes in both.
  const Case cases[] = {
      {{0, 0, 2}, 2.1f, 1}, {{0, 0, 2}, 1.9f, 0}, {{2.5f, 0, 0}, 1.6f, 1}, {{2.5f, 0, 2.5f}, 3.6f, 2},
  };
  for (const auto& c : cases) {
    // The four radii differ, so the radius in a failure message tells which case failed.
    SCOPED_TRACE(c.radius);
    EXPECT_EQ(Physics::OverlapSphere(c.centre, c.radius).size(), c.expected);
  }
  // Two colliders overlap here but the buffer holds one, so the count stops at its size. The ball
  // is kept although the crate is nearer: the results are not sorted by distance.
  std::vector<Collider*> buffer(1);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({2.5f, 0, 2.5f}, 3.6f, buffer), 1);
  EXPECT_EQ(buffer[0], sphere);
}

TEST_F(QueriesTest, OverlapsReachMeshTrianglesAndRespectMasks) {
  Ground({0, 0, 0}, 9);
  // Above the flat quad the distance is just the height: 0.4 is within the radius of 0.5 and 0.6
  // is not.
  EXPECT_EQ(Physics::OverlapSphere({0.5f, 0.4f, 0}, 0.5f).size(), 1u);
  EXPECT_EQ(Physics::OverlapSphere({0.5f, 0.6f, 0}, 0.5f).size(), 0u);
  // This centre lies in the quad's plane but beyond its edge at x = 1, so the nearest point is on
  // that edge, 0.3 away.
  EXPECT_EQ(Physics::OverlapSphere({1.3f, 0, 0}, 0.5f).size(), 1u);
  EXPECT_EQ(Physics::OverlapSphere({0.5f, 0.4f, 0}, 0.5f, 1 << 8).size(), 0u);
}

TEST_F(QueriesTest, AFieldOfCollidersAnswersAfterMovesLayerChangesAndNewShapes) {
  // Filled with z running fastest, so balls[x * 20 + z] stands at (2x, 0, 2z): balls[3] is at (0,
  // 0, 6) and balls[21] at (2, 0, 2).
  std::vector<SphereCollider*> balls;
  for (int x = 0; x < 20; ++x) {
    for (int z = 0; z < 20; ++z) {
      auto* o = GameObject::Create("Ball");
      o->SetLayer(5);
      o->transform()->SetPosition({x * 2.f, 0, z * 2.f});
      auto* s = o->AddComponent<SphereCollider>();
      s->SetRadius(0.5f);
      balls.push_back(s);
    }
  }
  RaycastHit hit;
  // A stride of 37 samples eleven balls in different rows and columns. With radius 0.5 and a
  // spacing of 2, a ray down through one centre cannot touch a neighbour.
  for (size_t i = 0; i < balls.size(); i += 37) {
    Vector3 p = balls[i]->transform()->position();
    ASSERT_TRUE(Physics::Raycast(p + Vector3(0, 10, 0), Vector3::down(), hit, 100, 1 << 5));
    EXPECT_EQ(hit.collider, balls[i]);
  }
  // A long ray along a row meets its first ball, with or without an end.
  ASSERT_TRUE(Physics::Raycast({-5, 0, 6}, Vector3::right(), hit));
  EXPECT_EQ(hit.collider, balls[3]);
  // The ball at x = 0 begins at x = -0.5, which is 4.5 from the start at x = -5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

  // A move of the ball's parent is seen at once.
  auto* mover = balls[0];
  auto* parent = GameObject::Create("Carrier");
  mover->transform()->SetParent(parent->transform(), true);
  // The ball stood at the origin, so it lands at (100, 0, 100), well outside the field, which ends
  // at 38. Its old place is then empty.
  parent->transform()->SetPosition({100, 0, 100});
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit, 100, 1 << 5));
  ASSERT_TRUE(Physics::Raycast({100, 10, 100}, Vector3::down(), hit, 100, 1 << 5));
  EXPECT_EQ(hit.collider, mover);

  // A layer change moves the collider between masks; a bigger shape reaches further.
  balls[21]->gameObject()->SetLayer(6);
  Vector3 p = balls[21]->transform()->position();
  EXPECT_FALSE(Physics::Raycast(p + Vector3(0, 10, 0), Vector3::down(), hit, 100, 1 << 5));
  EXPECT_TRUE(Physics::Raycast(p + Vector3(0, 10, 0), Vector3::down(), hit, 100, 1 << 6));
  // The small sphere comes no nearer to the centre than 1.2 - 0.1 = 1.1: beyond a radius of 0.5,
  // within one of 1.5. The mask of layer 6 keeps the neighbouring balls out of the count.
  EXPECT_TRUE(Physics::OverlapSphere(p + Vector3(1.2f, 0, 0), 0.1f, 1 << 6).empty());
  balls[21]->SetRadius(1.5f);
  EXPECT_EQ(Physics::OverlapSphere(p + Vector3(1.2f, 0, 0), 0.1f, 1 << 6).size(), 1u);
  // Moves, layer changes and new radii must neither drop a collider nor register it twice: 20 * 20
  // remain.
  EXPECT_EQ(Physics::ActiveColliderCount(), 400u);
}

}  // namespace
}  // namespace engine
