#include "backend/cms/network_reachability.h"

#include "platform/engine/engine.h"

namespace Zorlek::CMS {

namespace {
std::function<bool()>& Probe() {
  static std::function<bool()> probe;
  static const bool hooked = (engine::Engine::onReset().Add([] { probe = nullptr; }), true);
  (void)hooked;
  return probe;
}
}  // namespace

void NetworkReachability::SetProbe(std::function<bool()> probe) { Probe() = std::move(probe); }

bool NetworkReachability::IsReachable() {
  auto& probe = Probe();
  return !probe || probe();
}

}  // namespace Zorlek::CMS
