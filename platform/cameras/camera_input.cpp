/*
 * Routes axis reads to one shared provider while it is live, and to the engine's input otherwise.
 * Liveness is checked at each read, so an owner's destruction needs no call here.
 */
#include "platform/cameras/camera_input.h"

#include "platform/engine/engine.h"
#include "platform/engine/event.h"
#include "platform/engine/input.h"
#include "platform/engine/object.h"

namespace engine::cameras {
namespace {

struct ProviderState {
  CameraInput::AxisProvider provider;
  std::weak_ptr<Object> owner;
  // Tells a provider installed without an owner, which stays live, from one whose owner is gone;
  // the weak pointer locks to null in both cases.
  bool owned = false;
};

ProviderState& P() {
  static ProviderState state;
  static const bool hooked = (Engine::onReset().Add([] { P() = ProviderState{}; }), true);
  (void)hooked;
  return state;
}

bool Live(const ProviderState& p) { return p.provider && (!p.owned || IsAliveObject(p.owner)); }

}  // namespace

void CameraInput::SetAxisProvider(AxisProvider provider, const Object* owner) {
  auto& p = P();
  p.provider = std::move(provider);
  p.owned = owner != nullptr;
  p.owner = owner ? WeakOf(owner) : std::weak_ptr<Object>{};
}

void CameraInput::ClearAxisProvider(const Object* owner) {
  auto& p = P();
  // An owner whose provider was already replaced by another's cannot remove the newer one.
  if (owner && (!p.owned || p.owner.lock().get() != owner)) return;
  p = ProviderState{};
}

bool CameraInput::HasAxisProvider() { return Live(P()); }

float CameraInput::GetInputAxis(const std::string& axisName) {
  auto& p = P();
  if (!Live(p)) return Input::GetAxis(axisName);
  return p.provider(axisName);
}

}  // namespace engine::cameras
