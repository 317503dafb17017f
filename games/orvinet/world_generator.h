#pragma once
// Builds the game scene's world from its seed: the trail first, then every terrain chunk;
// when the last chunk is in place the trail is dropped onto the ground, the eggs are laid
// and the game is told, on the main thread.
#include <functional>

#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class PathGenerator;

class WorldGenerator : public engine::Behaviour {
 public:
  // The path, terrain and egg generators sit on the same object.
  void Initialize(int seed, std::function<void()> onGenerationOver);
  // The terrain's completion.
  void OnGenerationCompleted();

  PathGenerator* _pathGenerator() const { return _paths.get(); }

 private:
  std::function<void()> _onGenerationCompleted;
  engine::Ref<PathGenerator> _paths;
  int _seed = 0;
};

}  // namespace ca::zepho::orvinet
