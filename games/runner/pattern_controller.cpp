/*
 * Keeps an ordered chain of road pieces around the rider: new pieces are appended at the back and
 * old ones freed from the front. InitPool has to run before Init, because patterns and bridges are
 * drawn from the pools it makes. A freed piece calls back into Free, which chooses the pool from
 * the present phase and the rampage flag, so the moment at which either changes matters. Crashes
 * leave the chain itself alone and only clear obstacle groups and collectibles near the rider.
 */
#include "games/runner/pattern_controller.h"

#include "games/runner/collectible_controller.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"
#include "games/runner/life_controller.h"
#include "games/runner/obstacle.h"
#include "games/runner/player_controller.h"
#include "platform/engine/kept_copy.h"
#include "platform/engine/log.h"

namespace ca::zepho::runner {

void PatternController::Awake() {
  _player = engine::GameObject::FindObjectOfType<PlayerController>(true);
  if (!_lifeController) _lifeController = engine::GameObject::FindObjectOfType<LifeController>(true);
  if (!_collectibleController)
    _collectibleController = engine::GameObject::FindObjectOfType<CollectibleController>(true);
  // The pieces share one callback. It holds a reference that is checked at each call, so a piece
  // freed when the controller is gone does nothing here.
  engine::Ref<PatternController> self(this);
  _free = std::make_shared<const std::function<void(Path*)>>([self](Path* p) {
    if (auto* c = self.get()) c->Free(p);
  });
  _groupScratch.reserve(16);
}

// Subscribed at start, after every creation hook: the rider (subscribed at its creation)
// has handled a crash, and is back at the origin after a rampage change, before this
// controller reads its speed ratio or lays the chain again.
void PatternController::Start() {
  engine::Ref<PatternController> self(this);
  if (auto* d = engine::GameObject::FindObjectOfType<DinoPowerUp>(true))
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool) { self->ResetValues(); });
  if (auto* lives = _lifeController.get())
    lives->_onCrash.AddScoped(this, [self](int life, bool isDino) { self->OnCrash(life, isDino); });
  if (auto* p = _player.get()) p->_onPositionReset.AddScoped(this, [self](float diff) { self->OnPositionReset(diff); });
}

ObjectPool* PatternController::CreatePool(const char* name, const std::vector<PoolTemplate>& templates, int size) {
  auto* pool = engine::GameObject::Create(name, transform())->AddComponent<ObjectPool>();
  pool->Init<Pattern>(templates, size);
  return pool;
}

void PatternController::InitPool(bool tutorialDone) {
  _genericPatterns = CreatePool("_genericPatterns", _genericPrefab, GENERIC_POOL_SIZE);
  _collectiblePattern = CreatePool("_collectiblesPrefab", _collectiblesPrefab, BRIDGE_POOL_SIZE);
  _dinoPatterns = CreatePool("_dinoPrefab", _dinoPrefab, DINO_POOL_SIZE);
  _easyPatternsPool = CreatePool("_easyPatternsPool", _easyPrefab, EASY_POOL_SIZE);
  if (tutorialDone) return;
  // Makes the first GetPattern in the tutorial state hand out tutorial pattern 0. With the
  // tutorial done, neither this flag nor the very easy pool is set up.
  _tutoRequired = true;
  _veryEasyPatternsPool = CreatePool("_veryEasyPatternsPool", _veryEasyPrefab, VERY_EASY_POOL_SIZE);
}

ObjectPool* PatternController::PhasePool() const {
  // The rampage overrides the game state, so this test has to come first.
  if (_rampage) return _dinoPatterns.get();
  switch (GameManager::CurrentState()) {
    case GameState::Easy:
      return _easyPatternsPool.get();
    case GameState::Normal:
      return _genericPatterns.get();
    case GameState::Tutorial:
      break;
  }
  // The very easy pool serves only until NextTuto first raises the index; after that the easy pool
  // takes over. States without a case of their own also end here.
  return _tutoIndex == 0 && _veryEasyPatternsPool ? _veryEasyPatternsPool.get() : _easyPatternsPool.get();
}

