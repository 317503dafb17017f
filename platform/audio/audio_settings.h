#pragma once
// The engine's audio output configuration and its change notification (a headset plugged
// in, a Bluetooth device connecting). Resetting the configuration stops every audio source,
// as a real output restart does; whoever wants music back starts it again.
#include <string>

#include "platform/engine/event.h"

namespace engine::audio {

struct AudioConfiguration {
  int sampleRate = 48000;
  int dspBufferSize = 1024;
  std::string outputDevice = "speaker";
  bool operator==(const AudioConfiguration&) const = default;
};

class AudioSettings {
 public:
  static AudioConfiguration GetConfiguration();
  // Applies `config`; true when it was applied.
  static bool Reset(const AudioConfiguration& config);
  static int resetCount();
  // Raised with true when the output device changed.
  static Event<bool>& OnAudioConfigurationChanged();
  // The device or the host reports a change (tests and the app host).
  static void SimulateConfigurationChange(bool deviceWasChanged, const std::string& newDevice = "");
  static void ResetForTests();
};

}  // namespace engine::audio
