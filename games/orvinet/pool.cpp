/*
 * Makes each requested prop as a fresh copy of one template and gives it a removal callback that
 * does nothing once the pool is gone. A separate inactive copy lets callers read the template's
 * authored values.
 */
#include "games/orvinet/pool.h"

#include "platform/engine/log.h"

namespace ca::zepho::orvinet {

void Pool::Initialize(engine::content::PrefabAsset newPoolItem, engine::Transform* parent) {
  _template = std::move(newPoolItem);
  _parent = parent;
}

PoolItem* Pool::AddToPool() {
  engine::GameObject* copy = engine::GameObject::Instantiate(_template.name, _template.build, _parent.get());
  auto* item = copy ? copy->GetComponent<PoolItem>() : nullptr;
  if (!item) {
    engine::Debug::LogErrorFormat("Pool: the template '{}' makes no PoolItem", _template.name);
    if (copy) engine::Object::Destroy(copy);
    return nullptr;
  }
  engine::Ref<Pool> self(this);
  item->Initialize([self](PoolItem* removed) {
    if (auto* pool = self.get()) pool->OnRemoveCallback(removed);
  });
  return item;
}

PoolItem* Pool::GetAPoolObject() {
  PoolItem* item = AddToPool();
  if (item) item->Activate();
  return item;
}

PoolItem* Pool::_templateItem() {
  if (!_probe) {
    auto* holder = engine::GameObject::Create("Template", transform());
    // Deactivated before the copy is made beneath it; the other order would let the copy wake in
    // the scene first.
    holder->SetActive(false);
    engine::GameObject* copy = engine::GameObject::Instantiate(_template.name, _template.build, holder->transform());
    _probe = copy ? copy->GetComponent<PoolItem>() : nullptr;
  }
  return _probe.get();
}

}  // namespace ca::zepho::orvinet
