/*
 * Holds one configuration, a reset counter and a change event that the static functions share.
 * Reset stores the new configuration and stops the audio sources, while a simulated change edits
 * the device name at most and raises the event, leaving the sources alone.
 */
#include "platform/audio/audio_settings.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace engine::audio {
namespace {
struct State {
  AudioConfiguration config;
  int resets = 0;
  Event<bool> changed;
};
State& S() {
  static State s;
  // Hooked once, on first use, so an engine reset also drops the listeners.
  static const bool hooked = (Engine::onReset().Add([] { AudioSettings::ResetForTests(); }), true);
  (void)hooked;
  return s;
}
}  // namespace

AudioConfiguration AudioSettings::GetConfiguration() { return S().config; }

bool AudioSettings::Reset(const AudioConfiguration& config) {
  S().config = config;
  ++S().resets;
  for (AudioSource* source : GameObject::FindObjectsOfType<AudioSource>(true)) source->Stop();
  return true;
}

int AudioSettings::resetCount() { return S().resets; }
Event<bool>& AudioSettings::OnAudioConfigurationChanged() { return S().changed; }

void AudioSettings::SimulateConfigurationChange(bool deviceWasChanged, const std::string& newDevice) {
  // An empty name keeps the old device, but the event below is still raised.
  if (deviceWasChanged && !newDevice.empty()) S().config.outputDevice = newDevice;
  S().changed.Invoke(deviceWasChanged);
}

void AudioSettings::ResetForTests() {
  S().config = AudioConfiguration{};
  S().resets = 0;
  S().changed.Clear();
}

}  // namespace engine::audio
