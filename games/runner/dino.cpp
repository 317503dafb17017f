/*
 * Covers the roadside dinosaur from creation to contact. Dino::Init builds a random model and
 * gives its collision the player controller. DinoAudio watches the rider's distance, unmutes the
 * sounds and triggers DinoAnimation::Play, which DinoCollision also calls on a touch before it
 * moves the rider and reports the hit.
 */
#include "games/runner/dino.h"

#include "core/audio/audio.h"
#include "framework/kit/collection_extensions.h"
#include "games/runner/game_manager.h"
#include "games/runner/life_controller.h"
#include "games/runner/moto_collision.h"
#include "games/runner/moto_controller.h"
#include "games/runner/player_controller.h"
#include "platform/audio/audio_manager.h"

namespace ca::zepho::runner {

void Dino::Init(PlayerController* playerController) {
  if (_dinos.empty()) return;
  const DinoModelTemplate& make = CollectionExtensions::Random(_dinos);
  auto* model = engine::GameObject::Create("RoadsideDino", transform());
  if (make) make(*model);
  model->SetActive(true);
  // The search includes inactive children; without this hand-over a touch would still play and
  // sound but neither shove nor hurt the rider.
  if (auto* c = model->GetComponentInChildren<DinoCollision>(true)) c->_playerController = playerController;
}

// ---- animation ----

void DinoAnimation::Start() {
  _triggerList = {ROAR, ACTION};
  _anim = GetComponent<engine::ui::Animator>();
  if (!_anim) _anim = GetComponentInChildren<engine::ui::Animator>(true);
  engine::Ref<DinoAnimation> self(this);
  if (auto* gm = GameManager::_instance())
    gm->_onPause.AddScoped(this, [self](bool pause) {
      // A speed of 0 freezes the pose during a pause, and 1 carries on from it.
      if (auto* a = self->_anim.get()) a->SetSpeed(pause ? 0.f : 1.f);
    });
}

void DinoAnimation::Play() {
  auto* a = _anim.get();
  if (!a || _triggerList.empty()) return;
  // The flag is raised along with the trigger and dropped again by the delayed routine, so it is
  // up for about half a second.
  a->SetBool(UNLOCKED, true);
  a->SetTrigger(CollectionExtensions::Random(_triggerList));
  StartCoroutine(DelayBeforeLockAnim());
}

engine::Routine DinoAnimation::DelayBeforeLockAnim() {
  // Counted in real time, so the flag drops even while the game is paused.
  co_await engine::WaitForSecondsRealtime(0.5f);
  if (auto* a = _anim.get()) a->SetBool(UNLOCKED, false);
}

// ---- audio ----

void DinoAudio::Start() {
  _anim = GetComponent<DinoAnimation>();
  _mute = true;
  if (auto* gm = GameManager::_instance()) _player = gm->_playerController;
}

void DinoAudio::Update() {
  auto* player = _player.get();
  if (!player) return;
  engine::Vector3 me = transform()->position();
  // The distance is signed: a dinosaur at 120 is near once the rider reaches 90, and it stays near
  // after being passed, as the difference turns negative.
  if (me.z - player->_z() <= _soundDistance) {
    engine::Transform* rider = player->_playerTransform ? player->_playerTransform.get() : player->transform();
    // The sideways test limits the reaction to a rider in nearly the same lane.
    if (!_playing && engine::Mathf::Abs(me.x - rider->position().x) < _tolerance) {
      if (auto* a = _anim.get()) a->Play();
      _playing = true;
    }
    _mute = false;
  } else {
    // Being far ahead again, as when the group is laid anew, allows another reaction.
    _playing = false;
    _mute = true;
  }
}

// ---- contact ----

void DinoCollision::SetPlayerController(PlayerController* p) { _playerController = p; }

void DinoCollision::Start() {
  _anim = GetComponentInParent<DinoAnimation>(true);
  if (!_anim) _anim = GetComponentInChildren<DinoAnimation>(true);
  if (auto* group = GetComponentInParent<Obstacle>(true)) _t = group->transform();
}

void ShoveRider(PlayerController* player, const engine::Transform* group) {
  if (!player) return;
  // The group's own offset picks the direction: at -2 ChangeLane gets 1, at any other nonzero
  // offset -1. A centred or missing group leaves the choice to the rider's lane, with a coin toss
  // from the middle.
  float x = group ? group->localPosition().x : 0.f;
  if (x != 0.f) {
    player->ChangeLane(x == -2.f ? 1 : -1);
  } else if (player->_currentLane() == -1 || player->_currentLane() == 1) {
    player->ChangeLane(player->_currentLane());
  } else {
    player->ChangeLane(engine::Random::value() <= 0.5f ? -1 : 1);
  }
}

void DinoCollision::OnTriggerEnter(engine::physics::Collider* other) {
  // Only the bike's own collider shoves the rider.
  auto* bike = other ? other->GetComponent<MotoCollision>() : nullptr;
  if (!bike) return;
  // The reaction and sound need no player controller; the shove and the damage below do.
  if (auto* a = _anim.get()) a->Play();
  engine::audio::AudioManager::PlaySound(_audioName, 1.f);
  auto* player = _playerController.get();
  ShoveRider(player, _t.get());
  if (player) {
    if (auto* moto = player->_motoController.get()) moto->Hit();
    if (auto* lives = player->_lifeController.get()) lives->Crash(true);
  }
}

}  // namespace ca::zepho::runner
