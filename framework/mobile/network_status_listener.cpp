/*
 * Runs a single coroutine that raises the NetworkStatus event on each flip; enabling and resuming
 * start it, pausing stops it.
 */
#include "framework/mobile/network_status_listener.h"

#include "framework/mobile/network_status.h"
#include "platform/device/device.h"

namespace ca::zepho::mobile {
namespace {

bool Reachable() {
  return engine::device::Device::internetReachability() != engine::device::NetworkReachability::NotReachable;
}

}  // namespace

void NetworkStatusListener::OnEnable() { StartWatching(); }

void NetworkStatusListener::OnApplicationPause(bool paused) {
  if (paused) {
    StopCoroutine(_routine);
    _routine = engine::Coroutine();
  } else {
    StartWatching();
  }
}

void NetworkStatusListener::StartWatching() {
  // Enabling and resuming can follow each other without a pause between; a second watch would
  // report each flip twice.
  if (!_routine.IsRunning()) _routine = StartCoroutine(Watch());
}

engine::Routine NetworkStatusListener::Watch() {
  bool reachable = Reachable();
  while (true) {
    // The captured local lives in the coroutine's frame, so the reference stays valid while
    // suspended.
    co_await engine::WaitUntil([&reachable] { return Reachable() != reachable; });
    reachable = !reachable;
    NetworkStatus::_onNetworkChanged().Invoke(engine::device::Device::internetReachability());
  }
}

}  // namespace ca::zepho::mobile
