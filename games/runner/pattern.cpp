/*
 * Lays obstacles and tokens for road pieces and takes them back when a piece is freed.
 * Pattern::Init shuffles the variants and lays the front one, so the front entry stays the current
 * variant for lane queries, mirroring and token release until the next Init. Mirroring edits
 * obstacle positions, variant lanes and spline points in place, and Pattern::Free turns them back.
 * A bridge instead builds its points anew at each Init from the two lanes it joins.
 */
#include "games/runner/pattern.h"

#include "framework/kit/collection_extensions.h"
#include "games/runner/collectible.h"
#include "games/runner/collectible_controller.h"
#include "games/runner/dino.h"
#include "games/runner/game_manager.h"
#include "games/runner/obstacle.h"
#include "games/runner/player_controller.h"
#include "platform/engine/log.h"

namespace ca::zepho::runner {

namespace {

// Null entries are skipped, and the list is emptied so that a second call frees nothing twice.
void Release(std::vector<engine::Ref<Collectible>>& tokens) {
  for (auto& t : tokens)
    if (auto* c = t.get()) c->Free();
  tokens.clear();
}

void LogShortSpline(const engine::Component* where) {
  engine::Debug::LogError("The runner spline on '" + where->gameObject()->name() +
                          "' has fewer than two points; it lays no tokens");
}

}  // namespace

// ---- spawners ----

void CollectibleSpawner::Init(bool swap, CollectibleController* collectibleController) {
  _collectibleController = collectibleController;
  if (!_splineRef) _splineRef = GetComponent<engine::spline::Spline>();
  // Nothing is freed here: Pattern::Init has already released the tokens of the variant laid
  // before.
  _tokens.clear();
  // The spline has to be turned before Spawn, which reads the token positions from it.
  if (_canSwap && swap) MirrorSpline();
  Spawn();
}

void CollectibleSpawner::MirrorSpline() {
  auto* s = _splineRef ? _splineRef.get() : GetComponent<engine::spline::Spline>();
  if (!s) return;
  for (int i = 0; i < s->pointCount(); ++i) {
    engine::Vector3 p = s->GetPoints()[static_cast<size_t>(i)];
    // A second call undoes the first, which Pattern::Free relies on. Points at other values, such
    // as 0 or 1, keep their x.
    if (p.x == -2.f) {
      p.x = 2.f;
    } else if (p.x == 2.f) {
      p.x = -2.f;
    }
    s->SetPoint(i, p);
  }
  s->Rebuild();
}

void CollectibleSpawner::OnCollectibleRelease() { Release(_tokens); }

void CollectibleSpawner::LayAlong(float step, bool fromZero, bool inclusive) {
  auto* s = _splineRef.get();
  auto* controller = _collectibleController.get();
  if (!s || !controller) return;
  if (!s->valid()) {
    LogShortSpline(this);
    return;
  }
  // Written as a negation so that NaN is refused too; a step of zero would never bring t to the
  // end of the loop.
  if (!(step > 0.f)) return;
  if (s->Length() <= 0.f) s->Rebuild();
  float t = fromZero ? 0.f : step;
  while (inclusive ? t <= 1.f : t < 1.f) {
    if (Collectible* c = controller->SpawnCurrency(s->EvaluatePosition(t), transform(), t)) _tokens.emplace_back(c);
    t += step;
  }
}

// A ratio of 0.25 lays tokens at 0.25, 0.5 and 0.75 and leaves both ends free.
void BezierSpawner::Spawn() { LayAlong(_ratio, false, false); }

// A count of 4 gives a step of 0.25 and five tokens, the first at 0 and the last at 1. Where the
// step has no exact binary form, the running sum can pass 1 slightly early, and the end token is
// then not laid.
void LinearSpawner::Spawn() { LayAlong(1.f / _collectiblesCount, true, true); }

// ---- patterns ----

PlayerController* Pattern::_playerController() const { return _player.get(); }

void Pattern::Awake() {
  _groups.clear();
  for (Obstacle* o : GetComponentsInChildren<Obstacle>(true)) _groups.emplace_back(o);
  // The player is looked up before the loop because each Dino is handed it there.
  _player = engine::GameObject::FindObjectOfType<PlayerController>(true);
  for (auto& g : _groups)
    if (auto* dino = dynamic_cast<Dino*>(g.get())) dino->Init(_player.get());
}

void Pattern::Init(PathCallback callback, CollectibleController* collectibleController) {
  _callback = std::move(callback);
  // Must come before the shuffle: the front entry is still the variant whose tokens are out.
  ReleaseTokens();
  // The value is drawn anew at each laying; a pattern without sided obstacles takes no draw and
  // stays as built.
  _mirrored = (_left.empty() && _right.empty()) ? false : engine::Random::value() >= 0.5f;
  if (!_left.empty() && !_right.empty()) {
    Mirror(_mirrored, _right);
    Mirror(_mirrored, _left);
  }
  if (_collectiblePatterns.empty()) {
    engine::Debug::LogError("The runner pattern '" + gameObject()->name() + "' has no token variant");
    return;
  }
  CollectionExtensions::Shuffle(_collectiblePatterns);
  for (auto& spawner : _collectiblePatterns.front()._patterns)
    if (auto* s = spawner.get()) s->Init(_mirrored, collectibleController);
  // Done after the shuffle, since only the lanes of the variant now in front are turned.
  MirrorPoints();
}

// Sets x from the obstacle's own lane offset instead of negating the present x, so repeated calls
// cannot drift: offset -2 gives 2 when swapped and -2 when not.
void Pattern::Mirror(bool swap, const std::vector<engine::Ref<Obstacle>>& model) {
  for (auto& g : model) {
    auto* o = g.get();
    if (!o) continue;
    engine::Vector3 p = o->transform()->localPosition();
    float lane = static_cast<float>(o->_laneOffset);
    p.x = swap ? -lane : lane;
    o->transform()->SetLocalPosition(p);
  }
}

void Pattern::MirrorPoints() {
  if (!_mirrored || _collectiblePatterns.empty()) return;
  auto& v = _collectiblePatterns.front();
  v._firstPointLane = SetMirrorLane(v._firstPointLane);
  v._lastPointLane = SetMirrorLane(v._lastPointLane);
}

// The centre lane maps to itself, -2 to 2, and any other value to -2.
float Pattern::SetMirrorLane(float currentLane) {
  if (currentLane == 0.f) return 0.f;
  return currentLane == -2.f ? 2.f : -2.f;
}

// Shifts the whole pattern by the gap between its entry and the target. With the object at z = 5,
// its entry at z = 6 and a target of 10, the object moves by 4 to z = 9. The length is unaffected
// by the shift.
void Pattern::SetPos(const engine::Vector3& pos) {
  engine::Vector3 entry = _entry ? _entry->position() : transform()->position();
  if (_entry && _exit) _len = engine::Vector3::Distance(_entry->position(), _exit->position());
  transform()->SetPosition(transform()->position() + (pos - entry));
}

void Pattern::ActiveObstacles(std::vector<Obstacle*>& out) const {
  out.clear();
  for (auto& g : _groups)
    if (auto* o = g.get(); o && o->gameObject()->activeSelf()) out.push_back(o);
}

void Pattern::ReleaseTokens() {
  if (_collectiblePatterns.empty()) return;
  for (auto& spawner : _collectiblePatterns.front()._patterns)
    if (auto* s = spawner.get()) s->OnCollectibleRelease();
}

// The mirroring is undone first, while the flag is still set, because MirrorPoints does nothing
// once it is cleared. The owner's callback then runs before the tokens are released.
void Pattern::Free() {
  if (_mirrored) {
    Mirror(false, _left);
    Mirror(false, _right);
    MirrorPoints();
    // Tests the same switch as the spawner's Init, so only splines that were turned are turned
    // back.
    if (!_collectiblePatterns.empty())
      for (auto& spawner : _collectiblePatterns.front()._patterns)
        if (auto* s = spawner.get(); s && s->_canSwap) s->MirrorSpline();
    _mirrored = false;
  }
  if (_callback && *_callback) (*_callback)(this);
  ReleaseTokens();
  _onCollectibleRelease.Invoke();
}

// Does not run the owner's callback; the pattern switches its own object off instead of going back
// to a pool.
void TutoPattern::Free() {
  ReleaseTokens();
  _onCollectibleRelease.Invoke();
  gameObject()->SetActive(false);
}

// ---- bridges ----

void CollectiblePattern::Awake() {
  _splineRef = GetComponent<engine::spline::Spline>();
  if (!_splineRef) _splineRef = gameObject()->AddComponent<engine::spline::Spline>();
  // Tokens keep exactly to their lanes on the straight stretches.
  _splineRef->type = engine::spline::Spline::Type::Linear;
  _collectibleControler = engine::GameObject::FindObjectOfType<CollectibleController>(true);
}

void CollectiblePattern::Init(const engine::Vector3& pos, std::pair<float, float> startEnd,
                              PathCallback callback) {
  _callback = std::move(callback);
  Release(_tokens);
  GameManager* gm = GameManager::_instance();
  float lane = gm ? gm->_laneOffset : 2.f;
  auto [x, e] = startEnd;
  float b = _collectibleCount;
  float z = _distanceStartEnd;
  _points.clear();
  // With the default distances, a lane offset of 2 and lanes -2 to 2, the points are (-2, z 3),
  // (-2, 13), (0, 14), (0, 24), (2, 25) and (2, 35). The exit then lies at z = 38, and b has grown
  // from 10 to 30.
  _points.push_back({x, 0, z});
  // Lanes are reached in steps of the lane offset; a guard keeps bad lanes from looping.
  for (int guard = 0; x != e && guard < 8; ++guard) {
    _points.push_back({x, 0, z + _straightDistance});
    x = x < e ? x + lane : x - lane;
    z += _straightDistance + _laneChangeDistance;
    _points.push_back({x, 0, z});
    b += _collectibleCount;
  }
  _points.push_back({x, 0, z + _straightDistance});
  if (auto* exit = _exit.get()) exit->SetLocalPosition({0, 0, z + _straightDistance + _distanceStartEnd});
  auto* s = _splineRef.get();
  if (s) {
    s->SetPoints(_points);
    s->Rebuild();
  }
  if (auto* controller = _collectibleControler.get(); s && controller && b > 0.f) {
    // b gains one share per lane change, so a longer bridge gets more tokens and their spacing
    // stays roughly even.
    float step = 1.f / b;
    for (float t = 0.f; t <= 1.f; t += step)
      if (Collectible* c = controller->SpawnCurrency(s->EvaluatePosition(t), transform(), t)) _tokens.emplace_back(c);
  }
  engine::Vector3 entry = _entry ? _entry->position() : transform()->position();
  transform()->SetPosition(transform()->position() + (pos - entry));
  // Needs the exit placed above, as the bridge's length varies with the number of lane changes.
  if (_entry && _exit) _len = engine::Vector3::Distance(_entry->position(), _exit->position());
}

void CollectiblePattern::Free() {
  if (_callback && *_callback) (*_callback)(this);
  Release(_tokens);
  _onCollectibleRelease.Invoke();
}

// ---- random obstacle ----

void RandomObstacle::OnEnable() {
  if (_obstacles.empty()) return;
  // All are switched off first, so the choice of an earlier enabling does not stay visible beside
  // the new one.
  for (auto& o : _obstacles)
    if (auto* g = o.get()) g->SetActive(false);
  if (auto* g = CollectionExtensions::Random(_obstacles).get()) g->SetActive(true);
}

}  // namespace ca::zepho::runner
