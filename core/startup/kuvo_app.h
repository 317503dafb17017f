#pragma once
// The app as it runs: the one place that registers the content the app makes in code, puts
// the app's own services in place (the bundle provider, the configured download controller,
// the window sounds and navigation records, the rating prompt, the resolution cap) and
// builds the start-up scene. The app host and the tests build the app through it, so no
// test can pass over wiring the running app lacks.
#include <filesystem>
#include <string>

namespace ca::zepho {

class Bootstrap;

struct KuvoAppOptions {
  // The content catalogue (bundles and addresses); empty: the resources' sample one.
  std::filesystem::path contentCatalog;
  // The backend's release-channel hosts; empty: the build's settings.
  std::string worldHost;
  std::string chinaHost;
  bool withPreloader = true;
};

class KuvoApp {
 public:
  // The content keys of the three start-up downloads.
  static const char* MainScene();
  static constexpr const char* HUD = "hud:MenuHUD";
  static constexpr const char* ESSENTIAL_UI = "ui:Essential";

  // Registers the content, templates and services the app makes in code. Called once the
  // engine runs with its resources folder set (and again after an engine reset).
  static void RegisterContent(const std::filesystem::path& contentCatalog);
  // Registers the content and builds the start-up scene in the active scene; the start-up
  // begins at the next frame.
  static Bootstrap* Build(const KuvoAppOptions& options);
  // The catalogue the app reads when none is given.
  static std::filesystem::path DefaultCatalog();
};

}  // namespace ca::zepho
