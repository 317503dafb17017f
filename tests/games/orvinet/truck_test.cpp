// The sample truck on flat ground: it drives itself with its multiplier ramp, steers and
// returns at the set shares, brakes against the throttle and holds still while paused; the
// energy gauge drains, rises with eggs and falls with obstacle hits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "games/orvinet/collectible_generator.h"
#include "games/orvinet/energy_controller.h"
#include "games/orvinet/input_manager.h"
#include "games/orvinet/obstacle.h"
#include "games/orvinet/orvinet_truck_content.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/wheel_vehicle_simplified.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using engine::GameObject;
using engine::Vector3;

class TruckTestBase : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* scene = GameObject::Create("Game");
    _manager = scene->AddComponent<GameManager>();
    _energy = scene->AddComponent<EnergyController>();
    auto* ground = GameObject::Create("Ground");
    ground->SetLayer(11);
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({500, 1, 500});
    _truck = BuildTruck();
    _vehicle = _truck->GetComponent<WheelVehicleSimplified>();
    _input = _truck->GetComponent<InputManager>();
    Step(20);  // settles on its springs
  }
  float Speed() const { return _vehicle->_speed(); }
  // Steps until the next fixed step has run.
  void FixedStep() { Step(1, 0.02); }

  GameManager* _manager = nullptr;
  EnergyController* _energy = nullptr;
  GameObject* _truck = nullptr;
  WheelVehicleSimplified* _vehicle = nullptr;
  InputManager* _input = nullptr;
};

class TruckTest : public TruckTestBase {};

TEST_F(TruckTest, ItDrivesItselfForwardWithTheMultiplierRampingFromOneToTwoOverEightSeconds) {
  _input->SetThrottle(0);
  Step(1);
  EXPECT_TRUE(_input->_noThrottleInput());
  EXPECT_FLOAT_EQ(_input->_throttle(), 1.f);
  Step(120);  // 4 s
  EXPECT_NEAR(_vehicle->_throttleMul(), 1.5f, 0.02f);
  EXPECT_GT(Speed(), 2.f);
  EXPECT_GT(_truck->transform()->position().z, 3.f);
  EXPECT_NEAR(_truck->transform()->position().x, 0, 0.2f);
  Step(150);  // past 8 s
  EXPECT_FLOAT_EQ(_vehicle->_throttleMul(), 2.f);
  // A counted hit restarts the ramp.
  _energy->Init();
  _energy->OnHitTaken();
  EXPECT_FLOAT_EQ(_vehicle->_throttleMul(), 1.f);
  Step(120);
  EXPECT_NEAR(_vehicle->_throttleMul(), 1.5f, 0.02f);
}

TEST_F(TruckTest, SteeringTakesAFifthOfTheWayPerStepAndReturnsAThirdNearly) {
  auto* front = _vehicle->_turnWheel[0].get();
  _input->SetThrottle(0);
  _input->SetSteering(1);
  Step(1, 0.02);  // the input is taken in Update, after this frame's fixed step
  FixedStep();
  EXPECT_NEAR(front->steerAngle(), 6.f, 1e-4f);
  FixedStep();
  EXPECT_NEAR(front->steerAngle(), 10.8f, 1e-4f);
  _input->SetSteering(0);
  Step(1, 0.02);
  float before = front->steerAngle();
  FixedStep();
  EXPECT_NEAR(front->steerAngle(), before * 0.7f, 1e-3f);
  // Steering right while driving turns the truck right.
  _input->SetSteering(1);
  Step(150);
  EXPECT_GT(_truck->transform()->position().x, 1.f);
}

TEST_F(TruckTest, PausedItHoldsEveryWheelWithTheHandBrake) {
  _input->SetThrottle(0);
  Step(60);
  _manager->_paused = true;
  FixedStep();
  for (auto* w : _truck->GetComponentsInChildren<engine::WheelCollider>()) {
    EXPECT_FLOAT_EQ(w->brakeTorque(), 100.f);
    EXPECT_FLOAT_EQ(w->motorTorque(), 0.f);
  }
  EXPECT_FLOAT_EQ(_vehicle->_throttleMul(), 1.f);
  Step(90);
  EXPECT_LT(std::fabs(Speed()), 0.2f);
}

TEST_F(TruckTest, ReverseWhileRollingForwardBrakesAndDrivesBackwards) {
  _input->SetThrottle(1);
  Step(90);
  ASSERT_GT(Speed(), 2.f);
  _input->SetThrottle(-1);
  Step(1, 0.02);
  FixedStep();
  for (auto& ref : _vehicle->_driveWheel) {
    EXPECT_FLOAT_EQ(ref->brakeTorque(), 80.f);
    EXPECT_LT(ref->motorTorque(), 0.f);
  }
  Step(150);
  EXPECT_LT(Speed(), -0.5f);
}

