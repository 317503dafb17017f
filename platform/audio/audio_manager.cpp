/*
 * Keeps the sound groups, playlists and started sounds in one state for the whole process.
 * PlaySound picks a variation of a group and lists it as playing; Advance, run at each input step
 * with the unscaled frame time, moves the listed sounds on and drops those that ended. Stopping
 * sounds goes through the same list. Bus pauses, the mixer's mute and the cross-fade time are only
 * stored here for others to ask.
 */
#include "platform/audio/audio_manager.h"

#include <map>
#include <random>
#include <set>

#include "platform/audio/playlist_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/kept_blocks.h"
#include "platform/engine/kept_copy.h"
#include "platform/engine/log.h"

namespace engine::audio {
namespace {

struct SoundGroup {
  std::vector<float> lengths;
  // Shared with every variation started from the group.
  std::shared_ptr<const std::string> name;
  std::shared_ptr<const std::string> bus;
};

struct State {
  std::map<std::string, SoundGroup> groups;
  std::map<std::string, Playlist> playlists;
  std::vector<std::shared_ptr<SoundVariation>> playing;
  std::map<std::string, int> playCounts;
  std::set<std::string> pausedBuses;
  bool mixerMuted = false;
  float crossFade = 1.f;
  // The fixed seed makes the choice of variations repeat from run to run; ResetForTests restores
  // it.
  std::mt19937 rng{12345u};
};

State& S() {
  static State s;
  // Runs once, at the first use of the state; until then the manager is not advanced.
  static const bool hooked = [] {
    Engine::onInputStep().Add([] { AudioManager::Advance(Time::unscaledDeltaTime()); });
    Engine::onReset().Add([] { AudioManager::ResetForTests(); });
    return true;
  }();
  (void)hooked;
  return s;
}

}  // namespace

int Playlist::IndexOf(const std::string& clip) const {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name == clip) return static_cast<int>(i);
  }
  return -1;
}

void AudioManager::CreateSoundGroup(const std::string& name, std::vector<float> variationLengths,
                                    const std::string& bus) {
  // An existing group of that name is replaced. Sounds already started keep the old name and bus
  // strings alive through their shared pointers.
  S().groups[name] = SoundGroup{std::move(variationLengths), std::make_shared<const std::string>(name),
                                std::make_shared<const std::string>(bus)};
}

bool AudioManager::HasSoundGroup(const std::string& name) { return S().groups.count(name) > 0; }

int AudioManager::VariationCount(const std::string& name) {
  auto it = S().groups.find(name);
  return it == S().groups.end() ? 0 : static_cast<int>(it->second.lengths.size());
}

void AudioManager::CreatePlaylist(const std::string& name, std::vector<PlaylistClip> clips) {
  S().playlists[name] = Playlist{name, std::move(clips)};
}

const Playlist* AudioManager::FindPlaylist(const std::string& name) {
  auto it = S().playlists.find(name);
  // Points into the map: other playlists may be added without moving it, but creating the same
  // name overwrites it in place and a reset destroys it.
  return it == S().playlists.end() ? nullptr : &it->second;
}

float AudioManager::crossFadeTime() { return S().crossFade; }
void AudioManager::SetCrossFadeTime(float seconds) { S().crossFade = seconds < 0.f ? 0.f : seconds; }
void AudioManager::SetRandomSeed(std::uint32_t seed) { S().rng.seed(seed); }

std::shared_ptr<SoundVariation> AudioManager::PlaySound(const std::string& group, float volume, float delay,
                                                        int variation) {
  auto& s = S();
  auto it = s.groups.find(group);
  // A group without variations counts as missing, since the draw below would have the empty range
  // 0 to -1.
  if (it == s.groups.end() || it->second.lengths.empty()) {
    Debug::LogWarning("Audio: there is no sound group named '" + group + "'");
    return nullptr;
  }
  const auto& lengths = it->second.lengths;
  int count = static_cast<int>(lengths.size());
  // With 3 variations, 0 to 2 are taken as asked, while -1 or 3 leads to a random draw.
  if (variation < 0 || variation >= count) {
    variation = std::uniform_int_distribution<int>(0, count - 1)(s.rng);
  }
  auto v = std::allocate_shared<SoundVariation>(KeptBlockAllocator<SoundVariation>(), it->second.name, variation,
                                                lengths[static_cast<size_t>(variation)], volume, delay, it->second.bus);
  s.playing.push_back(v);
  // Counts starts, not sounds still running; stopping does not lower it.
  ++s.playCounts[group];
  return v;
}

void AudioManager::StopAllOfSound(const std::string& group) {
  // The loop walks a snapshot, so it stays valid if the list changes while a sound stops. The
  // sweep afterwards also drops ended sounds of other groups.
  KeptCopy<std::shared_ptr<SoundVariation>> snapshot(S().playing);
  for (auto& v : snapshot) {
    if (v->groupName() == group) v->Stop();
  }
  std::erase_if(S().playing, [](auto& v) { return !v->isPlaying(); });
}

bool AudioManager::IsSoundGroupPlaying(const std::string& group) {
  for (auto& v : S().playing) {
    // An ended sound can stay listed until the next sweep, so being listed is not enough.
    if (v->groupName() == group && v->isPlaying()) return true;
  }
  return false;
}

void AudioManager::StopAllSounds() {
  KeptCopy<std::shared_ptr<SoundVariation>> snapshot(S().playing);
  for (auto& v : snapshot) v->Stop();
  std::erase_if(S().playing, [](auto& v) { return !v->isPlaying(); });
}

std::vector<std::shared_ptr<SoundVariation>> AudioManager::PlayingSounds() {
  std::vector<std::shared_ptr<SoundVariation>> out;
  for (auto& v : S().playing) {
    if (v->isPlaying()) out.push_back(v);
  }
  return out;
}

int AudioManager::PlayCount(const std::string& group) {
  auto it = S().playCounts.find(group);
  return it == S().playCounts.end() ? 0 : it->second;
}

void AudioManager::PauseBus(const std::string& bus) { S().pausedBuses.insert(bus); }
void AudioManager::UnpauseBus(const std::string& bus) { S().pausedBuses.erase(bus); }
// The empty name never counts as paused, even after PauseBus was called with it.
bool AudioManager::IsBusPaused(const std::string& bus) { return !bus.empty() && S().pausedBuses.count(bus) > 0; }

void AudioManager::SetMixerMuted(bool muted) { S().mixerMuted = muted; }
bool AudioManager::mixerMuted() { return S().mixerMuted; }

void AudioManager::StopAllPlaylists() {
  for (PlaylistController* c : PlaylistController::Instances()) c->StopPlaylist();
}

void AudioManager::Advance(float dt) {
  // A finished handler may start new sounds; they begin with the next advance.
  KeptCopy<std::shared_ptr<SoundVariation>> snapshot(S().playing);
  for (auto& v : snapshot) v->Advance(dt);
  std::erase_if(S().playing, [](auto& v) { return !v->isPlaying(); });
}

void AudioManager::ResetForTests() {
  auto& s = S();
  s.groups.clear();
  s.playlists.clear();
  // Dropped without Stop; a sound that a caller still holds lives on but is no longer advanced
  // from here.
  s.playing.clear();
  s.playCounts.clear();
  s.pausedBuses.clear();
  s.mixerMuted = false;
  s.crossFade = 1.f;
  s.rng.seed(12345u);
}

}  // namespace engine::audio
