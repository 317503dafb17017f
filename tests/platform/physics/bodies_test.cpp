// Rigid bodies and wheels against small scenes with known answers, stepped by the engine's
// fixed step; mesh ray hits with their triangle; determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// One list shared by all listeners, so that it shows the order of events across objects. Being
// static it outlives a test, and SetUp empties it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Writes the events that happen once per contact to the journal as "receiver event other". Stays
// repeat while an overlap lasts, so they are counted apart and do not fill the journal.
class Listener : public Behaviour, public ITriggerReceiver {
 public:
  void OnTriggerEnter(Collider* other) override { Journal().push_back(name() + " enter " + other->name()); }
  void OnTriggerStay(Collider*) override { ++stays; }
  void OnTriggerExit(Collider* other) override { Journal().push_back(name() + " exit " + other->name()); }
  void OnCollisionEnter(const Collision& c) override {
    Journal().push_back(name() + " hit " + c.collider->name());
  }
  int stays = 0;
};

class BodiesTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
  // The object is placed before the collider is added, so the collider starts out at its final
  // position.
  static BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
    auto* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    auto* c = o->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
  }
  // One unit thick and centred at -0.5, so its top face is at y = 0 and heights in the tests are
  // measured from there.
  static BoxCollider* Ground() { return Box("Ground", {0, -0.5f, 0}, {400, 1, 400}); }
  // A cube of side 1 and 2 kg; lying flat on the ground its centre is at y = 0.5.
  static Rigidbody* Crate(Vector3 at) {
    auto* box = Box("Crate", at, {1, 1, 1});
    auto* body = box->gameObject()->AddComponent<Rigidbody>();
    body->SetMass(2);
    return body;
  }
  // A 4-wheeled cart of 1000 kg whose body is 2 wide and 4 long, its wheels 1.4 apart.
  struct Cart {
    Rigidbody* body;
    std::vector<WheelCollider*> wheels;  // front left, front right, rear left, rear right
  };
  static Cart MakeCart(Vector3 at) {
    auto* o = GameObject::Create("Cart");
    o->transform()->SetPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({2, 0.5f, 4});
    Cart cart;
    cart.body = o->AddComponent<Rigidbody>();
    cart.body->SetMass(1000);
    // Below the box's centre, which makes the cart harder to tip when it turns.
    cart.body->SetCenterOfMass({0, -0.3f, 0});
    // Wheels are added in the order the Cart struct promises, since the tests steer by index: 0
    // and 1 are the front pair at z = 1.4. They sit 0.2 below the body's centre, a figure that the
    // expected ride heights include.
    for (Vector3 p : {Vector3{-0.9f, -0.2f, 1.4f}, Vector3{0.9f, -0.2f, 1.4f}, Vector3{-0.9f, -0.2f, -1.4f},
                      Vector3{0.9f, -0.2f, -1.4f}}) {
      auto* w = GameObject::Create("Wheel", o->transform());
      w->transform()->SetLocalPosition(p);
      auto* wheel = w->AddComponent<WheelCollider>();
      wheel->SetRadius(0.4f);
      wheel->SetSuspensionDistance(0.3f);
      cart.wheels.push_back(wheel);
    }
    return cart;
  }
  // Heading in degrees: 0 looks along +z and positive turns towards +x, the right. A forward of
  // (1, 0, 0) gives 90.
  static float Yaw(Transform* t) {
    Vector3 f = t->forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  }
};

TEST_F(BodiesTest, ABodyFallsAndRestsOnTheGroundAndToldWhenItLands) {
  Ground();
  Rigidbody* crate = Crate({0, 3, 0});
  crate->gameObject()->AddComponent<Listener>();
  // Free fall: after 0.5 s it has fallen g t^2 / 2 = 1.23 (within a step's error).
  Step(15);
  // Fifteen steps make the half second, so the expected height is 3 - 1.23 = 1.77, still clear of
  // the ground.
  EXPECT_NEAR(crate->transform()->position().y, 3 - 0.5f * 9.81f * 0.25f, 0.1f);
  Step(90);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(crate->velocity().magnitude(), 0, 0.05f);
  // Exactly one entry: resting on the ground does not report the collision again.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Crate hit Ground"}));
}

