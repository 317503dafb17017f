#pragma once
// The base of every prop the world places. A new item starts hidden (Initialize removes it);
// Activate shows it again.
#include <functional>

#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class PoolItem : public engine::Behaviour {
 public:
  // Keeps the callback and removes the item.
  virtual void Initialize(std::function<void(PoolItem*)> callback);
  virtual void Activate() {}
  // Runs the remove callback with the item.
  virtual void Remove();

 protected:
  std::function<void(PoolItem*)> _onRemoveCallback;
};

}  // namespace ca::zepho::orvinet
