/*
 * Builds and drives a complete start-up for the tests, with content served from a local host.
 * SetUp prepares the host, the release channels and a first run; StartApp then builds the scene,
 * and Run steps frames until a condition holds. Shown and Press stand in for the user by reading
 * and clicking the window on a layer, and EnterApp chains them to get from loading to the HUD.
 * NextRun restarts the engine and clears the static state that would otherwise leak between runs,
 * while the host and the data folder stay.
 */
#include "tests/core/startup/startup_fixture.h"

#include <chrono>
#include <cstdint>

#include <fmt/format.h>
#include <thread>

#include "content/assets_controller.h"
#include "core/available_dino_settings.h"
#include "core/preload/addressables_preloader.h"
#include "core/server_date.h"
#include "core/startup/startup_scene.h"
#include "core/startup/startup_templates.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/content/addressables.h"
#include "platform/content/web_request.h"
#include "platform/engine/files.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "screens/screen_addresses.h"
#include "screens/screen_templates.h"

namespace kuvo::testing {

namespace fs = std::filesystem;
using engine::content::Addressables;

namespace {

// KUVO_SOURCE_DIR wins when set and not empty. Otherwise the root is found by climbing from this
// source file: one parent_path gives tests/core/startup, and three more give the root.
fs::path SourceFolder() {
  if (const char* env = std::getenv("KUVO_SOURCE_DIR"); env && *env) return env;
  return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

}  // namespace

void StartupTest::SetUp() {
  CmsTest::SetUp();
  // The order counts: PutSampleChannels needs the host's URL, and NextRun calls UseCatalog, which
  // reads the bundle files from the host's folder.
  _host = std::make_unique<ContentHost>(_scratch / "host");
  _host->AddBundle("startup-main", {kMainScene}, 2000);
  _host->AddBundle("startup-hud", {kHud}, 2000);
  _host->AddBundle("startup-essential", {kEssential}, 60000);
  PutSampleChannels();
  NextRun();
}

void StartupTest::TearDown() {
  _bootstrap = nullptr;
  CmsTest::TearDown();
  _host.reset();
  // These values are static and outlive the engine, so they are put back here to keep the next
  // test from starting with an acquired date or loaded assets.
  ca::zepho::ServerDateFetch::_date = ca::zepho::kMinDate;
  ca::zepho::ServerDateFetch::_dateAcquired = false;
  ca::zepho::assets::AssetsController::ResetForTests();
  ca::zepho::AddressablesPreloader::ResetForTests();
}

void StartupTest::PutSampleChannels() {
  fs::copy(SourceFolder() / "data" / "backend", _channels.root(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::string url = _host->Url();
  // Drops the URL's last character, as the catalogue entries put their own slash after {AssetUrl}.
  url.pop_back();
  // All four keys point at the one local host, so content comes from there whichever of them is
  // picked. The extra braces around the last entry make _appEnvironments an array holding one
  // object, matched to kAppVersion.
  nlohmann::json env{{"_development", url},
                     {"_gcpWorld", url},
                     {"_gcpWorldStaging", url},
                     {"_awsChina", url},
                     {"_appEnvironments",
                      {{{"_versionAndBuildNumber", kAppVersion}, {"_environment", 2}, {"_manifestVersion", "0"}}}}};
  _channels.Put("kuvo-app-environment", "1", "kuvo-app-environment.json", env.dump());
}

void StartupTest::UseCatalog(long long modelBundleSize) {
  auto sample = nlohmann::json::parse(engine::files::ReadAllText(SourceFolder() / "data/catalogue/content_catalog.json"));
  nlohmann::json bundles = nlohmann::json::array();
  // The test's own start-up bundles stand in for the sample's.
  auto isStartup = [](const std::string& bundle) { return bundle.rfind("startup-", 0) == 0; };
  nlohmann::json addresses = nlohmann::json::array();
  for (const auto& a : sample["addresses"])
    if (!isStartup(a["bundle"].get<std::string>())) addresses.push_back(a);
  auto add = [&](const std::string& name, const std::string& key, const std::string& type) {
    // The size is taken from the file on the host, so the catalogue agrees with what is really
    // served. AddBundle must therefore have run for this name.
    auto bytes = engine::files::ReadAllText(_host->folder() / (name + ".bundle"));
    bundles.push_back({{"name", name},
                       {"url", "{AssetUrl}/" + name + ".bundle"},
                       {"hash", VersionHashOf(name)},
                       {"size", static_cast<long long>(bytes.size())}});
    addresses.push_back({{"key", key}, {"bundle", name}, {"labels", nlohmann::json::array()}, {"type", type}});
  };
  add("startup-main", kMainScene, "Scene");
  add("startup-hud", kHud, "Asset");
  add("startup-essential", kEssential, "Asset");
  // Copied by value because the size of the dinosaur bundles is overwritten. The sample's own
  // start-up bundles are skipped, since entries with that prefix were added above.
  for (auto b : sample["bundles"]) {
    if (isStartup(b["name"].get<std::string>())) continue;
    if (b["name"].get<std::string>().rfind("dinos-", 0) == 0) b["size"] = modelBundleSize;
    bundles.push_back(b);
  }
  Addressables::SetCatalogJson(nlohmann::json{{"bundles", bundles}, {"addresses", addresses}}.dump());
}

std::string StartupTest::VersionHashOf(const std::string& name) {
  // Gives 32 hex digits, the second half being the first with a fixed mask applied. std::hash is
  // only guaranteed to be stable within one execution, which is enough here because the catalogue
  // and the cache checks share a process.
  std::uint64_t h = std::hash<std::string>{}(name);
  return fmt::format("{:016x}{:016x}", h, h ^ 0x9e3779b97f4a7c15ULL);
}

void StartupTest::RegisterMainScene() {
  ca::zepho::StartupScene::RegisterMainScene(kMainScene, "Main",
                                             ca::zepho::ui::WindowReference(ca::zepho::ui::screens::MENU_HUD.guid));
}

void StartupTest::Serve() { StartBackend(_channels, {kWorld}); }

// Main scene registration does not carry over from the previous run, so passing false is enough to
// make its load fail. The catalogue returns to the default model size, so a test wanting another
// calls UseCatalog after this.
void StartupTest::NextRun(bool withMainScene) {
  Restart();
  engine::Resources::SetFolder(SourceFolder() / "data");
  ca::zepho::ServerDateFetch::_date = ca::zepho::kMinDate;
  ca::zepho::ServerDateFetch::_dateAcquired = false;
  ca::zepho::AvailableDinoSettings::_availableVuforiaIDs.clear();
  ca::zepho::assets::AssetsController::ResetForTests();
  ca::zepho::AddressablesPreloader::ResetForTests();
  ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
  ca::zepho::ui::RegisterScreenTemplates();
  UseCatalog();
  if (withMainScene) RegisterMainScene();
  _steps.clear();
  _bootstrap = nullptr;
}

ca::zepho::Bootstrap* StartupTest::StartApp(bool withPreloader) {
  ca::zepho::StartupSceneOptions options;
  options.worldHost = kWorld;
  options.chinaHost = kChina;
  options.mainScene = kMainScene;
  options.hud = kHud;
  options.essentialUIAsset = kEssential;
  options.withPreloader = withPreloader;
  _bootstrap = ca::zepho::StartupScene::Build(options);
  // The listener is attached before the first frame, so step 1 is recorded too. The returned
  // pointer is not owned and must not be used once the start-up scene has gone.
  _bootstrap->_stepReported.Add([this](int step, std::string name) { _steps.emplace_back(step, std::move(name)); });
  return _bootstrap;
}

bool StartupTest::Run(const std::function<bool()>& done, double wallSeconds) {
  // The bound is wall time, not a number of frames, because real loopback requests have to finish.
  // A condition that already holds returns without stepping.
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    engine::content::WebRequest::WaitForNetwork(1);
    Step();
  }
  // One last check, so that a condition met by the final step still counts.
  return done();
}

std::string StartupTest::Shown(int layer) {
  auto* window = ca::zepho::ui::UI::GetWindow(layer);
  return window ? window->gameObject()->name() : "";
}

bool StartupTest::Press(int layer, const std::string& button) {
  auto* window = ca::zepho::ui::UI::GetWindow(layer);
  if (!window) return false;
  auto* child = window->transform()->Find(button);
  if (!child) return false;
  auto* b = child->gameObject()->GetComponent<engine::ui::Button>();
  if (!b) return false;
  // Fires the click handler directly, without a pointer event. True means that the button was
  // found and invoked, not that its action succeeded.
  b->onClick().Invoke();
  return true;
}

bool StartupTest::EnterApp() {
  const int overLoading = static_cast<int>(ca::zepho::ui::WindowLayers::OverLoading);
  std::string ar = std::string(ca::zepho::StartupTemplates::AR_WARNING) + "(Clone)";
  // Each wait has its own 60 second bound. Success means that the HUD layer has a window; the
  // OverLoading layer may still be closing at that point.
  if (!Run([&] { return Shown(overLoading) == ar; })) return false;
  if (!Press(overLoading, "Continue")) return false;
  return Run([&] { return !Shown(static_cast<int>(ca::zepho::ui::WindowLayers::HUD)).empty(); });
}

}  // namespace kuvo::testing
