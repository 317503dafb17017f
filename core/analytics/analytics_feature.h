#pragma once
// Components placed on window templates that record analytics as the user moves around:
// the feature a screen belongs to, and the return to a screen once what covered it closes.
#include "core/analytics/analytics.h"
#include "platform/engine/object.h"

namespace ca::zepho {

// Records its feature when enabled, or (with `_addToBtn`) when the button on its own object
// is clicked. Clicking again records nothing new: an unchanged feature is not recorded.
class AnalyticsFeature : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnGameOpen();

  Analytics::FeatureName _featureName = Analytics::FeatureName::Others;
  bool _addToBtn = false;
  bool _skipOnEnable = false;
};

// Remembers the screen of the Middleground layer when it is created; when it goes and that
// screen is still there with nothing over it on the Foreground layer, the user is back on
// that screen, which is recorded as a navigation again.
class TopHUDWindowNavigation : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  engine::Ref<ui::Window> _oldWindow;
};

}  // namespace ca::zepho
