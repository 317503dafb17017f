#pragma once
// Generic list and array helpers. Random picks come from the engine's random source, so a
// seeded run repeats them.
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/maths.h"

namespace ca::zepho {

class CollectionExtensions {
 public:
  // In place: each position from the first to the one before last swaps with a random
  // position from itself to the end.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
      int j = engine::Random::Range(i, count);
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }

  // A random index from 0 to the count (excluded); 0 for an empty collection.
  template <typename C>
  static int RandomIndex(const C& collection) {
    return engine::Random::Range(0, static_cast<int>(std::size(collection)));
  }

  // A random element. An empty collection has none to give: std::out_of_range.
  template <typename C>
  static const auto& Random(const C& collection) {
    if (std::size(collection) == 0) throw std::out_of_range("Random: the collection is empty");
    return collection[static_cast<size_t>(RandomIndex(collection))];
  }

  // A new array: `array` followed by `items`.
  template <typename T>
  static std::vector<T> Append(const std::vector<T>& array, const std::vector<T>& items) {
    std::vector<T> out;
    out.reserve(array.size() + items.size());
    out.insert(out.end(), array.begin(), array.end());
    out.insert(out.end(), items.begin(), items.end());
    return out;
  }

  // A new array without the element at `index`; std::out_of_range for an invalid index.
  template <typename T>
  static std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
    if (index < 0 || static_cast<size_t>(index) >= array.size()) throw std::out_of_range("RemoveAt: invalid index");
    std::vector<T> out;
    out.reserve(array.size() - 1);
    for (size_t i = 0; i < array.size(); ++i)
      if (i != static_cast<size_t>(index)) out.push_back(array[i]);
    return out;
  }

  // The index of the first element the predicate holds for; -1 when none.
  template <typename T, typename Predicate>
  static int FindIndex(const std::vector<T>& array, Predicate predicate) {
    for (size_t i = 0; i < array.size(); ++i)
      if (predicate(array[i])) return static_cast<int>(i);
    return -1;
  }

  // Removes every empty reference (a destroyed object's handle counts as empty) in place.
  template <typename T>
  static std::vector<T>& StripNull(std::vector<T>& list) {
    std::erase_if(list, [](const T& item) { return item == nullptr; });
    return list;
  }
};

}  // namespace ca::zepho
