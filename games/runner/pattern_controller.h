#pragma once
// The chain of obstacle patterns along the road, each followed by a token bridge to the next
// one. Patterns come from the pool of the game phase (tutorial, easy, normal) or, while the
// rampage runs, from the rampage pool with no bridges between them. The chain is kept far
// enough ahead of the rider, trimmed behind it (at most one piece of each per frame, never
// while paused), laid again from the origin when the rampage starts or ends, and cleared
// around the rider after a crash.
//
// A phase with no pattern templates is a content error: it is logged and the chain waits
// (the road goes on without patterns) instead of failing the run.
#include <functional>
#include <vector>

#include "games/runner/object_pool.h"
#include "games/runner/pattern.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {
class Obstacle;
}

namespace ca::zepho::runner {

class CollectibleController;
class LifeController;
class PlayerController;

class PatternController : public engine::Behaviour {
 public:
  static constexpr int GENERIC_POOL_SIZE = 40;
  static constexpr int BRIDGE_POOL_SIZE = 5;
  static constexpr int DINO_POOL_SIZE = 8;
  static constexpr int EASY_POOL_SIZE = 20;
  static constexpr int VERY_EASY_POOL_SIZE = 10;

  // ---- set in the scene ----
  float _distanceAheadOfPlayer = 120.f;
  float _distanceBehindPlayer = 30.f;
  std::vector<PoolTemplate> _dinoPrefab;
  std::vector<PoolTemplate> _easyPrefab;
  std::vector<PoolTemplate> _genericPrefab;
  std::vector<PoolTemplate> _veryEasyPrefab;
  std::vector<PoolTemplate> _collectiblesPrefab;
  std::vector<engine::Ref<TutoPattern>> _tutorialPattern;
  engine::Ref<LifeController> _lifeController;
  engine::Ref<CollectibleController> _collectibleController;
  float _clearRadiusOnFail = 40.f;
  float _currencyClearRadiusOnFail = 30.f;
  float _instantClearRadiusOnFail = 10.f;
  float _minTimeBetweenDestroying = 0.05f;
  float _maxTimeBetweenDestroying = 0.15f;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void InitPool(bool tutorialDone);
  void Init();
  Pattern* GetPattern();
  void SpawnPattern();
  void Free(Path* path);
  void NextTuto();
  void OnCrash(int life, bool isDino);
  void OnPositionReset(float diff);
  void ResetValues();
  bool needToSpawnAPattern() const;
  bool needToRemovePattern() const;

  // ---- state ----
  const std::vector<engine::Ref<Path>>& _patterns() const { return _chain; }
  bool _poolsReady() const { return static_cast<bool>(_genericPatterns); }
  bool _hasVeryEasyPool() const { return static_cast<bool>(_veryEasyPatternsPool); }
  bool _tutoPatternRequired() const { return _tutoRequired; }
  int _currentTutoIndex() const { return _tutoIndex; }
  bool _dinoActive() const { return _rampage; }
  ObjectPool* _genericPool() const { return _genericPatterns.get(); }
  ObjectPool* _dinoPool() const { return _dinoPatterns.get(); }
  ObjectPool* _easyPool() const { return _easyPatternsPool.get(); }
  ObjectPool* _veryEasyPool() const { return _veryEasyPatternsPool.get(); }
  ObjectPool* _bridgePool() const { return _collectiblePattern.get(); }

 private:
  ObjectPool* CreatePool(const char* name, const std::vector<PoolTemplate>& templates, int size);
  // The pool the next pattern of the present phase comes from (and a freed one goes to).
  ObjectPool* PhasePool() const;
  void Append(Path* piece) { _chain.emplace_back(piece); }
  void InitPattern(Pattern* pattern);
  engine::Routine ClearObstacles(engine::Vector3 at, float ratio);
  void ClearCollectibles(engine::Vector3 at, float ratio);

  engine::Ref<ObjectPool> _genericPatterns;
  engine::Ref<ObjectPool> _dinoPatterns;
  engine::Ref<ObjectPool> _collectiblePattern;
  engine::Ref<ObjectPool> _easyPatternsPool;
  engine::Ref<ObjectPool> _veryEasyPatternsPool;
  engine::Ref<PlayerController> _player;
  std::vector<engine::Ref<Path>> _chain;
  PathCallback _free;
  std::vector<Obstacle*> _groupScratch;
  bool _tutoRequired = false;
  int _tutoIndex = 0;
  bool _rampage = false;
  bool _emptyLogged = false;
};

}  // namespace ca::zepho::runner
