/*
 * Routes removal through a stored callback, which Initialize must keep before it calls Remove.
 */
#include "games/orvinet/pool_item.h"

namespace ca::zepho::orvinet {

void PoolItem::Initialize(std::function<void(PoolItem*)> callback) {
  _onRemoveCallback = std::move(callback);
  Remove();
}

void PoolItem::Remove() {
  if (_onRemoveCallback) _onRemoveCallback(this);
}

}  // namespace ca::zepho::orvinet
