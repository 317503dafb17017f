/*
 * Links authored group objects to the audio manager. Awake registers the group's lengths there and
 * files the object under its name in a shared map, which Find reads and OnDestroy tidies. Playing
 * turns a variation name into an index and leaves the rest to the manager.
 */
#include "platform/audio/sound_group_object.h"

#include <algorithm>
#include <map>

#include "platform/audio/audio_manager.h"

namespace engine::audio {
namespace {

std::map<std::string, std::vector<Ref<SoundGroupObject>>>& Live() {
  static std::map<std::string, std::vector<Ref<SoundGroupObject>>> live;
  return live;
}

}  // namespace

void SoundGroupObject::Awake() {
  // The first object of a name defines the group; a later one is only listed, and its lengths and
  // bus are not passed on.
  if (!AudioManager::HasSoundGroup(GroupName())) {
    std::vector<float> lengths;
    for (const auto& v : variations) lengths.push_back(v.length);
    AudioManager::CreateSoundGroup(GroupName(), std::move(lengths), bus);
  }
  Live()[GroupName()].emplace_back(this);
}

void SoundGroupObject::OnDestroy() {
  // The key is the object's current name, so it must still be the one Awake used for the entry to
  // be found.
  auto it = Live().find(GroupName());
  if (it == Live().end()) return;
  auto& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const Ref<SoundGroupObject>& r) { return !r.get() || r.get() == this; }),
             list.end());
  if (list.empty()) Live().erase(it);
}

std::string SoundGroupObject::VariationName(int index) const {
  if (index < 0 || index >= static_cast<int>(variations.size())) return "";
  return variations[static_cast<size_t>(index)].name;
}

std::shared_ptr<SoundVariation> SoundGroupObject::Play(float volume, const std::string& variationName) const {
  // Stays -1 when no name matches, which lets the manager pick. A found position serves as the
  // manager's number because Awake passes the lengths in this order.
  int index = -1;
  if (!variationName.empty()) {
    auto it = std::find_if(variations.begin(), variations.end(),
                           [&](const VariationInfo& v) { return v.name == variationName; });
    if (it != variations.end()) index = static_cast<int>(it - variations.begin());
  }
  return AudioManager::PlaySound(GroupName(), volume, 0.f, index);
}

SoundGroupObject* SoundGroupObject::Find(const std::string& name) {
  auto it = Live().find(name);
  if (it == Live().end()) return nullptr;
  for (auto& r : it->second)
    if (auto* g = r.get()) return g;
  return nullptr;
}

std::vector<SoundGroupObject*> SoundGroupObject::ChildGroups(const GameObject& root) {
  std::vector<SoundGroupObject*> out;
  Transform* t = root.transform();
  // Looks at direct children only, not at deeper levels.
  for (int i = 0; i < t->childCount(); ++i)
    if (auto* g = t->GetChild(i)->gameObject()->GetComponent<SoundGroupObject>()) out.push_back(g);
  return out;
}

}  // namespace engine::audio
