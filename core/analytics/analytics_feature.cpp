/*
 * Turns component life-cycle calls and button clicks into Analytics records; the window component
 * compares the Middleground screen it saw in Awake with the one present in OnDestroy.
 */
#include "core/analytics/analytics_feature.h"

#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/ui/button.h"

namespace ca::zepho {

void AnalyticsFeature::OnEnable() {
  if (_skipOnEnable) return;
  if (!_addToBtn) {
    Analytics::Feature(_featureName);
    return;
  }
  if (auto* button = GetComponent<engine::ui::Button>()) {
    // Copied so that the click action needs no access to this component and keeps the feature set
    // at enable time.
    Analytics::FeatureName feature = _featureName;
    button->onClick().AddScoped(this, [feature] { Analytics::Feature(feature); });
  }
}

void AnalyticsFeature::OnGameOpen() { Analytics::Feature(_featureName); }

void TopHUDWindowNavigation::Awake() { _oldWindow = ui::UI::GetWindow(ui::WindowLayers::Middleground); }

void TopHUDWindowNavigation::OnDestroy() {
  ui::Window* old = _oldWindow.get();
  if (!old || ui::UI::GetWindow(ui::WindowLayers::Middleground) != old) return;
  if (ui::UI::GetWindow(ui::WindowLayers::Foreground)) return;
  Analytics::Navigation(old);
}

}  // namespace ca::zepho
