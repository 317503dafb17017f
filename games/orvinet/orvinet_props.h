#pragma once
// A prop of the Orvinet world: the sound the truck makes touching it, and a random size
// drawn once from the engine's generator when it is made.
#include <string>

#include "games/orvinet/pool_item.h"

namespace ca::zepho::orvinet {

class OrvinetProps : public PoolItem {
 public:
  std::string _audioName;
  float _randomScaleFactor = 0.2f;

  const std::string& _audio() const { return _audioName; }
  float _randomCalculatedScale() const { return _scale; }

  // The base, then a uniform scale in [1 - factor, 1 + factor].
  void Initialize(std::function<void(PoolItem*)> callback) override;

 private:
  float _scale = 1.f;
};

}  // namespace ca::zepho::orvinet
