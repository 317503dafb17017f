// Nothing non-finite reaches the truck's simulation, from input or from its tuning; a truck
// that leaves the world's ground and falls is put back on the trail by the keeper, like any
// truck off the trail: never lost, and driving again after the keeper's pause.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "games/orvinet/energy_controller.h"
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

class TruckSafetyTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* game = GameObject::Create("Game");
    _manager = game->AddComponent<GameManager>();
    game->AddComponent<EnergyController>();
    // A small world: 60 x 60 of ground around a straight trail.
    auto* ground = GameObject::Create("Ground");
    ground->SetLayer(11);
    ground->transform()->SetPosition({0, -0.5f, 20});
    ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    _vehicle = BuildTruck()->GetComponent<WheelVehicleSimplified>();
    _keeper = GameObject::Create("Keeper")->AddComponent<TruckOrvinet>();
    _keeper->_truck = _vehicle;
    std::vector<Vector3> trail;
    for (int i = 0; i < 40; ++i) trail.push_back({0, 0.5f, static_cast<float>(i)});
    _keeper->Initialize(trail, 39);
    _keeper->PlaceTruck(0);
    _manager->_playing = true;
    _vehicle->_input->SetThrottle(0);
  }
  Vector3 TruckAt() const { return _vehicle->transform()->position(); }

  GameManager* _manager = nullptr;
  WheelVehicleSimplified* _vehicle = nullptr;
  TruckOrvinet* _keeper = nullptr;
};

TEST_F(TruckSafetyTest, ATruckThatFallsOffTheWorldIsPutBackOnTheTrailAndDrivesOn) {
  // Driving itself past the ground's edge, far to the side of the trail.
  _vehicle->ResetTruck({29, 0.2f, 10}, Vector3::right());
  _vehicle->GetComponent<engine::Rigidbody>()->SetVelocity({10, 0, 0});
  Step(30);
  ASSERT_LT(TruckAt().y, -1.f);  // over the edge and falling
  EXPECT_TRUE(_keeper->_countdownActive());
  ASSERT_GT(StepUntil([&] { return _manager->_paused; }, 200), 0);
  const Vector3 back = TruckAt();
  EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
  EXPECT_NEAR(back.x, 0, 1e-3f);
  EXPECT_NEAR(back.y, 0.2f, 1e-3f);
  EXPECT_GE(back.z, 0.f);
  EXPECT_LE(back.z, 29.f);
  EXPECT_FLOAT_EQ(_vehicle->Velocity(), 0.f);
  // After the keeper's 2 s pause it runs again, on the ground.
  ASSERT_GT(StepUntil([&] { return !_manager->_paused; }, 90), 0);
  Step(60);
  EXPECT_GT(TruckAt().y, -0.5f);
  EXPECT_GT(TruckAt().z, back.z + 1);
  EXPECT_FALSE(_keeper->_countdownActive());
}

TEST_F(TruckSafetyTest, NonFiniteInputAndTuningNeverReachTheWheelsOrTheBody) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  _vehicle->_input->SetSteering(nan);
  _vehicle->_input->SetThrottle(-inf);
  // Tuning whose curves give no number.
  _vehicle->_torqueCurve = engine::AnimationCurve({{0, nan, 0, 0}, {13, nan, 0, 0}});
  _vehicle->_turnInputCurve = engine::AnimationCurve({{-1, inf, 0, 0}, {1, nan, 0, 0}});
  _manager->_paused = false;
  Step(60);
  for (auto* wheel : _vehicle->gameObject()->GetComponentsInChildren<engine::WheelCollider>(true)) {
    EXPECT_TRUE(std::isfinite(wheel->motorTorque()));
    EXPECT_TRUE(std::isfinite(wheel->steerAngle()));
  }
  const Vector3 at = TruckAt();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  EXPECT_TRUE(std::isfinite(_vehicle->Velocity()));
  EXPECT_TRUE(std::isfinite(_vehicle->_speed()));
}

}  // namespace
}  // namespace ca::zepho::orvinet
