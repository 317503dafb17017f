#pragma once
// The audio manager: named sound groups with variations, buses, playlists and the mixer,
// as state with durations. Nothing is heard; what would play, for how long and how loud is
// all readable, and time moves with the engine's frames (real time: sounds and music do not
// follow the time scale).
//
// A sound group has one or more variations, each with its length in seconds; playing the
// group starts one variation (a seeded random pick unless the caller names one). A group
// may belong to a bus; pausing the bus freezes its sounds. Muting the mixer silences every
// sound effect (they still run, so their finished events still come) but not the music.
// Names the configuration does not hold are reported as warnings and play nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sound_variation.h"

namespace engine::audio {

struct PlaylistClip {
  std::string name;
  float length = 0.f;  // seconds
};

struct Playlist {
  std::string name;
  std::vector<PlaylistClip> clips;
  // The index of the clip named `clip`, or -1.
  int IndexOf(const std::string& clip) const;
};

class AudioManager {
 public:
  // Configuration.
  static void CreateSoundGroup(const std::string& name, std::vector<float> variationLengths,
                               const std::string& bus = "");
  static bool HasSoundGroup(const std::string& name);
  static int VariationCount(const std::string& name);
  static void CreatePlaylist(const std::string& name, std::vector<PlaylistClip> clips);
  static const Playlist* FindPlaylist(const std::string& name);
  // The time playlist controllers take to cross-fade (default 1 s).
  static float crossFadeTime();
  static void SetCrossFadeTime(float seconds);
  static void SetRandomSeed(std::uint32_t seed);

  // Sound effects. `variation` -1 lets the manager choose. None when the group is unknown.
  static std::shared_ptr<SoundVariation> PlaySound(const std::string& group, float volume = 1.f, float delay = 0.f,
                                                   int variation = -1);
  static void StopAllOfSound(const std::string& group);
  static bool IsSoundGroupPlaying(const std::string& group);
  // Stops every sound effect that is playing (music is not a sound effect).
  static void StopAllSounds();
  static std::vector<std::shared_ptr<SoundVariation>> PlayingSounds();
  // How many times `group` has been started since the last reset (tests).
  static int PlayCount(const std::string& group);

  static void PauseBus(const std::string& bus);
  static void UnpauseBus(const std::string& bus);
  static bool IsBusPaused(const std::string& bus);

  static void SetMixerMuted(bool muted);
  static bool mixerMuted();

  // Music: every live playlist controller.
  static void StopAllPlaylists();

  // Moves the sounds on by `dt` seconds (the engine does it every frame).
  static void Advance(float dt);
  static void ResetForTests();
};

}  // namespace engine::audio
