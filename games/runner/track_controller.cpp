/*
 * Keeps the chunks in laying order, oldest at the front and furthest at the back, and both ends
 * are tested against the rider's z. Init builds the pool and lays the first stretch; after that
 * LateUpdate adds at the back and recycles at the front. New chunks start where the last one
 * exits, so the order of the list is what keeps the road joined.
 */
#include "games/runner/track_controller.h"

#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"
#include "games/runner/pattern_controller.h"
#include "games/runner/player_controller.h"
#include "games/runner/theme_data.h"
#include "platform/engine/log.h"

namespace ca::zepho::runner {

void TrackController::Awake() { _player = engine::GameObject::FindObjectOfType<PlayerController>(true); }

// Subscribed at start, after every creation hook, so that the rider (subscribed at its
// creation) is back at the origin before the road is laid again.
void TrackController::Start() {
  engine::Ref<TrackController> self(this);
  if (auto* p = _player.get()) p->_onPositionReset.AddScoped(this, [self](float diff) { self->OnPositionReset(diff); });
  if (auto* d = engine::GameObject::FindObjectOfType<DinoPowerUp>(true))
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool) { self->Reset(); });
}

void TrackController::Init() {
  _chunkPool = CreatePool(CHUNK_POOL);
  GameManager* gm = GameManager::_instance();
  ThemeData* theme = gm ? gm->_currentTheme() : nullptr;
  // Without templates the pool stays empty and no road is laid, but the patterns are still set up
  // below.
  if (!theme || theme->_chunks.empty()) {
    engine::Debug::LogError("The runner track has no chunk templates");
  } else {
    _chunkPool->Init<Chunk>(theme->_chunks, CHUNK_POOL_SIZE);
    SpawnFirstChunk();
  }
  if (auto* patterns = GetComponent<PatternController>()) patterns->Init();
}

float TrackController::PlayerZ() const {
  auto* p = _player.get();
  return p ? p->_z() : 0.f;
}

// Drops a null chunk from the pool, so callers detect failure by the list not growing.
void TrackController::Append(Chunk* chunk, const engine::Vector3& entry) {
  if (!chunk) return;
  chunk->Init(this, entry);
  _chunks.emplace_back(chunk);
}

void TrackController::SpawnFirstChunk() {
  if (!_chunkPool) return;
  // The first chunk enters one length behind the origin, so the road already lies under the rider.
  // If every chunk spans 20 and the rider is at 0, the exits run 0, 20, 40 up to 100, where
  // needToSpawn turns false: six chunks.
  Append(_chunkPool->Get<Chunk>(), engine::Vector3{0, 0, -_chunkLength});
  if (_chunks.empty()) return;
  do {
    size_t before = _chunks.size();
    Spawn();
    if (_chunks.size() == before) break;  // the pool gave nothing: no endless loop
  } while (needToSpawn());
}

void TrackController::Spawn() {
  if (!_chunkPool || _chunks.empty() || !_chunks.back()) return;
  engine::Vector3 exit = _chunks.back()->GetPosAt(1.f);
  Append(_chunkPool->Get<Chunk>(), exit);
}

void TrackController::Remove() {
  if (_chunks.empty()) return;
  engine::Ref<Chunk> first = _chunks.front();
  // The chunk leaves the list before its clean-up, so the list never holds a recycled chunk.
  _chunks.erase(_chunks.begin());
  if (auto* c = first.get()) c->Cleanup();
}

bool TrackController::needToSpawn() const {
  if (_chunks.empty() || !_chunks.back()) return false;
  return _chunks.back()->GetPosAt(1.f).z < PlayerZ() + _distanceAheadOfPlayer;
}

bool TrackController::needToRemove() const {
  if (_chunks.empty() || !_chunks.front()) return false;
  // With the rider at z 55 and 30 kept behind, a chunk goes once its exit is below 25.
  return _chunks.front()->GetPosAt(1.f).z < PlayerZ() - _distanceBehindPlayer;
}

void TrackController::OnPositionReset(float diff) {
  for (auto& c : _chunks)
    if (auto* chunk = c.get()) chunk->MoveBack(diff);
}

void TrackController::Reset() {
  // The old chunks must leave the list before the road is laid again: SpawnFirstChunk only
  // appends, and the front would otherwise still be an old chunk.
  auto chunks = std::move(_chunks);
  _chunks.clear();
  for (auto& c : chunks)
    if (auto* chunk = c.get()) chunk->Cleanup();
  SpawnFirstChunk();
}

void TrackController::LateUpdate() {
  if (GameManager::IsPaused()) return;
  if (needToSpawn()) Spawn();
  if (needToRemove()) Remove();
}

ObjectPool* TrackController::CreatePool(const std::string& parentName) {
  return engine::GameObject::Create(parentName, transform())->AddComponent<ObjectPool>();
}

}  // namespace ca::zepho::runner
