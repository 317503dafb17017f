/*
 * Holds the pooled pickups and the currency's flight to the player. Init places an item and
 * remembers its pool, so that Free can return it there. Currency also follows the double-currency
 * power-up through its event, and while attracted it moves toward the player in each Update.
 */
#include "games/runner/collectible.h"

#include <algorithm>

#include "games/runner/object_collision.h"
#include "games/runner/player_controller.h"
#include "games/runner/power_up.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

namespace {
// The critically damped approach of a point toward a target, without a speed limit.
engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity, float smoothTime,
                           float dt) {
  // The floor keeps the division below from hitting zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  // Approximates e to the power of -x without calling it: x = 1 gives about 0.368.
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  engine::Vector3 change = current - target;
  engine::Vector3 originalTo = target;
  target = current - change;
  engine::Vector3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * exp;
  engine::Vector3 output = target + (change + temp) * exp;
  // A positive dot product means the step went past the target, so the point is put on it and the
  // velocity becomes zero.
  if (engine::Vector3::Dot(originalTo - current, output - originalTo) > 0) {
    output = originalTo;
    velocity = dt != 0 ? (output - originalTo) / dt : engine::Vector3{0, 0, 0};
  }
  return output;
}
}  // namespace

void Collectible::Init(const engine::Vector3& pos, ObjectPool* pool, engine::Transform* parent, float /*ratio*/) {
  transform()->SetParent(parent, false);
  transform()->SetLocalPosition(pos);
  _poolRef = pool;
}

void Collectible::Free() {
  if (auto* pool = _poolRef.get()) pool->Free(this);
}

void Collectible::Disable() {
  if (auto* c = _objectCollision.get()) c->Disable();
}

void Currency::Awake() {
  if (!_animator) _animator = GetComponentInChildren<engine::ui::Animator>(true);
  if (!_player) {
    if (auto* p = engine::GameObject::FindObjectOfType<PlayerController>(true)) _player = p->_playerTransform;
  }
  if (!_doubleCurrency) _doubleCurrency = engine::GameObject::FindObjectOfType<DoubleCurrencyPowerup>(true);
  engine::Ref<Currency> self(this);
  if (auto* d = _doubleCurrency.get())
    d->_onDoublePowerUpActivated.AddScoped(this, [self](bool active) { self->ToggleDouble(active); });
}

void Currency::OnEnable() {
  if (auto* m = _model.get()) m->SetActive(true);
  auto* d = _doubleCurrency.get();
  // Reads the power-up's present state, so an item enabled midway through it shows the right look
  // at once.
  ToggleDouble(d && d->_active);
  _attracted = false;
}

void Currency::Init(const engine::Vector3& pos, ObjectPool* pool, engine::Transform* parent, float ratio) {
  Collectible::Init(pos, pool, parent, ratio);
  // Spreads the idle animation's start along a row: ratio 1 starts at 0, ratio 0 at the full
  // offset.
  if (auto* a = _animator.get()) a->Play(IDLE_STATE, 0, (1.f - ratio) * _maxIdleOffset);
}

void Currency::ToggleDouble(bool active) {
  if (auto* a = _animator.get()) a->SetBool(ACTIVE, active);
}

void Currency::SetAttracted(bool attracted) {
  _attracted = attracted;
  // The velocity carries over between frames, so it is cleared to keep the next pull from starting
  // with old speed.
  if (!attracted) _velocity = engine::Vector3{0, 0, 0};
}

void Currency::Update() {
  if (!_attracted) return;
  auto* target = _player.get();
  if (!target) return;
  float dt = engine::Time::deltaTime();
  // `_attractionSpeed` is passed as the smoothing time, so a larger value makes the approach
  // slower.
  transform()->SetPosition(SmoothDamp(transform()->position(), target->position(), _velocity, _attractionSpeed, dt));
}

}  // namespace ca::zepho::runner