TEST_F(BodiesTest, KinematicBodiesHoldTheirPlaceUntilMadeDynamic) {
  Ground();
  Rigidbody* crate = Crate({0, 3, 0});
  crate->SetIsKinematic(true);
  Step(30);
  EXPECT_FLOAT_EQ(crate->transform()->position().y, 3);
  // Moved by its transform, it is there for queries at once.
  crate->transform()->SetPosition({5, 2, 0});
  RaycastHit hit;
  // No step lies between the move and the ray, so the query has to see the new position by itself.
  // The crate's top is at 2 + 0.5 = 2.5.
  ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider->gameObject(), crate->gameObject());
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
  crate->SetIsKinematic(false);
  Step(60);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(BodiesTest, ForcesAndVelocitiesMoveTheBodyAndNonFiniteOnesAreRefused) {
  Rigidbody* puck = Crate({0, 0, 0});
  puck->SetUseGravity(false);
  // Without drag or gravity nothing slows the puck, so its speed can be compared long after the
  // push.
  puck->SetDrag(0);
  Step();
  puck->AddForce({0, 0, 10}, ForceMode::Impulse);  // 10 N s on 2 kg: 5 m/s
  Step();
  EXPECT_NEAR(puck->velocity().z, 5, 1e-3f);
  puck->AddForce({NAN, 0, 0});
  // The z part of this refused vector is a valid 0. That the speed along z is still 5 afterwards
  // shows the whole vector is dropped, not just its infinite part.
  puck->SetVelocity({0, INFINITY, 0});
  Step(30);
  Vector3 p = puck->transform()->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_NEAR(puck->velocity().z, 5, 1e-3f);
}

TEST_F(BodiesTest, TheSameInputsGiveTheSameTrajectory) {
  auto run = [this] {
    // Initialising inside the run gives both runs the same starting point.
    Engine::Initialize({});
    Ground();
    std::vector<Rigidbody*> crates;
    // Each crate stands 1.1 above the last, leaving gaps of 0.1, and is shifted sideways, so the
    // pile leans and the crates strike each other on the way down. Contacts are where a dependence
    // on order would show.
    for (int i = 0; i < 6; ++i) crates.push_back(Crate({0.3f * i, 1.2f + 1.1f * i, 0.2f * i}));
    std::vector<float> trace;
    for (int f = 0; f < 60; ++f) {
      Step();
      for (auto* c : crates) {
        Vector3 p = c->transform()->position();
        trace.insert(trace.end(), {p.x, p.y, p.z});
      }
    }
    return trace;
  };
  auto first = run();
  auto second = run();
  // Compared without tolerance: repeatable means equal floats for each crate at each step, not
  // merely close ones.
  EXPECT_EQ(first, second);
}

TEST_F(BodiesTest, TriggersHearEnterStayAndExitOfABodyDrivingThrough) {
  // It spans z 4.5 to 5.5. The puck reaches half a unit ahead and behind, so they overlap while
  // its centre is between 4 and 6.
  auto* egg = Box("Egg", {0, 0.5f, 5}, {1, 1, 1}, true);
  egg->gameObject()->AddComponent<Listener>();
  Rigidbody* puck = Crate({0, 0.5f, 0});
  puck->gameObject()->AddComponent<Listener>();
  puck->SetUseGravity(false);
  Step();
  puck->SetVelocity({0, 0, 5});  // through the egg between 0.8 s and 1.2 s
  Step(60);
  // The egg was enabled first: its object hears first.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Egg enter Crate", "Crate enter Egg", "Egg exit Crate",
                                                  "Crate exit Egg"}));
  // The overlap lasts 0.4 seconds, about twelve steps, so more than five stays leaves room for the
  // steps at either end.
  EXPECT_GT(egg->GetComponent<Listener>()->stays, 5);
}

TEST_F(BodiesTest, ACartOnWheelsDrivesStraightTurnsRightOnAPositiveAngleAndBrakes) {
  Ground();
  // Starts above its resting height of 0.75, so it drops onto its wheels and the springs have to
  // settle.
  Cart cart = MakeCart({0, 0.9f, 0});
  Step(30);  // settles on its springs
  for (auto* w : cart.wheels) EXPECT_TRUE(w->isGrounded());
  WheelHit hit;
  ASSERT_TRUE(cart.wheels[0]->GetGroundHit(hit));
  EXPECT_NEAR(hit.point.y, 0, 0.04f);  // within the box's collision margin
  EXPECT_EQ(hit.collider->name(), "Ground");
  EXPECT_GT(cart.body->transform()->position().y, 0.3f);
  Vector3 centre;
  Quaternion turn;
  cart.wheels[0]->GetWorldPose(centre, turn);
  EXPECT_NEAR(centre.y, 0.4f, 0.05f);  // the wheel stands on the ground
  // At the spring's target, half of the 0.3 travel: 0.4 + 0.15 + 0.2 to the body's centre.
  EXPECT_NEAR(cart.body->transform()->position().y, 0.75f, 0.01f);

  for (auto* w : cart.wheels) w->SetMotorTorque(800);
  Step(60);
  Vector3 p = cart.body->transform()->position();
  EXPECT_GT(p.z, 1.f);
  // Equal torque on the left and right wheels must not push the cart off its line.
  EXPECT_NEAR(p.x, 0, 0.05f);
  EXPECT_GT(cart.body->velocity().z, 0.5f);

  // Just the front pair steers, with the motor still on.
  cart.wheels[0]->SetSteerAngle(20);
  cart.wheels[1]->SetSteerAngle(20);
  Step(15);
  float yaw = Yaw(cart.body->transform());
  EXPECT_GT(yaw, 3.f);
  // The upper bound tells a turn from a spin: half a second at 20 degrees must not swing the cart
  // right round.
  EXPECT_LT(yaw, 90.f);
  EXPECT_GT(cart.body->transform()->position().x, 0.1f);

  // The motor is taken off and the wheels straightened first, so the brakes alone decide how the
  // cart stops.
  for (auto* w : cart.wheels) {
    w->SetMotorTorque(0);
    w->SetSteerAngle(0);
    w->SetBrakeTorque(5000);
  }
  Step(150);
  // Across the ground (the springs' push against gravity shows in the vertical velocity).
  Vector3 v = cart.body->velocity();
  EXPECT_LT(Vector3(v.x, 0, v.z).magnitude(), 0.05f);
}

