/*
 * Runs the template's builder inside the engine's instantiation and captures the root it returns,
 * dropping that pointer if the copy's handle comes back empty.
 */
#include "games/runner/pool_object.h"

namespace ca::zepho::runner {

PoolObject* PoolTemplate::Instantiate(engine::Transform* parent) const {
  if (!_build) return nullptr;
  PoolObject* root = nullptr;
  engine::Ref<engine::GameObject> copy = engine::GameObject::Instantiate(
      _name, [&](engine::GameObject& o) { root = _build(o); }, parent);
  return copy ? root : nullptr;
}

}  // namespace ca::zepho::runner
