#pragma once
// The pool every runner piece comes from: instances are created once, before the run, under
// the pool's own object, handed out active and taken back inactive. A pool never destroys an
// instance and never runs dry: when no free instance is left it creates one more.
//
// The pool does not check where a returned object came from: an object handed to another
// pool's Free joins that pool's free list (the pattern pools rely on this when the phase of
// the game changes) and stays in the first pool's used list.
#include <vector>

#include "games/runner/pool_object.h"
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class ObjectPool : public engine::Behaviour {
 public:
  // One template: `initialSize` copies of it, all free.
  void Init(const PoolTemplate& original, int initialSize);
  // Several templates: `initialSize` copies, each of a template picked at random, put on the
  // free list in shuffled order.
  template <typename T>
  ObjectPool* Init(const std::vector<PoolTemplate>& originals, int initialSize) {
    InitMany(originals, initialSize);
    return this;
  }

  // A free instance picked at random (or a new one when none is free), now active and used.
  template <typename T>
  T* Get() {
    return dynamic_cast<T*>(GetObject());
  }
  // Takes an instance back: inactive and free.
  void Free(PoolObject* obj);

  const std::vector<engine::Ref<PoolObject>>& _usedInstances() const { return _used; }
  const std::vector<engine::Ref<PoolObject>>& _freeInstances() const { return _instances; }
  bool _singlePrefab() const { return _single; }

 protected:
  PoolObject* GetObject();
  // Hands out `obj`: appended to the used list and activated.
  PoolObject* HandOut(PoolObject* obj);
  PoolObject* Create(const PoolTemplate& original);
  void InitMany(const std::vector<PoolTemplate>& originals, int initialSize);

  std::vector<engine::Ref<PoolObject>> _used;
  std::vector<engine::Ref<PoolObject>> _instances;
  PoolTemplate _original;
  std::vector<PoolTemplate> _originals;
  engine::Ref<engine::Transform> _parent;
  bool _single = false;
};

}  // namespace ca::zepho::runner