TEST_F(BodiesTest, WheelsRestAtTheirSpringsTargetWhateverTheStiffness) {
  Ground();
  // The expected height is radius + travel x (1 - target) + 0.2 from the wheel's top to the body's
  // centre. For a target of 0.2 that is 0.4 + 0.24 + 0.2 = 0.84. The stiffness does not enter into
  // it.
  struct Case {
    float spring, target, height;
  } cases[] = {
      {35000, 0.5f, 0.75f},  // the wheel's centre 0.15 below its top, 0.2 below the body's
      {12000, 0.5f, 0.75f},  // too soft to hold a quarter of the cart without the target
      {35000, 0.2f, 0.84f},  // 0.24 below its top
  };
  float x = 0;
  std::vector<Cart> carts;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spring);
    // Sets the carts 10 apart, at x = 10, 20 and 30, so they do not touch while earlier ones stay
    // in the scene.
    Cart cart = MakeCart({x += 10, 0.9f, 0});
    for (auto* w : cart.wheels) w->SetSuspensionSpring({c.spring, 4500, c.target});
    Step(60);
    EXPECT_NEAR(cart.body->transform()->position().y, c.height, 0.01f);
    for (auto* w : cart.wheels) EXPECT_TRUE(w->isGrounded());
    // Kept so that the same carts can be measured again after the change of gravity; the copies
    // point to the same bodies and wheels.
    carts.push_back(cart);
  }
  // Under another gravity too.
  Physics::SetGravity({0, -4.9f, 0});
  Step(90);
  for (size_t i = 0; i < carts.size(); ++i)
    EXPECT_NEAR(carts[i].body->transform()->position().y, cases[i].height, 0.01f) << i;
  // Gravity is set through a static call, so it is put back for whatever runs next. The checks
  // above do not end the test when they fail, so this line is still reached.
  Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(BodiesTest, RaysOnMeshesGiveTheTriangleAndTheBarycentricPoint) {
  auto mesh = std::make_shared<Mesh>();
  // The corners of a 4 x 4 square in the plane y = 0, split along the diagonal between vertices 1
  // and 2. Both triangles are wound to face up, towards the rays.
  mesh->SetVertices({{0, 0, 0}, {0, 0, 4}, {4, 0, 0}, {4, 0, 4}});
  mesh->SetTriangles({0, 1, 2, 2, 1, 3});
  auto* o = GameObject::Create("Mesh");
  // Moved off the origin, so the hits also depend on the object's transform being applied.
  o->transform()->SetPosition({10, 0, 0});
  o->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  struct Case {
    Vector3 at;
    int triangle;
    Vector3 weights;
  } cases[] = {
      {{11, 0, 1}, 0, {0.5f, 0.25f, 0.25f}},
      {{13, 0, 3}, 1, {0.25f, 0.25f, 0.5f}},
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.at + Vector3::up() * 5, Vector3::down(), hit));
    EXPECT_EQ(hit.triangleIndex, c.triangle);
    // The weights follow the triangle's own index order. The second case is local point (3, 0, 3)
    // on triangle 2, 1, 3: 0.25 x (4, 0, 0) + 0.25 x (0, 0, 4) + 0.5 x (4, 0, 4).
    EXPECT_NEAR(hit.barycentricCoordinate.x, c.weights.x, 1e-4f);
    EXPECT_NEAR(hit.barycentricCoordinate.y, c.weights.y, 1e-4f);
    EXPECT_NEAR(hit.barycentricCoordinate.z, c.weights.z, 1e-4f);
    EXPECT_NEAR(hit.distance, 5, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
