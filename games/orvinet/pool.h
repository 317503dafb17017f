#pragma once
// Makes the props of one type. Every request makes a new instance under the pool's object;
// removed items are not reused.
#include "games/orvinet/pool_item.h"
#include "platform/content/addressables.h"

namespace ca::zepho::orvinet {

class Pool : public engine::Behaviour {
 public:
  // Sets the template and the parent of new instances.
  void Initialize(engine::content::PrefabAsset newPoolItem, engine::Transform* parent);
  // A new, activated instance (null when the template makes no PoolItem).
  PoolItem* GetAPoolObject();
  // A new, initialised (so hidden) instance.
  PoolItem* AddToPool();
  void OnRemoveCallback(PoolItem*) {}

  const engine::content::PrefabAsset& _prefab() const { return _template; }
  engine::Transform* _transform() const { return _parent.get(); }
  // The template's own item, for reading what it is authored with (its type, its radius):
  // one copy, built once and kept inactive, so it never wakes, shows or collides.
  PoolItem* _templateItem();

 private:
  engine::content::PrefabAsset _template;
  engine::Ref<engine::Transform> _parent;
  engine::Ref<PoolItem> _probe;
};

}  // namespace ca::zepho::orvinet
