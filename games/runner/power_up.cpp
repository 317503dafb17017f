/*
 * Runs the timed powers: Activate restarts the clock, Update calls OnPowerupActive while time
 * remains and then the virtual Stop. The base Activate leaves _active alone, so the magnet and
 * double tokens set it themselves. A rampage ends a running power through the handler that
 * StopOnRampage registers.
 */
#include "games/runner/power_up.h"

#include <algorithm>

#include "games/runner/collectible_controller.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/pickup_collisions.h"
#include "games/runner/game_manager.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

void PowerUp::Activate() {
  if (auto* e = _effect.get()) e->Play();
  _currentTime = 0;
}

void PowerUp::Update() {
  if (!_active || GameManager::IsPaused()) return;
  // The test comes before the addition, so the frame that passes _duration still does its work and
  // Stop follows on the next unpaused Update.
  if (_currentTime <= _duration) {
    _currentTime += engine::Time::deltaTime();
    OnPowerupActive();
  } else {
    Stop();
  }
}

void PowerUp::Stop() {
  if (auto* e = _effect.get()) e->Stop();
  _active = false;
}

void PowerUp::StopOnRampage() {
  engine::Ref<PowerUp> self(this);
  if (auto* d = engine::GameObject::FindObjectOfType<DinoPowerUp>(true))
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool active) { self->OnRampage(active); });
}

void MagnetPowerup::Start() {
  StopOnRampage();
  _collectibles = engine::GameObject::FindObjectOfType<CollectibleController>(true);
}

namespace {
// Whether a box touches a sphere.
bool Touches(const engine::Bounds& b, const engine::Vector3& c, float r) {
  // The gap on an axis is 0 when the centre lies within the box's span; a box from x 2 to 4 and a
  // centre at 0 give 2. Exact contact counts as touching.
  const engine::Vector3 lo = b.min(), hi = b.max();
  float dx = std::max({lo.x - c.x, 0.f, c.x - hi.x});
  float dy = std::max({lo.y - c.y, 0.f, c.y - hi.y});
  float dz = std::max({lo.z - c.z, 0.f, c.z - hi.z});
  return dx * dx + dy * dy + dz * dz <= r * r;
}
}  // namespace

// The tokens handed out are the only colliders of the token layer, so the sphere is tested
// against them alone, with no scene-wide search.
void MagnetPowerup::OnPowerupActive() {
  _sphere = transform()->position() + engine::Vector3{0, 0, _offsetZ};
  _hits = 0;
  auto* collectibles = _collectibles.get();
  ObjectPool* tokens = collectibles ? collectibles->_currency() : nullptr;
  if (!tokens) return;
  for (const auto& used : tokens->_usedInstances()) {
    if (_hits >= MAX_HITS) break;
    auto* token = used.get();
    if (!token) continue;
    auto* collider = token->GetComponent<engine::physics::Collider>();
    if (!collider || !collider->participating() || !(_token & (1 << token->gameObject()->layer()))) continue;
    if (Touches(collider->bounds(), _sphere, _radius)) _hitColliders[static_cast<size_t>(_hits++)] = collider;
  }
  // The pulls wait until the walk over the used tokens has ended, so nothing they do to that list
  // can disturb the loop.
  for (int i = 0; i < _hits; ++i)
    if (auto* c = _hitColliders[static_cast<size_t>(i)]->GetComponent<CurrencyCollision>()) c->GoToPlayer();
}

void MagnetPowerup::Activate() {
  PowerUp::Activate();
  _active = true;
}

void DoubleCurrencyPowerup::Activate() {
  _onDoublePowerUpActivated.Invoke(true);
  PowerUp::Activate();
  _active = true;
}

// Listeners hear false after _active has been cleared, also when the timer or a rampage calls
// Stop.
void DoubleCurrencyPowerup::Stop() {
  PowerUp::Stop();
  _onDoublePowerUpActivated.Invoke(false);
}

}  // namespace ca::zepho::runner
