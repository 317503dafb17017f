#pragma once
// The road: an endless chain of chunks laid end to end along z. Enough chunks are kept ahead
// of the rider and those left behind are recycled, at most one of each per frame and never
// while the game is paused; the chain follows the rider's floating origin and is laid again
// from the origin whenever the rampage starts or ends.
#include <string>
#include <vector>

#include "games/runner/chunk.h"
#include "games/runner/object_pool.h"
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class PlayerController;

class TrackController : public engine::Behaviour {
 public:
  static inline const std::string CHUNK_POOL = "_chunk";
  static constexpr int CHUNK_POOL_SIZE = 20;

  float _distanceAheadOfPlayer = 100.f;
  float _distanceBehindPlayer = 30.f;
  float _chunkLength = 20.f;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // The game set-up: the chunk pool, the first chunks, then the pattern chain.
  void Init();
  void SpawnFirstChunk();
  void Spawn();
  void Remove();
  void OnPositionReset(float diff);
  void Reset();
  ObjectPool* CreatePool(const std::string& parentName);

  bool needToSpawn() const;
  bool needToRemove() const;

  ObjectPool* _chunk() const { return _chunkPool.get(); }
  const std::vector<engine::Ref<Chunk>>& _pathChunksList() const { return _chunks; }

 private:
  void Append(Chunk* chunk, const engine::Vector3& entry);
  float PlayerZ() const;

  engine::Ref<PlayerController> _player;
  engine::Ref<ObjectPool> _chunkPool;
  std::vector<engine::Ref<Chunk>> _chunks;
};

}  // namespace ca::zepho::runner