Pattern* PatternController::GetPattern() {
  if (!_rampage && GameManager::CurrentState() == GameState::Tutorial && _tutoRequired) {
    // Cleared before the lookup, so each tutorial step hands out its pattern once and a missing
    // one is logged once. Later calls in the same step draw from the phase's pool.
    _tutoRequired = false;
    if (_tutoIndex >= 0 && _tutoIndex < static_cast<int>(_tutorialPattern.size())) {
      if (auto* t = _tutorialPattern[static_cast<size_t>(_tutoIndex)].get()) {
        t->gameObject()->SetActive(true);
        return t;
      }
    }
    engine::Debug::LogError("The runner tutorial has no pattern " + std::to_string(_tutoIndex));
  }
  ObjectPool* pool = PhasePool();
  Pattern* p = pool ? pool->Get<Pattern>() : nullptr;
  // Logged once per controller, since LateUpdate may ask again every frame.
  if (!p && !_emptyLogged) {
    _emptyLogged = true;
    engine::Debug::LogError("The runner has no pattern for this phase; the road goes on without patterns");
  }
  return p;
}

void PatternController::InitPattern(Pattern* pattern) { pattern->Init(_free, _collectibleController.get()); }

void PatternController::Init() {
  Pattern* first = GetPattern();
  if (!first) return;
  InitPattern(first);
  // The first entry lies ahead of the origin, at z = 30 with the default distance.
  first->SetPos({0, 0, _distanceBehindPlayer});
  Append(first);
  do {
    // SpawnPattern reports failure only by leaving the chain as it was, hence the comparison of
    // sizes.
    size_t before = _chain.size();
    SpawnPattern();
    if (_chain.size() == before) break;  // nothing to lay: no endless loop
  } while (needToSpawnAPattern());
}

void PatternController::SpawnPattern() {
  if (_chain.empty() || !_chain.back()) return;
  Path* last = _chain.back().get();
  // The new piece starts where the chain now ends, so this is read before anything is appended.
  engine::Vector3 exit = last->GetPosAt(1.f);
  Pattern* pattern = GetPattern();
  if (!pattern) return;
  if (_rampage) {
    InitPattern(pattern);
    pattern->SetPos(exit);
    Append(pattern);
    return;
  }
  auto* bridge = _collectiblePattern ? _collectiblePattern->Get<CollectiblePattern>() : nullptr;
  // Init draws the variant and mirrors its lanes, so it has to run before the lanes are read for
  // the bridge.
  InitPattern(pattern);
  if (!bridge) {
    pattern->SetPos(exit);
    Append(pattern);
    return;
  }
  auto* previous = dynamic_cast<Pattern*>(last);
  const auto* before = previous ? previous->_currentCollectiblePattern() : nullptr;
  const auto* after = pattern->_currentCollectiblePattern();
  // A side without a variant counts as the centre lane. If the last pattern ends on lane 2 and the
  // new one begins on -2, the bridge makes two lane changes.
  float start = before ? before->_lastPointLane : 0.f;
  float end = after ? after->_firstPointLane : 0.f;
  bridge->Init(exit, {start, end}, _free);
  // The bridge's Init has placed it and its exit by now; the pattern is joined to that exit, and
  // both are appended in road order.
  pattern->SetPos(bridge->GetPosAt(1.f));
  Append(bridge);
  Append(pattern);
}

void PatternController::Free(Path* path) {
  if (!path) return;
  // A bridge derives from Path but not from Pattern, so the failed cast marks it and sends it to
  // the bridge pool.
  if (!dynamic_cast<Pattern*>(path)) {
    if (auto* pool = _collectiblePattern.get()) pool->Free(path);
    return;
  }
  // A tutorial pattern switches itself off instead.
  if (!_rampage && GameManager::CurrentState() == GameState::Tutorial && dynamic_cast<TutoPattern*>(path)) return;
  if (ObjectPool* pool = PhasePool()) pool->Free(path);
}

void PatternController::NextTuto() {
  _tutoRequired = true;
  ++_tutoIndex;
}

bool PatternController::needToSpawnAPattern() const {
  if (_chain.empty() || !_chain.back()) return false;
  float z = _player ? _player->_z() : 0.f;
  const Path* last = _chain.back().get();
  // Takes the piece's end as its z plus its length. With the rider at z = 100 and the default
  // distance, a new piece is due once the last one ends before 220.
  return last->transform()->position().z + last->_length() < z + _distanceAheadOfPlayer;
}

bool PatternController::needToRemovePattern() const {
  if (_chain.empty() || !_chain.front()) return false;
  float z = _player ? _player->_z() : 0.f;
  const Path* first = _chain.front().get();
  // With the rider at z = 100 and the default distance, the front piece goes once it ends before
  // 70.
  return first->transform()->position().z + first->_length() < z - _distanceBehindPlayer;
}