TEST_F(TruckTest, TheBrakesAgainstTheThrottleSlowTheTruckBeyondItsReverseDrive) {
  // From 10 units/s forward, a third of a second of full reverse: with the rear brakes' 80
  // the truck loses 2 x 80 / 0.35 / 400 units/s per second more than on its reverse drive
  // alone.
  auto slowing = [this](float brakeForce) {
    _vehicle->_brakeForce = brakeForce;
    _vehicle->ResetTruck({0, 0.15f, 0}, Vector3::forward());
    _input->SetThrottle(1);
    Step(15);
    _truck->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 10});
    _input->SetThrottle(-1);
    Step(1, 0.02);
    const float before = Speed();
    for (int i = 0; i < 15; ++i) FixedStep();
    return (before - Speed()) / (15 * 0.02f);
  };
  const float drive = slowing(0);
  const float braked = slowing(80);
  const auto* wheel = _vehicle->_driveWheel[0].get();
  EXPECT_NEAR(braked - drive, 2 * 80 / wheel->radius() / 400, 0.15f);
}

TEST_F(TruckTest, GoingForwardItIsPressedDownByTwentyEightPerUnitOfSpeed) {
  // High in the air, clear of the ground's pull on the wheels, the truck falls faster by the
  // down force over its mass: forward it is pressed down, backward lifted.
  auto* body = _truck->GetComponent<engine::Rigidbody>();
  const float step = engine::Time::fixedDeltaTime();
  for (float speed : {0.f, 10.f, -10.f}) {
    SCOPED_TRACE(speed);
    _vehicle->ResetTruck({0, 200, 0}, Vector3::forward());
    body->SetVelocity({0, 0, speed});
    FixedStep();
    const float before = body->velocity().y;
    FixedStep();
    const float fall = (before - body->velocity().y) / step;
    EXPECT_NEAR(fall, 9.81f + 28 * speed / body->mass(), 0.01f);
  }
}

TEST_F(TruckTest, TheVisibleWheelsTakeTheirCollidersPoseOnEveryEvenFrame) {
  auto* collider = _vehicle->_driveWheel[0].get();
  auto* visual = collider->GetComponent<TruckWheel>();
  visual->_localRotOffset = {0, 0, 90};
  auto* model = visual->_model.get();
  _input->SetThrottle(0);
  Step(30);
  int followed = 0;
  for (int frame = 0; frame < 8; ++frame) {
    Step(1);
    Vector3 at;
    engine::Quaternion turn;
    collider->GetWorldPose(at, turn);
    const bool even = engine::Time::frameCount() % 2 == 0;
    const bool follows = (model->position() - at).magnitude() < 1e-4f;
    EXPECT_EQ(follows, even) << engine::Time::frameCount();  // the truck moves every frame
    if (!follows) continue;
    ++followed;
    EXPECT_LT(engine::Quaternion::Angle(model->rotation(), turn * engine::Quaternion::Euler(0, 0, 90)), 0.1f);
  }
  EXPECT_EQ(followed, 4);
}

TEST_F(TruckTest, NonFiniteInputNeverReachesTheTruck) {
  _input->SetThrottle(0);
  _input->SetSteering(NAN);
  _input->SetThrottle(INFINITY);
  Step(60);
  Vector3 p = _truck->transform()->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_TRUE(_input->_noThrottleInput());
  EXPECT_GT(Speed(), 0.5f);
}

TEST_F(TruckTest, TheGaugeDrainsEightySecondsAndLosesOnce) {
  _energy->Init();
  EXPECT_FLOAT_EQ(_energy->_energyRatio(), 1.f);
  Step(30 * 79);
  EXPECT_GT(_energy->_energy(), 0.f);
  EXPECT_FALSE(_manager->_ended());
  Step(40);
  EXPECT_FLOAT_EQ(_energy->_energy(), 0.f);
  EXPECT_TRUE(_manager->_ended());
  EXPECT_FALSE(_manager->_won());
  EXPECT_FALSE(_energy->enabled());
}

TEST_F(TruckTest, EggsAndHitsMoveTheGaugeWithinItsBounds) {
  _manager->_paused = true;  // no drain
  _energy->Init();
  _energy->AdjustEnergy(-2);
  _energy->CollectibleCollected();
  EXPECT_FLOAT_EQ(_energy->_energy(), 40.f);
  _energy->AdjustEnergy(-39);
  _energy->OnHitTaken();
  EXPECT_FLOAT_EQ(_energy->_energy(), 0.f);
  EXPECT_TRUE(_manager->_ended());
}

