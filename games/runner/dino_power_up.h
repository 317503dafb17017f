#pragma once
// The dinosaur rampage's power: it charges over unpaused time (or at once with its pick-up),
// is ready once charged, and, started from the HUD's button, swaps the rider for the
// rampaging dinosaur for its duration. The swap itself happens inside the rampage view's
// roar sequence, which holds the game paused around it.
//
// Events: `_onDinoPowerUpClicked` at once when the rampage starts or ends;
// `_onDinoPowerUpActivated` when the dinosaur takes over (true) or hands back to the bike
// (false); `_onDinoPowerUpOver` once the rampage has ended.
#include <functional>
#include <string>

#include "games/runner/power_up.h"
#include "platform/engine/event.h"
#include "platform/ui/animator.h"

namespace ca::zepho::runner {

class DinoView;
class HUD;
class ObjectCollision;

class DinoPowerUp : public PowerUp {
 public:
  engine::Event<bool> _onDinoPowerUpActivated;
  engine::Event<bool> _onDinoPowerUpClicked;
  engine::Event<> _onDinoPowerUpOver;
  engine::Event<> _onDinoPowerReady;

  float _tutoTime = 10.f;
  float _radius = 4.f;
  float _dinoCooldown = 30.f;
  engine::Ref<DinoView> _dinoView;
  engine::Ref<engine::GameObject> _player;
  engine::Ref<engine::GameObject> _dino;
  std::string _audioReady = "DinoPowerReady";
  std::string _audioStart = "DinoPowerStart";
  std::string _audioEnd = "DinoPowerEnd";

  // Set-up of a run: the first charge takes the tutorial's time in the tutorial phase.
  void Init();
  // The power becomes ready at once (nothing when it already is).
  void Complete();
  void Activate() override;
  void Stop() override;
  void OnDinoPowerUp(bool active);
  void Update() override;

  bool PowerReady() const { return _powerReady; }
  bool PowerActivated() const { return _dinoRageTime > 0; }
  float _maxTime() const { return _chargeTime; }
  float _dinoCooldownTime() const { return _charge; }
  float _rageTimeLeft() const { return _dinoRageTime; }
  HUD* _hud() const;

 private:
  // The swap between the bike and the dinosaur.
  void OnViewInit(bool active);

  engine::Ref<HUD> _HUD;
  std::function<void()> _pendingStart;
  float _chargeTime = 0;
  float _charge = 0;
  float _dinoRageTime = 0;
  bool _powerActivated = false;
  bool _powerReady = false;
};

// The components on the rampage dinosaur's body: what its trigger does to what it meets.
class DinoCollisionObstacle : public engine::Behaviour, public engine::physics::ITriggerReceiver {
 public:
  void OnTriggerEnter(engine::physics::Collider* other) override;
};

class DinoCollisionCollectible : public engine::Behaviour, public engine::physics::ITriggerReceiver {
 public:
  void OnTriggerEnter(engine::physics::Collider* other) override;
};

class DinoCollisionAnimation : public engine::Behaviour, public engine::physics::ITriggerReceiver {
 public:
  static inline const std::string IS_ATTACKING = "IsAttacking";
  engine::Ref<engine::ui::Animator> _dinoAnimator;
  void OnTriggerEnter(engine::physics::Collider* other) override;
};

}  // namespace ca::zepho::runner
