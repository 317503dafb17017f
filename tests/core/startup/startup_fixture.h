#pragma once
// The whole start-up in one process: the release-channel server on loopback with the
// sample CMS files, a content host on loopback with the three start-up bundles, the
// sample catalogue as resources, and the start-up scene built as the app host builds it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/startup/bootstrap.h"
#include "tests/backend/appcms/appcms_fixture.h"
#include "tests/support/content_host.h"

namespace kuvo::testing {

class StartupTest : public CmsTest {
 protected:
  static inline const std::string kMainScene = "scene:Main";
  static inline const std::string kHud = "hud:MenuHUD";
  static inline const std::string kEssential = "ui:Essential";
  static inline const std::string kMenuName = "MenuHUD";

  void SetUp() override;
  void TearDown() override;

  // The channels of the sample data set, with an environment file whose content URL is
  // the content host.
  void PutSampleChannels();
  // The content catalogue: the start-up bundles and the sample catalogue's, the dinosaur
  // bundles at `modelBundleSize` bytes each. `withMainScene` false leaves the main scene's
  // code unregistered, so that its load fails.
  void UseCatalog(long long modelBundleSize = 1800000);
  void RegisterMainScene();
  // Builds the start-up scene; the routine starts at the next frame.
  ca::zepho::Bootstrap* StartApp(bool withPreloader = false);
  // A new run on the same data folder and servers.
  void NextRun(bool withMainScene = true);
  // Starts the release-channel server on the world host.
  void Serve();

  // Steps frames (waiting on the network between them) until `done` or the wall bound.
  bool Run(const std::function<bool()>& done, double wallSeconds = 60);
  // The name of the window shown on a layer, "" for none.
  static std::string Shown(int layer);
  static bool Press(int layer, const std::string& button);
  // Presses the AR warning's continue once it shows and runs until the main scene is up.
  bool EnterApp();

  static std::string VersionHashOf(const std::string& name);

  std::vector<std::pair<int, std::string>> _steps;
  std::unique_ptr<ContentHost> _host;
  ca::zepho::Bootstrap* _bootstrap = nullptr;
};

}  // namespace kuvo::testing
