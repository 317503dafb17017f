#pragma once
// The legacy animation component: clips played by name through their states, as state
// only (nothing moves). Each clip added gets a state named after it; the default clip is
// the one Play() without a name plays, and setting it adds its state.
//
// Time moves by each frame's scaled time times the state's speed. A state that plays once
// reaches its end like this: in the update that reaches the length the time stops exactly
// at the length (normalised time 1) and the state still plays, so that anything looking at
// it during that frame or the next sees "playing, at the end"; at its following update it
// stops and rewinds to 0. A looping state wraps and plays on; a clamped one stays at the end
// and plays on.
// Play keeps the state's present time (a state at its end starts over); Stop rewinds.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/media/media_assets.h"

namespace engine::media {

enum class WrapMode { Once = 0, Loop = 1, ClampForever = 2 };

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : _name(std::move(name)), _clip(std::move(clip)) {}
  const std::string& name() const { return _name; }
  const std::shared_ptr<const AnimationClip>& clip() const { return _clip; }
  float length() const { return _clip ? _clip->length : 0.f; }
  float time() const { return _time; }
  void SetTime(float t);
  float normalizedTime() const;
  void SetNormalizedTime(float n) { SetTime(n * length()); }
  float speed() const { return _speed; }
  void SetSpeed(float s) { _speed = s; }
  WrapMode wrapMode() const { return _wrapMode; }
  void SetWrapMode(WrapMode m) { _wrapMode = m; }
  bool enabled() const { return _enabled; }

 private:
  friend class Animation;
  std::string _name;
  std::shared_ptr<const AnimationClip> _clip;
  float _time = 0;
  float _speed = 1;
  WrapMode _wrapMode = WrapMode::Once;
  bool _enabled = false;  // playing
  bool _atEnd = false;
};

class Animation : public Behaviour {
 public:
  const std::shared_ptr<const AnimationClip>& clip() const { return _clip; }
  void SetClip(std::shared_ptr<const AnimationClip> clip);
  void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
  // The state named `name`, or none.
  AnimationState* GetState(const std::string& name);
  AnimationState* operator[](const std::string& name) { return GetState(name); }
  int GetClipCount() const { return static_cast<int>(_states.size()); }

  // Plays the default clip; false when there is none.
  bool Play();
  // Plays the named state alone; false when there is no such state.
  bool Play(const std::string& name);
  void Stop();
  void Stop(const std::string& name);
  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;

  void Update() override;

 private:
  static void StopState(AnimationState& s);
  std::shared_ptr<const AnimationClip> _clip;
  std::vector<std::unique_ptr<AnimationState>> _states;
};

}  // namespace engine::media
