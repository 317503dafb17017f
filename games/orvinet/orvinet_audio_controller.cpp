/*
 * Switches between the idle and driving sounds on the game manager's events, stopping one whenever
 * it starts the other after the initial idle.
 */
#include "games/orvinet/orvinet_audio_controller.h"

#include "core/audio/audio.h"
#include "games/orvinet/trail_end.h"

namespace ca::zepho::orvinet {

void OrvinetAudioController::Start() {
  // Without a manager the two opening sounds still play, but nothing here switches them later.
  if (auto* manager = GameManager::Instance()) {
    manager->_onEnd.AddScoped(this, [this](bool win) { OnEnd(win); });
    manager->_onPause.AddScoped(this, [this](bool paused) { OnPause(paused); });
  }
  Audio::PlaySound(_carStart);
  Audio::PlaySound(_carIdle);
}

void OrvinetAudioController::OnPause(bool paused) {
  if (paused) {
    Audio::PlaySound(_carIdle);
    Audio::StopSound(_carDriving);
  } else {
    Audio::StopSound(_carIdle);
    Audio::PlaySound(_carDriving);
  }
}

void OrvinetAudioController::OnEnd(bool) {
  // The run can end paused or driving, so both sounds are stopped, whatever the result.
  Audio::StopSound(_carIdle);
  Audio::StopSound(_carDriving);
}

}  // namespace ca::zepho::orvinet
