#pragma once
// Props of several types, picked by weight: one pool per type, in the order of the list.
#include <vector>

#include "games/orvinet/pool.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class ObjectGenerator : public engine::Behaviour {
 public:
  struct ItemWeight {
    // A template whose root carries a PoolItem.
    engine::content::PrefabAsset _item;
    // Its share in random picks.
    int _weight = 1;
  };

  // Makes the pools (the lists are set before the generator wakes).
  void Awake() override;
  // The pool of type `index`, or null outside the list.
  Pool* Get(int index) const;
  // A new object named like the item's template, with a Pool for it, under this generator.
  void AddItemPoolToPools(const ItemWeight& item, std::vector<engine::Ref<Pool>>& poolToAdd);

  const std::vector<engine::Ref<Pool>>& _pools() const { return _poolList; }

 protected:
  virtual const std::vector<ItemWeight>& Items() const = 0;

 private:
  std::vector<engine::Ref<Pool>> _poolList;
};

class ObstacleGenerator : public ObjectGenerator {
 public:
  std::vector<ItemWeight> _obstaclesList;
  const std::vector<ItemWeight>& _ObstaclesList() const { return _obstaclesList; }

 protected:
  const std::vector<ItemWeight>& Items() const override { return _obstaclesList; }
};

class DecorationGenerator : public ObjectGenerator {
 public:
  std::vector<ItemWeight> _decorationList;
  const std::vector<ItemWeight>& _DecorationList() const { return _decorationList; }

 protected:
  const std::vector<ItemWeight>& Items() const override { return _decorationList; }
};

}  // namespace ca::zepho::orvinet
