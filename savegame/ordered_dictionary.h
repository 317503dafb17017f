#pragma once
// A dictionary that enumerates its pairs in the order they were added. The collection
// serializers write pairs in enumeration order, so this container makes the bytes of a
// saved dictionary depend only on how it was filled.
#include <cstddef>
#include <functional>
#include <iterator>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tesselin::Bramblet::SaveGame {

template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class OrderedDictionary {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() {
    _entries.clear();
    _index.clear();
  }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

  iterator find(const K& key) {
    auto it = _index.find(key);
    return it == _index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  const_iterator find(const K& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  bool contains(const K& key) const { return _index.contains(key); }

  // Adds the pair at the end unless the key is present; like the standard maps, reports
  // whether it was added. Keys must not be changed through iterators.
  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    auto found = _index.find(key);
    if (found != _index.end()) return {begin() + static_cast<std::ptrdiff_t>(found->second), false};
    _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    try {
      _index.emplace(_entries.back().first, _entries.size() - 1);
    } catch (...) {
      _entries.pop_back();
      throw;
    }
    return {std::prev(end()), true};
  }

  V& operator[](const K& key) { return try_emplace(key).first->second; }

 private:
  std::vector<value_type> _entries;
  std::unordered_map<K, std::size_t, Hash, KeyEqual> _index;
};

}  // namespace Tesselin::Bramblet::SaveGame
