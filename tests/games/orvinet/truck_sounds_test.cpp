// The sample truck's engine sounds follow the run (started and idling, driving while it
// plays, idling while paused, silent at the end) and its exhaust thins with speed.
#include <gtest/gtest.h>

#include "games/orvinet/orvinet_audio_controller.h"
#include "games/orvinet/orvinet_truck_content.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/wheel_vehicle_simplified.h"
#include "platform/audio/audio_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using engine::GameObject;
using engine::audio::AudioManager;

// Builds the sample truck on flat ground and drives the run through the game manager's pause and
// end calls, then checks which sound groups play and how dense the exhaust is. The sound groups
// are created before the truck, whose engine has already started and is idling when SetUp returns.
class TruckSoundsTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* sound : {"CarStart", "CarIdle", "CarDriving"}) AudioManager::CreateSoundGroup(sound, {600}, "Sound");
    _manager = GameObject::Create("Game")->AddComponent<GameManager>();
    auto* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({500, 1, 500});
    _truck = BuildTruck();
    _vehicle = _truck->GetComponent<WheelVehicleSimplified>();
    Step(2);
  }
  // Reads the first exhaust emitter only; at() throws if the truck has none, so the test fails
  // instead of reading past the end.
  float Exhaust() const { return _vehicle->gasParticles.at(0)->emission().rateOverDistance; }

  GameManager* _manager = nullptr;
  GameObject* _truck = nullptr;
  WheelVehicleSimplified* _vehicle = nullptr;
};

TEST_F(TruckSoundsTest, TheEngineStartsIdlesDrivesWhilePlayingAndStopsAtTheEnd) {
  EXPECT_EQ(AudioManager::PlayCount("CarStart"), 1);
  EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("CarIdle"));
  _manager->_playing = true;
  _manager->SetPause(false, false, true);
  // No frame is stepped between the manager's calls and these checks, so the sounds have to switch
  // within the call itself.
  EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("CarIdle"));
  EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("CarDriving"));
  _manager->SetPause(true, false, false);
  EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("CarIdle"));
  EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("CarDriving"));
  // Resumed first so that the driving sound is playing when the run ends, which gives End
  // something to stop.
  _manager->SetPause(false, false, true);
  _manager->End(false);
  EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("CarIdle"));
  EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("CarDriving"));
}

TEST_F(TruckSoundsTest, TheExhaustIsThickestSlowThinsWithSpeedAndStopsWhilePaused) {
  _manager->_playing = true;
  _manager->SetPause(false, false, true);
  Step(1);
  // 8 is 2 + 6, the most the exhaust reaches; it does not grow further as the speed nears zero.
  EXPECT_FLOAT_EQ(Exhaust(), 8.f);
  _truck->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 12});
  Step(1, 0.02);
  // 2 + 6 x 1.2 / |speed|, speed as the last physics step measured it.
  const float speed = std::fabs(_vehicle->_speed());
  // At 1.2 the formula below gives exactly 8, and slower speeds would give more than that maximum,
  // so it holds only above 1.2. At 12 it gives 2 + 7.2 / 12 = 2.6.
  ASSERT_GT(speed, 1.2f);
  EXPECT_NEAR(Exhaust(), 2.f + 6.f * 1.2f / speed, 1e-4f);
  _manager->SetPause(true, false, true);
  Step(1);
  EXPECT_FLOAT_EQ(Exhaust(), 0.f);
}

}  // namespace
}  // namespace ca::zepho::orvinet
