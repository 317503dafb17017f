#pragma once
// The sound relay of a model: its animation clips call these operations by name (the names
// are those the authored clips use), and the relay plays the matching sound group and, for
// the heavy ones, shakes the camera through the model's shake forwarder.
//
// Muting silences the sounds only: shakes still happen. Games derive their own relay from
// this one and override the virtual operations; the event-name mapping of PlaySound goes
// through them.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/animator.h"
#include "scan/paddock/dinosaur_camera_shake.h"
#include "screens/menu/dinosaur_sound_events.h"

namespace ca::zepho {

class DinosaurAudioEvents : public engine::Behaviour,
                            public ui::IDinosaurSoundEvents,
                            public engine::ui::AnimationEventReceiver {
 public:
  // Sound group names.
  static inline const std::string _footstep = "Footsteps";
  static inline const std::string _gruntSound = "Grunts";
  static inline const std::string _roarLong = "RoarLong";
  static inline const std::string _roarMedium = "RoarMedium";
  static inline const std::string _roarShort = "RoarShort";
  static inline const std::string _roar = "Roar";
  static inline const std::string _snif = "Snif";
  static inline const std::string _flight = "Flight";
  static inline const std::string _tailWhip = "TailWhip";
  static inline const std::string _tailSmash = "TailSmash";
  static inline const std::string _dinoBite = "Dinobite";
  static inline const std::string _special1 = "Special1";
  static inline const std::string _special2 = "Special2";
  static inline const std::string _special3 = "Special3";

  static constexpr float ROAR_SHAKE_DURATION = 1.0f;
  static constexpr float STEP_SHAKE_DURATION = 0.5f;

  void Start() override;
  virtual void Grunt();
  virtual void Roar_short();
  virtual void Roar_medium();
  virtual void Roar_long();
  virtual void Roar();
  virtual void Footstep();

  // An animation event by its authored name ("Play_Grunt", "Play_Stomp", ...); unknown
  // names do nothing.
  void PlaySound(const std::string& name);
  // Plays a sound group unless muted.
  void Play(const std::string& name);
  void Stop_Grunt();
  void Snif();
  void DinoBite();
  void TailSmash();
  void Flight();
  void Tail_Whip();
  void Dynobite();
  void Special1();
  void Special2();
  void Special3();
  void CameraShake(float value);

  void SetMute(bool mute) override { _mute = mute; }
  // A clip event naming one of the operations above ("PlaySound" and "Play" take the event's
  // text, "CameraShake" its number).
  bool OnAnimationEvent(const engine::ui::AnimationEvent& event) override;

  bool _mute = false;
  bool _shakeNeeded = false;
  engine::Ref<DinosaurCameraShake> _cameraShake;

 private:
  // The group when the audio manager has it, else "Special1".
  void PlayOrSpecial(const std::string& group);
};

}  // namespace ca::zepho
