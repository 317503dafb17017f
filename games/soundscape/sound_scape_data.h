#pragma once
// One soundscape theme: its title term, logo, colours, the buttons' icons and the audio
// template whose child sound groups are the buttons' sounds (group i for button i).
#include <functional>
#include <string>
#include <vector>

#include "platform/content/addressables.h"
#include "platform/engine/maths.h"
#include "platform/engine/resources.h"

namespace ca::zepho {

// A template built in code: the copy is named after it.
struct SoundGroupTemplate {
  std::string name;
  std::function<void(engine::GameObject&)> build;
};

class SoundScapeData : public engine::ScriptableObject {
 public:
  std::string _title;
  std::string _themeSprite;
  engine::Color _themeColor = engine::Color::white();
  engine::Color _iconColor = engine::Color::white();
  SoundGroupTemplate _audioPrefab;
  std::vector<std::string> _iconList;
};

class SoundScapeReference : public engine::content::AssetReference {
 public:
  using AssetReference::AssetReference;
};

}  // namespace ca::zepho