TEST_F(TruckTest, DrivingIntoAnObstacleCostsEnergyOnceAndADecorationNothing) {
  _manager->_paused = true;
  _energy->Init();
  _manager->_paused = false;
  _manager->_playing = true;
  auto* rock = GameObject::Create("Rock");
  rock->transform()->SetPosition({0, 0.6f, 8});
  rock->AddComponent<engine::BoxCollider>()->SetSize({3, 1.2f, 1});
  rock->AddComponent<Obstacle>();
  float before = _energy->_energy();
  _input->SetThrottle(1);
  Step(150);  // drives into it and is held there
  float drained = 150 * (1.f / 30) * EnergyController::ENERGY_DECREASE_MUL;
  EXPECT_NEAR(_energy->_energy(), before - drained - 2, 0.05f);
}

TEST_F(TruckTest, DrivingItselfAfterAPauseItNearsTheTopSpeedOfItsRampedCurve) {
  // A pause leaves the steered wheels on the hand brake; the drive wheels still pull the
  // truck well past walking pace, toward the x2 curve's zero at 26 units/s.
  _manager->_paused = true;
  Step(5);
  _manager->_paused = false;
  _input->SetThrottle(0);
  Step(240);  // 8 s
  EXPECT_GT(Speed(), 15.f);
  Step(120);
  EXPECT_GT(Speed(), 19.f);
  EXPECT_LT(Speed(), 26.f);
}

}  // namespace
}  // namespace ca::zepho::orvinet

namespace ca::zepho::orvinet {
namespace {

// The sample truck driving itself on ground the test lays: a plane tilted up along +z, or a
// trail of bumps.
class TruckGroundTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* scene = GameObject::Create("Game");
    scene->AddComponent<GameManager>();
    scene->AddComponent<EnergyController>();
  }
  void Slope(float degrees) {
    _tilt = engine::Quaternion::Euler(-degrees, 0, 0);
    auto* ground = GameObject::Create("Ground");
    ground->SetLayer(11);
    ground->transform()->SetRotation(_tilt);
    ground->transform()->SetPosition(_tilt * Vector3{0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({500, 1, 1000});
  }
  // Rounded bumps `height` high every `spacing` units along +z, a few cells per bump.
  void Bumps(float height, float spacing) {
    auto mesh = std::make_shared<engine::Mesh>();
    const int across = 9, along = 1600;
    const float cell = 0.25f;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int j = 0; j < along; ++j)
      for (int i = 0; i < across; ++i) {
        float z = (j - 40) * cell;
        float wave = 0.5f - 0.5f * std::cos(2 * engine::Mathf::PI * z / spacing);
        vertices.push_back({(i - across / 2) * cell * 2, height * wave, z});
      }
    for (int j = 0; j + 1 < along; ++j)
      for (int i = 0; i + 1 < across; ++i) {
        int a = j * across + i, b = a + 1, c = a + across, d = c + 1;
        triangles.insert(triangles.end(), {a, c, b, b, c, d});
      }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    auto* ground = GameObject::Create("Bumps");
    ground->SetLayer(11);
    ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
  }
  WheelVehicleSimplified* Drive() {
    auto* truck = BuildTruck();
    truck->transform()->SetRotation(_tilt);
    truck->transform()->SetPosition(_tilt * Vector3{0, 0.2f, 0});
    truck->GetComponent<InputManager>()->SetThrottle(0);
    return truck->GetComponent<WheelVehicleSimplified>();
  }
  engine::Quaternion _tilt = engine::Quaternion::identity();
};

TEST_F(TruckGroundTest, DrivingItselfItNearsTheSpeedWhereItsCurvesPullMeetsTheFrontBrakesAndTheSlope) {
  // The steered wheels keep the brake torque they started with (80) while driving itself.
  // At x2 the rear wheels' pull, 2 x curve(v / 2) / radius, meets that brake on the front
  // wheels, 2 x 80 / radius, and the truck's weight along the slope: about 22 units/s on the
  // flat and 14.5 up 15 degrees (climbing, the body squats on its rear springs and their push
  // tilts back a little).
  struct Case {
    float degrees, after4, within;
  } cases[] = {{0, 12.f, 0.6f}, {15, 6.f, 2.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    Slope(c.degrees);
    auto* truck = Drive();
    auto* wheel = truck->_driveWheel[0].get();
    float mass = truck->GetComponent<engine::Rigidbody>()->mass();
    float hold = 2 * 80 / wheel->radius() + mass * 9.81f * std::sin(c.degrees * engine::Mathf::Deg2Rad);
    float lo = 0, hi = 26;
    for (int i = 0; i < 40; ++i) {
      float v = (lo + hi) / 2;
      (2 * truck->_torqueCurve.Evaluate(v / 2) / wheel->radius() > hold ? lo : hi) = v;
    }
    Step(120);
    EXPECT_GT(truck->_speed(), c.after4);
    Step(450);  // 19 s in all
    EXPECT_NEAR(truck->_speed(), lo, c.within);
    Vector3 sideways = Vector3::Cross(_tilt * Vector3::forward(), truck->transform()->forward());
    EXPECT_LT(sideways.magnitude(), 0.05f);  // straight on
    GameObject::Destroy(truck->gameObject());
    if (auto* ground = GameObject::Find("Ground")) GameObject::Destroy(ground);
    Step(2);
  }
}

TEST_F(TruckGroundTest, OnATrailOfBumpsItKeepsDrivingAtSpeed) {
  // Bumps 0.2 high (over half a wheel's radius) every 2 units: the springs take them and the
  // truck keeps well past a walk, as on the generated trail.
  Bumps(0.2f, 2.f);
  auto* truck = Drive();
  Step(30 * 12);
  float z = truck->transform()->position().z;
  EXPECT_GT(z, 90.f);
  EXPECT_GT(truck->_speed(), 9.f);
}

}  // namespace
}  // namespace ca::zepho::orvinet

