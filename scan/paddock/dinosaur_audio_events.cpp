/*
 * Routes animation events to named sound operations, and those end in Play, the one place that
 * hands a group to the audio system. There are two ways in: OnAnimationEvent matches operation
 * names directly, and PlaySound maps authored "Play_" names onto the same operations. Footsteps
 * and the plain roar also go on to CameraShake, which has its own switch, separate from muting.
 */
#include "scan/paddock/dinosaur_audio_events.h"

#include <string_view>

#include "core/audio/audio.h"
#include "platform/audio/audio_manager.h"

namespace ca::zepho {

void DinosaurAudioEvents::Start() {
  // The shake forwarder is looked up once, here, so _shakeNeeded must be set before Start; turned
  // on later, CameraShake finds no forwarder and returns.
  if (_shakeNeeded) _cameraShake = GetComponent<DinosaurCameraShake>();
}

void DinosaurAudioEvents::Play(const std::string& name) {
  if (_mute) return;
  Audio::PlaySound(name);
}

void DinosaurAudioEvents::PlaySound(const std::string& name) {
  // Returns before the lookup, so a muted "Play_Footstep" or "Play_Stomp" gives no shake either,
  // while a clip that calls Footstep directly still shakes.
  if (_mute) return;
  struct Mapping {
    std::string_view event;
    // A call through a member pointer still dispatches virtually, so a derived relay's Grunt or
    // Footstep runs from this table.
    void (DinosaurAudioEvents::*operation)();
  };
  // Roar is reached by no event name: clips call it directly.
  static constexpr Mapping kMappings[] = {
      {"Play_Grunt", &DinosaurAudioEvents::Grunt},
      {"Play_Roar_short", &DinosaurAudioEvents::Roar_short},
      {"Play_Roar_medium", &DinosaurAudioEvents::Roar_medium},
      {"Play_Roar_long", &DinosaurAudioEvents::Roar_long},
      {"Play_Footstep", &DinosaurAudioEvents::Footstep},
      {"Play_Stomp", &DinosaurAudioEvents::Footstep},
      {"Play_Snifs01", &DinosaurAudioEvents::Snif},
      {"Play_Dino_Tail_Whip", &DinosaurAudioEvents::Special1},
      {"Play_sfx_Tail_Smash", &DinosaurAudioEvents::Special1},
  };
  for (const auto& m : kMappings) {
    if (m.event == name) {
      (this->*m.operation)();
      return;
    }
  }
}

bool DinosaurAudioEvents::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
  const std::string& name = event.functionName;
  // The names that take an argument from the event are handled first; the rest need none and share
  // one table. "PlaySound" counts as handled even when its text matches no mapping.
  if (name == "PlaySound") PlaySound(event.stringParameter);
  else if (name == "Play") Play(event.stringParameter);
  else if (name == "CameraShake") CameraShake(event.floatParameter);
  else {
    struct Operation {
      std::string_view name;
      void (DinosaurAudioEvents::*call)();
    };
    static constexpr Operation kOperations[] = {
        {"Grunt", &DinosaurAudioEvents::Grunt},       {"Stop_Grunt", &DinosaurAudioEvents::Stop_Grunt},
        {"Roar_short", &DinosaurAudioEvents::Roar_short}, {"Roar_medium", &DinosaurAudioEvents::Roar_medium},
        {"Roar_long", &DinosaurAudioEvents::Roar_long}, {"Roar", &DinosaurAudioEvents::Roar},
        {"Footstep", &DinosaurAudioEvents::Footstep}, {"Snif", &DinosaurAudioEvents::Snif},
        {"DinoBite", &DinosaurAudioEvents::DinoBite}, {"TailSmash", &DinosaurAudioEvents::TailSmash},
        {"Flight", &DinosaurAudioEvents::Flight},     {"Tail_Whip", &DinosaurAudioEvents::Tail_Whip},
        {"Dynobite", &DinosaurAudioEvents::Dynobite}, {"Special1", &DinosaurAudioEvents::Special1},
        {"Special2", &DinosaurAudioEvents::Special2}, {"Special3", &DinosaurAudioEvents::Special3},
    };
    // Names are compared exactly, including case. A new operation that clips should call needs a
    // row here, or its event is reported as not handled.
    for (const auto& o : kOperations)
      if (o.name == name) {
        (this->*o.call)();
        return true;
      }
    return false;
  }
  return true;
}

void DinosaurAudioEvents::Grunt() { Play(_gruntSound); }
void DinosaurAudioEvents::Roar_short() { Play(_roarShort); }
void DinosaurAudioEvents::Roar_medium() { Play(_roarMedium); }
void DinosaurAudioEvents::Roar_long() { Play(_roarLong); }

// The shake is requested whether or not Play was silenced by muting. The shorter roars above have
// no shake.
void DinosaurAudioEvents::Roar() {
  Play(_roar);
  CameraShake(ROAR_SHAKE_DURATION);
}

void DinosaurAudioEvents::Footstep() {
  Play(_footstep);
  CameraShake(STEP_SHAKE_DURATION);
}

void DinosaurAudioEvents::Stop_Grunt() {
  if (_mute) return;
  Audio::StopSound(_gruntSound);
}

void DinosaurAudioEvents::Snif() { Play(_snif); }
void DinosaurAudioEvents::Special1() { Play(_special1); }
void DinosaurAudioEvents::Special2() { Play(_special2); }
void DinosaurAudioEvents::Special3() { Play(_special3); }
// Goes straight to the Special1 group, unlike DinoBite, which first looks for a group of its own.
void DinosaurAudioEvents::Dynobite() { Play(_special1); }

void DinosaurAudioEvents::PlayOrSpecial(const std::string& group) {
  // Not every model's audio has these groups: when "Flight" does not exist, Flight() plays
  // "Special1" instead. Play still applies the mute.
  Play(engine::audio::AudioManager::HasSoundGroup(group) ? group : _special1);
}

void DinosaurAudioEvents::DinoBite() { PlayOrSpecial(_dinoBite); }
void DinosaurAudioEvents::TailSmash() { PlayOrSpecial(_tailSmash); }
void DinosaurAudioEvents::Flight() { PlayOrSpecial(_flight); }
void DinosaurAudioEvents::Tail_Whip() { PlayOrSpecial(_tailWhip); }

void DinosaurAudioEvents::CameraShake(float value) {
  if (!_shakeNeeded) return;
  auto* shake = _cameraShake.get();
  // Needs both the forwarder and a handler on it; calling an empty std::function would throw.
  if (!shake || !shake->_onShake) return;
  // Only the duration comes from the caller, such as 1.0 for Roar or 0.5 for Footstep; the two
  // gains are read from the forwarder at each call, so changes to them take effect with the next
  // shake.
  shake->_onShake(value, shake->_frequencyGain, shake->_amplitudeGain);
}

}  // namespace ca::zepho
