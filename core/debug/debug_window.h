#pragma once
// The testers' debug window on the Debug layer: frames per second, the environment, the
// version and build, the backend host, the asset address, the device locale, the engine's
// background loading priority, the free space the start-up measured and the time since
// the app started.
//
// Its template is built in code. Start-up step 3 opens it where the development tools are
// allowed and the environment is one that shows them (see ShouldOpen).
#include <cstdint>
#include <string>

#include "framework/ui/window.h"
#include "framework/ui/window_prefab.h"
#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class DebugWindow : public ui::Window {
 public:
  static constexpr const char* TEXT = "FPS: {0}";
  static constexpr float REFRESH_RATE = 1.0f;
  static constexpr const char* TEMPLATE_NAME = "DebugWindow";

  // The window's template: a Debug-layer window with its text elements.
  static const ui::WindowPrefab& Template();
  // Editor runs, debug builds and the development environment, in a build that allows the
  // development tools (a release build never opens it, whatever the backend names).
  static bool ShouldOpen();
  // Opens it when ShouldOpen says so; gives the request, or none.
  static ui::WindowHandlePtr OpenIfAllowed();
  // "Low", "BelowNormal", "Normal", "High".
  static std::string PriorityName(engine::ThreadPriority priority);

  void Start() override;
  void Update() override;
  // Shows "Space : " and the number of the most compact form of `space` (bytes), without unit.
  void SetDeviceSpace(std::int64_t space);

  float _timer = 0;
  int _fps = 0;
  static inline std::int64_t _deviceSpace = 0;
  engine::Ref<engine::ui::Text> _fpsText;
  engine::Ref<engine::ui::Text> _zorlekHostText;
  engine::Ref<engine::ui::Text> _assetBundleText;
  engine::Ref<engine::ui::Text> _environmentText;
  engine::Ref<engine::ui::Text> _versionAndBuildText;
  engine::Ref<engine::ui::Text> _localetext;
  engine::Ref<engine::ui::Text> _backgroundLoadingText;
  engine::Ref<engine::ui::Text> _deviceSpaceText;
  engine::Ref<engine::ui::Text> _timeSpent;

 private:
  engine::Routine ShowEnvironment();
};

}  // namespace ca::zepho
