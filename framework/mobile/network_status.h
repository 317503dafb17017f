#pragma once
// Whether the internet is reachable, and an event when that flips. Starts on first use by
// adding its listener to the Mobile object. Main thread only.
#include "framework/mobile/network_status_listener.h"
#include "platform/device/device.h"
#include "platform/engine/event.h"

namespace ca::zepho::mobile {

class NetworkStatus {
 public:
  // Reachable by carrier data or by a local network.
  static bool HasNetworkReachability();
  // Raised with the engine's reachability at the moment of each flip.
  static engine::Event<engine::device::NetworkReachability>& _onNetworkChanged();
  static NetworkStatusListener* _listener();

  static void ResetForTests();
};

}  // namespace ca::zepho::mobile
