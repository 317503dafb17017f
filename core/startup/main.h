#pragma once
// The root component of the main scene: installs the app's in-app permission pre-prompt,
// opens the menu shell when the scene starts, and switches the scene between its default,
// home and scan set-ups for the shell.
#include <functional>

#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "screens/menu/main_scene_views.h"

namespace ca::zepho {

class Main : public engine::Behaviour, public ui::IMainSceneViews {
 public:
  static constexpr const char* THEME_HOME = "HomeTheme";
  static constexpr const char* THEME_PLAYLIST = "Theme";

  ui::WindowReference _hudRef;
  engine::Ref<engine::GameObject> _default;
  engine::Ref<engine::GameObject> _home;
  engine::Ref<engine::GameObject> _scan;
  // The scan animation's set-up (the scan view's component); none: nothing to set up.
  std::function<void()> _scanAnimation;
  ui::WindowReference _permissionPopup;

  void Awake() override;
  void Start() override;

  void SetDefault() override;
  void SetHome() override;
  void SetScan() override;

 private:
  void SetViews(bool defaultView, bool home, bool scan);
};

}  // namespace ca::zepho
