#pragma once
// The catalogue's dictionaries keep their entries in the order they were added and are
// walked in that order: the "first one wins" rules and the unlock files' member order rely
// on it.
#include "savegame/ordered_dictionary.h"

namespace ca::zepho {

template <typename K, typename V>
using OrderedMap = Tesselin::Bramblet::SaveGame::OrderedDictionary<K, V>;

// The value under `key`, or none.
template <typename K, typename V, typename Key>
V* Lookup(OrderedMap<K, V>& map, const Key& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}
template <typename K, typename V, typename Key>
const V* Lookup(const OrderedMap<K, V>& map, const Key& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace ca::zepho
