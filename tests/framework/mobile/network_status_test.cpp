/*
 * Checks that reachability is read live when asked for, while events come from a watch that looks
 * once per frame. Tests set the simulated reachability and call Step, and the watch reports only
 * when the network goes from reachable to not reachable or back. Pausing the engine or disabling
 * the listener stops the watch, and starting it again takes the state of that moment as its new
 * base.
 */
#include "framework/mobile/network_status.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/kit/mobile.h"
#include "platform/device/device.h"
#include "tests/support/engine_fixture.h"

namespace {

using ca::zepho::mobile::NetworkStatus;
using ca::zepho::mobile::NetworkStatusListener;
using engine::device::Device;
using engine::device::NetworkReachability;

constexpr auto None = NetworkReachability::NotReachable;
constexpr auto Carrier = NetworkReachability::ReachableViaCarrierDataNetwork;
constexpr auto Lan = NetworkReachability::ReachableViaLocalAreaNetwork;

class NetworkStatusTest : public kuvo::testing::EngineTest {
 protected:
  void Listen() {
    NetworkStatus::_onNetworkChanged().Add([this](NetworkReachability r) { calls.push_back(r); });
  }
  std::vector<NetworkReachability> calls;
};

using V = std::vector<NetworkReachability>;

TEST_F(NetworkStatusTest, FirstUseAddsTheWatchToTheMobileHost) {
  Device::SetInternetReachability(Carrier);
  EXPECT_TRUE(NetworkStatus::HasNetworkReachability());
  auto* listener = ca::zepho::Mobile::Instance()->GetComponent<NetworkStatusListener>();
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(NetworkStatus::_listener(), listener);
  EXPECT_TRUE(listener->watching());
  // No frame passes here, so the answer comes from the device and not from what the watch last
  // saw.
  Device::SetInternetReachability(None);
  EXPECT_FALSE(NetworkStatus::HasNetworkReachability());
}

TEST_F(NetworkStatusTest, OnlyFlipsBetweenReachableAndNotAreReported) {
  struct Case {
    const char* name;
    NetworkReachability start;
    std::vector<NetworkReachability> frames;  // the reachability during each frame
    V reported;
  };
  // A move between carrier and local network stays reachable and is silent. In "lost and found",
  // None, Lan and the final None are flips while Lan to Carrier is not, so four frames give three
  // reports.
  const Case cases[] = {
      {"local to carrier", Lan, {Carrier, Carrier}, {}},
      {"local to none", Lan, {None, None}, {None}},
      {"none to carrier", None, {Carrier}, {Carrier}},
      {"lost and found", Carrier, {None, Lan, Carrier, None}, {None, Lan, None}},
      {"a flicker within a frame is missed", Lan, {Lan}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset comes before Listen, so each row has a new watch.
    NetworkStatus::ResetForTests();
    calls.clear();
    Device::SetInternetReachability(c.start);
    Listen();
    // This frame lets the watch see the starting state before the first change.
    Step();
    for (auto r : c.frames) {
      Device::SetInternetReachability(r);
      Step();
    }
    EXPECT_EQ(calls, c.reported);
  }
}

TEST_F(NetworkStatusTest, AChangeDuringAPauseIsNotReportedOnResume) {
  Listen();
  Step();
  engine::Engine::SetPaused(true);
  EXPECT_FALSE(NetworkStatus::_listener()->watching());
  Device::SetInternetReachability(None);
  Step(3);
  engine::Engine::SetPaused(false);
  EXPECT_TRUE(NetworkStatus::_listener()->watching());
  Step(3);
  EXPECT_TRUE(calls.empty());

  // The new watch starts from the state at resume.
  Device::SetInternetReachability(Carrier);
  // The watch restarted at None, so Carrier is a flip even though the loss itself was not
  // reported.
  Step();
  EXPECT_EQ(calls, V{Carrier});
}

TEST_F(NetworkStatusTest, AReEnabledListenerWatchesAgain) {
  Listen();
  NetworkStatusListener* listener = NetworkStatus::_listener();
  listener->SetEnabled(false);
  EXPECT_FALSE(listener->watching());
  Device::SetInternetReachability(None);
  Step();
  listener->SetEnabled(true);
  EXPECT_TRUE(listener->watching());
  // The loss happened while the listener was disabled and became the new base, so only the return
  // is reported.
  Device::SetInternetReachability(Lan);
  Step();
  EXPECT_EQ(calls, V{Lan});
}

}  // namespace
