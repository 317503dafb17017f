#pragma once
// The eggs along the trail, as far as the world's generation meets them: they are laid once
// the trail lies on the ground.
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class CollectibleGenerator : public engine::Behaviour {
 public:
  // Places the eggs (once, by the world's generation).
  void Initialize();
  int _initializeCount() const { return _initialized; }

 private:
  int _initialized = 0;
};

}  // namespace ca::zepho::orvinet
