#pragma once
// A sound group authored as an object (the children of a sound-group creator template):
// its object name is the group's name and it lists its variations by object name, in the
// order the audio manager numbers them. Awake creates the group in the audio manager when
// it does not exist yet, so instantiating the template is enough to make its sounds
// playable; the live groups can be found by name.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sound_variation.h"
#include "platform/engine/object.h"

namespace engine::audio {

struct VariationInfo {
  std::string name;
  float length = 0.f;  // seconds
};

class SoundGroupObject : public Behaviour {
 public:
  // Authored.
  std::vector<VariationInfo> variations;
  std::string bus;

  void Awake() override;
  void OnDestroy() override;

  const std::string& GroupName() const { return gameObject()->name(); }
  // The object name of the variation with the manager's index; "" when out of range.
  std::string VariationName(int index) const;
  // Plays the group: the first variation named `variationName`, or one the manager picks
  // when the name is empty or unknown. None when nothing plays.
  std::shared_ptr<SoundVariation> Play(float volume, const std::string& variationName = "") const;

  // The live group object of that name, or none.
  static SoundGroupObject* Find(const std::string& name);
  // The groups among the children of `root`, in hierarchy order.
  static std::vector<SoundGroupObject*> ChildGroups(const GameObject& root);
};

}  // namespace engine::audio
