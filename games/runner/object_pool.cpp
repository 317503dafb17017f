/*
 * Keeps instances in a free list and a used list, and moves them between the two as they are
 * handed out and returned. Init or InitMany fills the free list with inactive copies; GetObject
 * draws from it and builds another copy when it is empty. HandOut and Free switch the objects on
 * and off.
 */
#include "games/runner/object_pool.h"

#include <algorithm>

#include "framework/kit/collection_extensions.h"
#include "platform/engine/log.h"

namespace ca::zepho::runner {

PoolObject* ObjectPool::Create(const PoolTemplate& original) {
  // Each instance is free or used: room for all of them in both lists, so that handing out
  // and taking back allocates nothing.
  size_t total = _instances.size() + _used.size() + 1;
  // With 3 free and 2 used, both lists get room for 6, the new instance included.
  _instances.reserve(total);
  _used.reserve(total);
  PoolObject* obj = original.Instantiate(_parent.get());
  if (!obj) engine::Debug::LogError("The pool '" + name() + "' could not build a copy of '" + original.name() + "'");
  return obj;
}

void ObjectPool::Init(const PoolTemplate& original, int initialSize) {
  _original = original;
  _parent = transform();
  for (int i = 0; i < initialSize; ++i) {
    if (PoolObject* obj = Create(_original)) {
      obj->gameObject()->SetActive(false);
      _instances.emplace_back(obj);
    }
  }
  // Tells GetObject to grow from _original; without it growth picks from _originals, and a pool
  // with no templates returns null.
  _single = true;
}

void ObjectPool::InitMany(const std::vector<PoolTemplate>& originals, int initialSize) {
  _originals = originals;
  _parent = transform();
  if (_originals.empty()) return;
  std::vector<engine::Ref<PoolObject>> created;
  for (int i = 0; i < initialSize; ++i) {
    if (PoolObject* obj = Create(CollectionExtensions::Random(_originals))) {
      obj->gameObject()->SetActive(false);
      created.emplace_back(obj);
    }
  }
  CollectionExtensions::Shuffle(created);
  _instances.insert(_instances.end(), created.begin(), created.end());
}

PoolObject* ObjectPool::GetObject() {
  // References whose object is gone are dropped first, so that the random pick cannot land on one
  // and an emptied list leads to a new copy.
  CollectionExtensions::StripNull(_instances);
  if (_instances.empty()) {
    if (_single) return HandOut(Create(_original));
    if (_originals.empty()) return nullptr;
    return HandOut(Create(CollectionExtensions::Random(_originals)));
  }
  int index = CollectionExtensions::RandomIndex(_instances);
  PoolObject* obj = _instances[static_cast<size_t>(index)].get();
  // Leaves the free list before HandOut adds it to the used one, so it cannot be drawn again while
  // in play.
  _instances.erase(_instances.begin() + index);
  return HandOut(obj);
}

PoolObject* ObjectPool::HandOut(PoolObject* obj) {
  // A failed Create ends here: the caller gets null and the used list gains no empty entry.
  if (!obj) return nullptr;
  _used.emplace_back(obj);
  obj->gameObject()->SetActive(true);
  return obj;
}

// Call it once per hand-out: the free list is not searched for the object, so a second call would
// list it twice.
void ObjectPool::Free(PoolObject* obj) {
  if (!obj) return;
  obj->gameObject()->SetActive(false);
  _instances.emplace_back(obj);
  auto it = std::find_if(_used.begin(), _used.end(), [obj](const auto& r) { return r.get() == obj; });
  if (it != _used.end()) _used.erase(it);
}

}  // namespace ca::zepho::runner
