/*
 * Builds a child object with a Pool for each listed type and keeps the pools in list order, so a
 * position in the list also serves as the index for Get.
 */
#include "games/orvinet/object_generator.h"

namespace ca::zepho::orvinet {

void ObjectGenerator::Awake() {
  // Starting empty keeps pool i matched to item i.
  _poolList.clear();
  for (const auto& item : Items()) AddItemPoolToPools(item, _poolList);
}

Pool* ObjectGenerator::Get(int index) const {
  if (index < 0 || index >= static_cast<int>(_poolList.size())) return nullptr;
  return _poolList[index].get();
}

void ObjectGenerator::AddItemPoolToPools(const ItemWeight& item, std::vector<engine::Ref<Pool>>& poolToAdd) {
  auto* object = engine::GameObject::Create(item._item.name, transform());
  auto* pool = object->AddComponent<Pool>();
  pool->Initialize(item._item, object->transform());
  poolToAdd.emplace_back(pool);
}

}  // namespace ca::zepho::orvinet
