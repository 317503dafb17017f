#pragma once
// The roadside dinosaur: an obstacle group of its own kind. A random dinosaur model is put in
// the group's slot when its pattern is created; it reacts once (roar or action) as the rider
// comes close in its lane, is heard only near the rider, and a touch shoves the rider into
// another lane while the bike takes the hit as a dinosaur hit.
#include <functional>
#include <string>
#include <vector>

#include "games/runner/object_collision.h"
#include "games/runner/obstacle.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"
#include "scan/paddock/dinosaur_audio_events.h"

namespace ca::zepho::runner {

class PlayerController;

// A model template: builds the dinosaur under the given object.
using DinoModelTemplate = std::function<void(engine::GameObject&)>;

class Dino : public Obstacle {
 public:
  std::vector<DinoModelTemplate> _dinos;
  // Called once by the pattern that owns the group when the pattern is created.
  void Init(PlayerController* playerController);
};

class DinoAnimation : public engine::Behaviour {
 public:
  static inline const std::string ROAR = "Roar";
  static inline const std::string ACTION = "Action";
  static inline const std::string UNLOCKED = "Unlocked";

  void Start() override;
  void Play();

  engine::ui::Animator* _animator() const { return _anim.get(); }
  const std::vector<std::string>& _triggers() const { return _triggerList; }

 private:
  engine::Routine DelayBeforeLockAnim();
  std::vector<std::string> _triggerList;
  engine::Ref<engine::ui::Animator> _anim;
};

class DinoAudio : public DinosaurAudioEvents {
 public:
  std::string _roarName = "RoadsideRoar";
  std::string _long = "RoadsideRoarLong";
  std::string _medium = "RoadsideRoarMedium";
  std::string _short = "RoadsideRoarShort";
  float _soundDistance = 30.f;
  float _tolerance = 0.5f;

  void Start() override;
  void Update() override;
  void Grunt() override {}
  void Footstep() override {}
  void Roar() override { Play(_roarName); }
  void Roar_long() override { Play(_long); }
  void Roar_medium() override { Play(_medium); }
  void Roar_short() override { Play(_short); }

  bool _isPlaying() const { return _playing; }

 private:
  bool _playing = false;
  engine::Ref<DinoAnimation> _anim;
  engine::Ref<PlayerController> _player;
};

class DinoCollision : public ObjectCollision {
 public:
  engine::Ref<PlayerController> _playerController;

  void Start() override;
  void OnTriggerEnter(engine::physics::Collider* other) override;
  void SetPlayerController(PlayerController* p);

 private:
  engine::Ref<DinoAnimation> _anim;
  engine::Ref<engine::Transform> _t;
};

// The rider's contact handling with a roadside dinosaur.
void ShoveRider(PlayerController* player, const engine::Transform* group);

}  // namespace ca::zepho::runner
