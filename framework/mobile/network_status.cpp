/*
 * Answers whether the internet is reachable and owns the event that reports a flip. The public
 * queries go through S(), which attaches the listener component on first use, so merely asking
 * also starts the watch. ResetForTests uses Raw() and therefore starts nothing.
 */
#include "framework/mobile/network_status.h"

#include "framework/kit/mobile.h"
#include "framework/kit/service_state.h"
#include "platform/engine/engine.h"

namespace ca::zepho::mobile {
namespace {

using engine::device::NetworkReachability;

struct NetworkState {
  bool initialized = false;
  engine::Ref<NetworkStatusListener> listener;
};

engine::Event<NetworkReachability>& ChangedEvent() {
  static engine::Event<NetworkReachability> e;
  return e;
}

NetworkState& Raw() { return ServiceState<NetworkState>(&NetworkStatus::ResetForTests); }

NetworkState& S() {
  NetworkState& s = Raw();
  if (!s.initialized) {
    // Set before AddComponent, so that a call from the new listener back into this service does
    // not add a second one.
    s.initialized = true;
    // During shutdown there is no host: nothing is watched.
    if (Mobile* mobile = Mobile::Instance()) s.listener = mobile->gameObject()->AddComponent<NetworkStatusListener>();
  }
  return s;
}

}  // namespace

bool NetworkStatus::HasNetworkReachability() {
  S();
  return engine::device::Device::internetReachability() != NetworkReachability::NotReachable;
}

engine::Event<NetworkReachability>& NetworkStatus::_onNetworkChanged() {
  S();
  return ChangedEvent();
}

NetworkStatusListener* NetworkStatus::_listener() { return S().listener.get(); }

void NetworkStatus::ResetForTests() {
  NetworkState& s = Raw();
  // Outside an engine reset the host lives on: take the listener off it.
  engine::Object::DestroyImmediate(s.listener.get());
  s = NetworkState{};
  // The event is a separate static that resetting the state does not touch.
  ChangedEvent().Clear();
}

}  // namespace ca::zepho::mobile
