#include "core/startup/startup_scene.h"

#include "backend/appcms/vobo_cms.h"
#include "core/catalogue/catalogue_content.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/toy_database.h"
#include "core/preload/addressables_preloader.h"
#include "core/startup/bootstrap.h"
#include "core/startup/error_controller.h"
#include "core/startup/main.h"
#include "core/startup/startup_templates.h"
#include "platform/content/addressables.h"
#include "platform/engine/log.h"
#include "screens/screen_templates.h"
#include "video/video_controller.h"
#include "scan/scan_views.h"
#include "screens/home/home_templates.h"
#include "content/content_manager.h"
#include "content/download_windows.h"
#include "core/services/in_app_rating.h"
#include "core/services/screen_resolution_setter.h"

namespace ca::zepho {

using engine::GameObject;

Bootstrap* StartupScene::Build(const StartupSceneOptions& options) {
  auto* root = GameObject::Create(ROOT_NAME);
  auto* cms = root->AddComponent<VoboCMS>();
  // A host left empty is the build's: the two hosts stay apart, so a switch reaches the other.
  if (!options.worldHost.empty()) cms->_worldHost = options.worldHost;
  if (!options.chinaHost.empty()) cms->_chinaHost = options.chinaHost;
  root->AddComponent<ScreenResolutionSetter>();
  auto* dinos = root->AddComponent<DinosaurDatabase>();
  auto* toys = root->AddComponent<ToyDatabase>();
  if (options.installCatalogue && !CatalogueContent::Install(dinos))
    engine::Debug::LogError("The catalogue's configuration is missing from the resources");
  auto* error = root->AddComponent<ErrorController>();
  error->_noSpace = &StartupTemplates::NoSpace();
  error->_CMSFailed = &StartupTemplates::CMSFailed();
  error->_downloadOrLoadFailed = &StartupTemplates::DownloadOrLoadFailed();
  error->_noInternet = &StartupTemplates::NoInternetPopup();

  AddressablesPreloader* preloader = nullptr;
  if (options.withPreloader) preloader = GameObject::Create(PRELOADER_NAME)->AddComponent<AddressablesPreloader>();

  auto* bootstrap = root->AddComponent<Bootstrap>();
  error->_bootstrap = bootstrap;
  bootstrap->_error = error;
  bootstrap->_preloader = preloader;
  bootstrap->_mainScene = options.mainScene;
  bootstrap->_hud = options.hud;
  bootstrap->_essentialUIAsset = options.essentialUIAsset;
  bootstrap->_bootstrapUI = options.bootstrapUI ? options.bootstrapUI : &ui::BootstrapUITemplate();
  bootstrap->_aRWarning = &StartupTemplates::ARWarningPopup();
  bootstrap->_wifiWarning = &StartupTemplates::WifiWarningPopup();
  bootstrap->_dinoDatabase = dinos;
  bootstrap->_toyDatabase = toys;
  return bootstrap;
}

void StartupScene::RegisterMainScene(const std::string& key, const std::string& sceneName,
                                     ui::WindowReference hudRef, ui::WindowReference permissionPopup) {
  engine::content::Addressables::RegisterScene(key, sceneName, [hudRef, permissionPopup](engine::Scene&) {
    auto* root = GameObject::Create(MAIN_ROOT_NAME);
    auto* defaultView = GameObject::Create("Default", root->transform());
    auto* home = GameObject::Create("Home", root->transform());
    auto* scan = GameObject::Create("Scan", root->transform());
    home->SetActive(false);
    scan->SetActive(false);
    // The fields are set before the component wakes: the permission hook reads them then.
    root->SetActive(false);
    auto* main = root->AddComponent<Main>();
    main->_hudRef = hudRef;
    main->_permissionPopup = permissionPopup;
    main->_default = defaultView;
    main->_home = home;
    main->_scan = scan;
    root->SetActive(true);
    ScanViews::BuildHomeScanView(*scan, main);
    ui::HomeTemplates::BuildGlobe(*home);
    // Asks for a store review on some starts of the main scene.
    root->AddComponent<InAppRating>();
    // The download controller every download of content goes through, with the app's
    // windows, mobile-data warning and storage test; the holder outlives the scene and a
    // reload's second one removes itself.
    assets::CreateAssetsControllers();
    // The gallery's controller outlives the scene; a reload's second one removes itself.
    GameObject::Create("VideoController")->AddComponent<VideoController>();
    // The record of downloaded bundles: at its start it drops recorded keys the content
    // catalogue no longer knows. It outlives the scene; a reload's second one removes itself.
    addressables::ContentManager::Instance();
  });
}

}  // namespace ca::zepho
