#include "core/startup/kuvo_app.h"

#include <nlohmann/json.hpp>

#include "content/download_windows.h"
#include "content/zepho_asset_bundle_provider.h"
#include "core/analytics/analytics_feature.h"
#include "core/audio/button_sounds.h"
#include "core/startup/startup_scene.h"
#include "framework/ui/kuvo_ui_content.h"
#include "games/nurturing/care_scene_content.h"
#include "games/orvinet/orvinet_scene_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layer.h"
#include "framework/ui/window_layers.h"
#include "games/runner/runner_scene.h"
#include "games/soundscape/soundscape_content.h"
#include "platform/audio/audio_configuration.h"
#include "platform/content/addressables.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "scan/ar/ar_scenes.h"
#include "scan/paddock/paddock_sample_content.h"
#include "scan/scan_views.h"
#include "screens/screen_addresses.h"
#include "screens/screen_templates.h"
#include "screens/utilities/permission_popup.h"
#include "video/video_templates.h"

namespace ca::zepho {

namespace fs = std::filesystem;

namespace {

// Gives every window the window manager shows its button sounds, and every section window
// on the Foreground layer the record of the return to the screen below it. It lives for the
// whole run and hooks the layers once the window manager exists.
class WindowServices : public engine::Behaviour {
 public:
  static constexpr const char* NAME = "WindowServices";

  void Update() override {
    ui::UI* manager = ui::UI::Instance();
    if (!manager || _hooked.get() == manager) return;
    _hooked = manager;
    for (const auto& [value, layer] : manager->_windowLayers()) {
      const bool foreground = value == static_cast<int>(ui::WindowLayers::Foreground);
      layer->_onWindowChanged().AddScoped(this, [foreground](ui::Window* window) { Decorate(window, foreground); });
    }
  }

 private:
  static void Decorate(ui::Window* window, bool foreground) {
    if (!window) return;
    engine::GameObject* o = window->gameObject();
    if (!o->GetComponent<ApplyBtnsOnClickSound>()) o->AddComponent<ApplyBtnsOnClickSound>();
    if (foreground && !o->GetComponent<TopHUDWindowNavigation>()) o->AddComponent<TopHUDWindowNavigation>();
  }

  engine::Ref<ui::UI> _hooked;
};

void ApplyAudioConfiguration() {
  const fs::path file = engine::Resources::folder() / "audio" / "audio_config.json";
  auto text = engine::files::TryReadAllText(file);
  if (!text) return;
  try {
    auto doc = nlohmann::json::parse(*text);
    engine::audio::AudioConfigurationFile::Apply(doc);
    engine::audio::AudioConfigurationFile::CreatePlaylistControllers(doc);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("The audio configuration cannot be read: ") + e.what());
  }
}

void CreateWindowServices() {
  if (engine::GameObject::FindObjectOfType<WindowServices>()) return;
  auto* o = engine::GameObject::Create(WindowServices::NAME);
  engine::SceneManager::DontDestroyOnLoad(o);
  o->AddComponent<WindowServices>();
}

}  // namespace

const char* KuvoApp::MainScene() { return ui::screens::MAIN_SCENE.address; }

fs::path KuvoApp::DefaultCatalog() { return engine::Resources::folder() / "catalogue" / "content_catalog.json"; }

void KuvoApp::RegisterContent(const fs::path& contentCatalog) {
  ui::KuvoUIContent::RegisterBuiltIn();
  ui::RegisterScreenTemplates();
  assets::RegisterDownloadWindowTemplates();
  RegisterVideoTemplates();
  ScanViews::RegisterScanTemplates();
  nurturing::CareSceneContent::Register();
  orvinet::OrvinetSceneContent::Register();
  soundscape::SoundscapeContent::Register();
  // Every bundle the catalogue names it for loads through the app's provider and its queue.
  addressables::ZephoAssetBundleProvider::Install();
  const fs::path catalog = contentCatalog.empty() ? DefaultCatalog() : contentCatalog;
  engine::content::Addressables::SetCatalogPath(catalog);
  if (auto text = engine::files::TryReadAllText(catalog)) {
    auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_discarded()) {
      PaddockSampleContent::Register(document);
      ArScenes::Register(document);
    }
  }
  runner::RegisterRunnerScenes();
  // The start-up downloads the main scene by its key; the shell, the cards and the games
  // come back to it by its GUID: both names of the one address lead to the same scene.
  for (const char* key : {ui::screens::MAIN_SCENE.address, ui::screens::MAIN_SCENE.guid})
    StartupScene::RegisterMainScene(key, "Main", ui::WindowReference(ui::screens::MENU_HUD.guid),
                                    ui::WindowReference(PermissionPopup::ADDRESS.guid));
}

Bootstrap* KuvoApp::Build(const KuvoAppOptions& options) {
  RegisterContent(options.contentCatalog);
  // The sound groups, playlists and playlist controllers the app plays through.
  ApplyAudioConfiguration();
  CreateWindowServices();
  StartupSceneOptions scene;
  scene.worldHost = options.worldHost;
  scene.chinaHost = options.chinaHost;
  scene.mainScene = MainScene();
  scene.hud = HUD;
  scene.essentialUIAsset = ESSENTIAL_UI;
  scene.withPreloader = options.withPreloader;
  return StartupScene::Build(scene);
}

}  // namespace ca::zepho
