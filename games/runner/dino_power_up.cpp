/*
 * Runs the rampage as a cycle. Update charges until Complete marks the power ready, Activate
 * stores what begins the rampage and calls OnDinoPowerUp(true), and Stop calls it with false,
 * which empties the charge for the next round. With a view the swap runs as a callback inside its
 * scene; without one it runs on the spot. The small trigger handlers at the end serve the
 * dinosaur's body.
 */
#include "games/runner/dino_power_up.h"

#include "framework/ui/ui.h"
#include "games/runner/audio_controller.h"
#include "games/runner/dino_view.h"
#include "games/runner/game_manager.h"
#include "games/runner/hud.h"
#include "games/runner/obstacle_collision.h"
#include "platform/audio/audio_manager.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

HUD* DinoPowerUp::_hud() const { return _HUD.get(); }

void DinoPowerUp::Init() {
  _chargeTime = GameManager::CurrentState() == GameState::Tutorial ? _tutoTime : _dinoCooldown;
  _HUD = ui::UI::GetWindow<HUD>();
}

void DinoPowerUp::Update() {
  PowerUp::Update();
  // Neither the charge nor the rampage time moves during a pause.
  if (GameManager::IsPaused()) return;
  if (_powerActivated) {
    _dinoRageTime -= engine::Time::deltaTime();
    if (auto* hud = _HUD.get(); hud && _duration > 0) hud->SetDinoPowerRageBar(_dinoRageTime / _duration);
  }
  if (_charge > _chargeTime || _powerReady) {
    Complete();
  } else {
    _charge += engine::Time::deltaTime();
    // Fill as a fraction: 15 seconds into a charge of 30 shows 0.5.
    if (auto* hud = _HUD.get(); hud && _chargeTime > 0) hud->SetDinoPowerCooldown(_charge / _chargeTime);
  }
}

void DinoPowerUp::Complete() {
  if (_powerReady) return;
  _powerActivated = true;
  _powerReady = true;
  _onDinoPowerReady.Invoke();
  // Later charges take the normal cooldown, even if the first one used the tutorial's time.
  _chargeTime = _dinoCooldown;
  _charge = _dinoCooldown;
  engine::audio::AudioManager::PlaySound(_audioReady, 1.f);
  if (auto* hud = _HUD.get()) hud->DinoPowerReady();
}

void DinoPowerUp::Activate() {
  engine::audio::AudioManager::PlaySound(_audioStart, 1.f);
  engine::Ref<DinoPowerUp> self(this);
  auto onRampage = [self] {
    if (auto* audio = AudioController::_instance()) audio->ChangePlaylist(false);
    if (auto* d = self.get()) d->_active = true;
  };
  if (auto* view = _dinoView.get()) {
    // Stored before OnDinoPowerUp starts the scene, because the view calls it right after the
    // swap.
    view->Activate(onRampage);
  } else {
    // No view to play: the rampage starts at once.
    _pendingStart = onRampage;
  }
  _currentTime = 0;
  // Set before the scene starts; while the view holds the game paused, Update takes nothing off
  // it.
  _dinoRageTime = _duration;
  OnDinoPowerUp(true);
}

void DinoPowerUp::Stop() {
  _powerActivated = false;
  PowerUp::Stop();
  engine::audio::AudioManager::PlaySound(_audioEnd, 1.f);
  OnDinoPowerUp(false);
}

void DinoPowerUp::OnViewInit(bool active) {
  _onDinoPowerUpActivated.Invoke(active);
  if (auto* p = _player.get()) p->SetActive(!active);
  if (auto* d = _dino.get()) d->SetActive(active);
}

void DinoPowerUp::OnDinoPowerUp(bool active) {
  _onDinoPowerUpClicked.Invoke(active);
  engine::Ref<DinoPowerUp> self(this);
  auto onViewInit = [self, active] {
    if (auto* d = self.get()) d->OnViewInit(active);
  };
  if (auto* view = _dinoView.get()) {
    view->OnDinoPowerUp(active, onViewInit);
  } else {
    onViewInit();
    // Run after the swap, the same order as in the view, and emptied first so that it cannot run
    // twice.
    if (active && _pendingStart) std::exchange(_pendingStart, {})();
  }
  if (!active) {
    // This part does not wait for the view's flash and swap. Charge and readiness are cleared
    // before the event, so its listeners see a power that is charging again.
    _charge = 0;
    _powerReady = false;
    if (auto* audio = AudioController::_instance()) audio->ChangePlaylist(true);
    _onDinoPowerUpOver.Invoke();
  }
}

// ---- the dinosaur's body ----

void DinoCollisionObstacle::OnTriggerEnter(engine::physics::Collider* other) {
  if (auto* o = other ? other->GetComponent<ObstacleCollision>() : nullptr) o->Explode();
}

void DinoCollisionCollectible::OnTriggerEnter(engine::physics::Collider* other) {
  if (auto* o = other ? other->GetComponent<ObjectCollision>() : nullptr) o->OnCollision();
}

void DinoCollisionAnimation::OnTriggerEnter(engine::physics::Collider* /*other*/) {
  auto* a = _dinoAnimator.get();
  // Contact with any collider starts the attack; the check avoids setting the flag again while it
  // is up.
  if (a && !a->GetBool(IS_ATTACKING)) a->SetBool(IS_ATTACKING, true);
}

}  // namespace ca::zepho::runner