void PatternController::LateUpdate() {
  if (GameManager::IsPaused() || _chain.empty()) return;
  if (needToSpawnAPattern()) SpawnPattern();
  if (needToRemovePattern()) {
    engine::Ref<Path> first = _chain.front();
    // The piece leaves the chain before it is freed, so code run by its freeing no longer finds it
    // there.
    _chain.erase(_chain.begin());
    if (auto* p = first.get()) p->Free();
  }
}

void PatternController::OnPositionReset(float diff) {
  // Every piece moves by the same amount, so the joints between them stay closed.
  for (auto& p : _chain)
    if (auto* piece = p.get()) piece->MoveBack(diff);
}

void PatternController::ResetValues() {
  auto chain = std::move(_chain);
  _chain.clear();
  // Freed before the flag flips, because Free reads the flag to choose the pool: rampage patterns
  // go back to the rampage pool. Init afterwards draws from the pool of the new mode.
  for (auto& p : chain)
    if (auto* piece = p.get()) piece->Free();
  _rampage = !_rampage;
  Init();
}

void PatternController::OnCrash(int /*life*/, bool isDino) {
  if (isDino) return;
  auto* player = _player.get();
  if (!player) return;
  engine::Vector3 at = player->_playerTransform ? player->_playerTransform->position() : player->transform()->position();
  float ratio = player->_speedRatioOnCrash();
  StartCoroutine(ClearObstacles(at, ratio));
  ClearCollectibles(at, ratio);
}

// The arguments are taken by value, as the routine goes on over several frames after OnCrash has
// returned. Groups behind the rider or very near explode at once, the others one after another in
// chain order.
engine::Routine PatternController::ClearObstacles(engine::Vector3 at, float ratio) {
  // Kept storage: the routine runs at every crash.
  engine::KeptCopy<engine::Ref<Obstacle>> delayed;
  for (auto& p : _chain) {
    auto* pattern = dynamic_cast<Pattern*>(p.get());
    if (!pattern) continue;
    // The scratch list is refilled for each pattern, so groups that must wait are copied into the
    // routine's own list.
    pattern->ActiveObstacles(_groupScratch);
    for (Obstacle* group : _groupScratch) {
      engine::Vector3 pos = group->transform()->position();
      float d = engine::Vector3::Distance(at, pos);
      // A ratio of 0.5 shrinks the default radius of 40 to 20. The instant radius below is not
      // scaled.
      if (d > _clearRadiusOnFail * ratio) continue;
      if (pos.z < at.z || d <= _instantClearRadiusOnFail) {
        group->ExplodeAllCollisionObjects();
      } else {
        delayed.list().emplace_back(group);
      }
    }
  }
  // In the tutorial the groups further ahead are left standing.
  if (GameManager::CurrentState() == GameState::Tutorial) co_return;
  // Guards the division below against a zero ratio.
  float speed = ratio > 0.f ? ratio : 1.f;
  for (auto& g : delayed) {
    // A group may have gone during the waits, so its reference is checked again.
    if (auto* group = g.get()) group->ExplodeAllCollisionObjects();
    // A lower ratio stretches the pauses: a draw of 0.1 s at ratio 0.5 waits 0.2 s.
    auto wait = engine::WaitForSeconds(engine::Random::Range(_minTimeBetweenDestroying, _maxTimeBetweenDestroying) / speed);
    co_await wait;
  }
}

void PatternController::ClearCollectibles(engine::Vector3 at, float ratio) {
  if (GameManager::CurrentState() == GameState::Tutorial) return;
  auto* controller = _collectibleController.get();
  if (!controller) return;
  float radius = _currencyClearRadiusOnFail * ratio;
  for (ObjectPool* pool : {static_cast<ObjectPool*>(controller->_currency()),
                           static_cast<ObjectPool*>(controller->_powerup())}) {
    if (!pool) continue;
    for (auto& used : pool->_usedInstances()) {
      // Null entries and objects of another type both fail the cast and are passed over.
      auto* c = dynamic_cast<Collectible*>(used.get());
      if (c && engine::Vector3::Distance(c->transform()->position(), at) <= radius) c->Disable();
    }
  }
}

}  // namespace ca::zepho::runner