namespace ca::zepho::orvinet {
namespace {

// The keeper on a straight trail of 40 points 1 unit apart along +z at trail height 0.5.
class KeeperTest : public TruckTestBase {
 protected:
  void SetUp() override {
    TruckTestBase::SetUp();
    _keeper = GameObject::Create("Keeper")->AddComponent<TruckOrvinet>();
    _keeper->_truck = _vehicle;
    std::vector<Vector3> trail;
    for (int i = 0; i < 40; ++i) trail.push_back({0, 0.5f, static_cast<float>(i)});
    _keeper->Initialize(trail, 39);
    _keeper->PlaceTruck(0);
    _manager->_playing = true;
  }
  TruckOrvinet* _keeper = nullptr;
};

TEST_F(KeeperTest, AStuckTruckIsPutBackAfterFiveSecondsWithASilentPauseOfTwo) {
  // Held still by its hand brake on the trail: stuck.
  _manager->_paused = false;
  Step(20);
  EXPECT_FALSE(_keeper->_countdownActive());  // the first second shows nothing
  Step(30);
  EXPECT_TRUE(_keeper->_countdownActive());
  EXPECT_TRUE(_keeper->_warningUturn());
  EXPECT_EQ(_keeper->_countdownText(), "3");
  int frames = StepUntil([&] { return _manager->_paused; }, 200);
  ASSERT_GT(frames, 0);
  EXPECT_NEAR(_keeper->_timeOutside(), 0, 1e-6f);
  // A player pause taken meanwhile stays after the keeper's resume.
  _manager->SetPause(true, true, true);
  Step(75);
  EXPECT_TRUE(_manager->_paused);
  _manager->SetPause(false, true, true);
  EXPECT_FALSE(_manager->_paused);
}

TEST_F(KeeperTest, OffTheTrailOnItsLeftShowsTheRightArrowAndRespawnsShortOfTheEnd) {
  _manager->_paused = false;
  _input->SetThrottle(0);
  // Far to the left (-x) of the trail near its end, facing along it.
  _vehicle->ResetTruck({-6, 0.2f, 36}, Vector3::forward());
  Step(12);
  EXPECT_EQ(_keeper->_warningSide(), 1);
  EXPECT_FALSE(_keeper->_warningUturn());
  ASSERT_GT(StepUntil([&] { return _manager->_paused; }, 200), 0);
  EXPECT_NEAR(_vehicle->transform()->position().z, 29, 1e-3f);
  EXPECT_NEAR(_vehicle->transform()->position().x, 0, 1e-3f);
}

}  // namespace
}  // namespace ca::zepho::orvinet

namespace ca::zepho::orvinet {
namespace {

TEST(EggPlacementTest, EggsSplitThePathIntoEqualRuns) {
  struct Case {
    int points, eggs;
    bool skipLast;
    size_t placed;
    int first, last;
  } cases[] = {
      {310, 30, true, 29, 10, 290},  // no egg at 300
      {300, 22, true, 21, 13, 274},  // the main path's share of 30 beside a branch of 100
      {100, 8, false, 8, 11, 89},    // the branch's share, all placed
      {50, 1, true, 0, 0, 0},        // one egg with its last one skipped: none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    auto indices = CollectibleGenerator::EggIndices(c.points, c.eggs, c.skipLast);
    ASSERT_EQ(indices.size(), c.placed);
    if (c.placed == 0) continue;
    EXPECT_EQ(indices.front(), c.first);
    EXPECT_EQ(indices.back(), c.last);
  }
}

}  // namespace
}  // namespace ca::zepho::orvinet
