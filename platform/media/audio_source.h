#pragma once
// A sound source that plays one clip, as state: the clip, the play position and whether it
// plays. Nothing is heard; the position moves by each frame's scaled time.
//
// The end of the clip: in the update that reaches the clip's length the position stops
// exactly at the length and the source still counts as playing, so that anything looking
// at it during that frame or the next sees "playing, at the end". At its following update a
// non-looping source stops and rewinds to 0; a looping one wraps and plays on.
// Play continues from the present position (Stop rewinds, Pause keeps it).
#include <memory>

#include "platform/engine/object.h"
#include "platform/media/media_assets.h"

namespace engine::media {

class AudioSource : public Behaviour {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
  // A new clip stops playback and rewinds.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  void Play();
  void Pause();
  void UnPause() { Play(); }
  void Stop();
  bool isPlaying() const { return _playing; }

  float time() const { return _time; }
  // Clamped to the clip's length; ignored without a clip.
  void SetTime(float seconds);

  void Update() override;

 private:
  std::shared_ptr<const AudioClip> _clip;
  bool _loop = false;
  bool _playing = false;
  bool _atEnd = false;
  float _time = 0;
};

}  // namespace engine::media
