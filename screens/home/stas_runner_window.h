#pragma once
// The runner's cages with their badges, the best distance counted up, and how many cages
// are unlocked.
#include <string>

#include "framework/ui/window.h"
#include "platform/content/addressables.h"
#include "platform/localization/localization_params.h"
#include "platform/ui/text.h"

namespace ca::zepho::ui {

class StasRunnerWindow : public Window {
 public:
  static constexpr const char* METER = "Meter";
  static constexpr const char* COLLECTED_FORMAT = "{0} / {1} {2}";

  void Start() override;

  int iconCount() const { return _iconCount; }

  engine::Ref<engine::Transform> _parent;
  engine::content::PrefabAsset _icon;
  std::string _collected = "collected";
  engine::Ref<engine::ui::Text> _collectedText;
  engine::Ref<engine::localization::LocalizationParams> _meter;

 private:
  int _iconCount = 0;
};

}  // namespace ca::zepho::ui
