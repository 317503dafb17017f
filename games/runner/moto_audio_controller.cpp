/*
 * Maps the bike's moves to sound names and keeps the idle sound in step with the pause. Start
 * plays the idle sound, then subscribes to the pause and power-up events; the power-up handler
 * stores a flag that OnPause reads on resume.
 */
#include "games/runner/moto_audio_controller.h"

#include "core/audio/audio.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"

namespace ca::zepho::runner {

void MotoAudioController::Start() {
  Idle();
  engine::Ref<MotoAudioController> self(this);
  if (auto* gm = GameManager::_instance()) gm->_onPause.AddScoped(this, [self](bool pause) { self->OnPause(pause); });
  if (auto* d = engine::GameObject::FindObjectOfType<DinoPowerUp>(true))
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool active) { self->_rampage = active; });
}

void MotoAudioController::OnPause(bool pause) {
  if (pause) {
    Audio::StopSound(_idle);
  } else if (!_rampage) {
    // Resuming during the power-up must not bring the idle sound back, so only a resume outside it
    // restarts the sound.
    Idle();
  }
}

void MotoAudioController::Idle() { Audio::PlaySound(_idle); }
void MotoAudioController::ChangeLane() { Audio::PlaySound(_changeLane); }
void MotoAudioController::Collision() { Audio::PlaySound(_collision); }
void MotoAudioController::HitGround() { Audio::PlaySound(_hitGround); }
void MotoAudioController::Slide() { Audio::PlaySound(_slide); }
void MotoAudioController::Reaction() { Audio::PlaySound(_reaction); }
void MotoAudioController::Jump() { Audio::PlaySound(_jump); }

}  // namespace ca::zepho::runner
