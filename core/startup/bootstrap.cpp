#include "core/startup/bootstrap.h"

#include <algorithm>
#include <locale>

#include "backend/appcms/localization_updater.h"
#include "backend/appcms/vobo_cms.h"
#include "backend/update/ota.h"
#include "content/size_format.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "core/available_dino_settings.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/toy_database.h"
#include "core/debug/debug_window.h"
#include "core/preload/addressables_preloader.h"
#include "core/progress/game_progress.h"
#include "core/server_date.h"
#include "core/startup/error_controller.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/game_list_settings.h"
#include "core/weekly/mission_of_the_week.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/content/bundle_store.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "screens/bootstrap/bootstrap_ui.h"

namespace ca::zepho {

using engine::Application;
using engine::ThreadPriority;
using engine::content::Addressables;
using engine::content::AsyncOperationStatus;

namespace {

const ui::WindowLayers kNavigationLayers[] = {ui::WindowLayers::Middleground, ui::WindowLayers::Foreground,
                                              ui::WindowLayers::HUD, ui::WindowLayers::Popup};

}  // namespace

void Bootstrap::Awake() {
  _editorSkipCMS = _editorSkipCMS && Application::isEditor();
  Analytics::StartTime();
  engine::Debug::Log("VERSION " + Application::version());
  Application::SetTargetFrameRate(TARGET_FRAME_RATE);
  Application::SetBackgroundLoadingPriority(ThreadPriority::High);
  mobile::DeviceOrientation::Lock(mobile::Orientation::Portrait, false);
  // Dates in the CMS files and numbers shown to the user are read and written in the
  // invariant culture for the whole run.
  std::locale::global(std::locale::classic());
}

void Bootstrap::Start() {
  Audio::SetAudio();
  Application::SetBackgroundLoadingPriority(ThreadPriority::High);
  // These listeners stay for the whole run: the window manager outlives the start-up scene,
  // and every window later shown on these layers records its navigation event.
  for (ui::WindowLayers layer : kNavigationLayers)
    if (auto* l = ui::UI::GetLayer(layer))
      l->_onWindowChanged().Add([](ui::Window* window) { Analytics::Navigation(window); });
  auto handle = ui::UI::OpenFromPrefab(_bootstrapUI);
  ui::Window* opened = handle ? handle->_window() : nullptr;
  _ui = dynamic_cast<ui::BootstrapUI*>(opened);
  _voboCMS = GetComponent<VoboCMS>();
  SizeCheck();
}

VoboCMS* Bootstrap::_VoboCMS() const { return _voboCMS.get(); }

ui::BootstrapUI* Bootstrap::_UI() const { return dynamic_cast<ui::BootstrapUI*>(_ui.get()); }

void Bootstrap::OnStep(int step, const std::string& stepName) {
  _stepReported.Invoke(step, stepName);
  if (auto* window = _UI()) window->OnBootstrapStep(step, stepName);
}

void Bootstrap::OnWindowChange(ui::Window* newWindow) { Analytics::Navigation(newWindow); }

bool Bootstrap::IsStorageAvailable(std::int64_t sizeInByte) {
  auto megabytes = static_cast<std::int64_t>(engine::device::Device::FreeStorageMegabytes());
  std::int64_t space = addressables::SizeFormatMath::ConvertTwoTimeBiggerFormat(megabytes);
  if (DebugWindow* debug = nullptr; ui::UI::TryGetWindow<DebugWindow>(debug)) debug->SetDeviceSpace(space);
  return space < sizeInByte;
}

void Bootstrap::SizeCheck() {
  OnStep(1, STEP_MIN_SPACE);
  if (engine::PlayerPrefs::HasKey(BOOTSTRAP_COMPLETED) || !IsStorageAvailable(SPACE_REQUIRED)) {
    StartCMSProcess();
    return;
  }
  if (auto* error = _error.get()) error->OnSizeError();
}

void Bootstrap::StartCMSProcess() {
  _fetchCMSDone = false;
  OnStep(2, STEP_FETCH_CMS);
  VoboCMS* cms = _voboCMS.get();
  if (_editorSkipCMS || !cms) {
    if (!_editorSkipCMS) engine::Debug::LogError("Bootstrap: no VoboCMS on the start-up object");
    StartBootstrapProcess();
    return;
  }
  // The fetch belongs to a component of this object and reports only while it lives.
  cms->GetCindervaleVersionAndAssets([this] { StartBootstrapProcess(); },
                                     [this] {
                                       if (auto* error = _error.get()) error->OnCmsError();
                                     });
}

void Bootstrap::StartBootstrapProcess() {
  // A completion that arrives while an error popup waits for its retry must not start the
  // routine behind the popup; the retry starts it.
  if (_bootstrapError) return;
  if (_process.IsRunning()) return;
  _halted = false;
  _process = StartCoroutine(BootstrapProcess());
}

engine::Routine Bootstrap::BootstrapProcess() {
  _fetchCMSDone = true;
  OnStep(3, STEP_INITIALIZE);
  if (!_alreadyInit) {
    if (auto* analytics = Analytics::Instance()) analytics->Initialize();
    if (DebugWindow::ShouldOpen()) ui::UI::OpenFromPrefab(_debugWindow ? _debugWindow : &DebugWindow::Template());
    auto init = Addressables::InitializeAsync();
    co_await init;
    init.Release();
    _alreadyInit = true;
  }

  OnStep(4, STEP_MAIN_SCENE);
  _privateDownloadHandle.Release();
  _privateDownloadHandle = Addressables::DownloadDependenciesAsync(_mainScene, false);
  co_await WaitForDownload(_privateDownloadHandle);
  if (_halted) co_return;

  _privateDownloadHandle.Release();
  OnStep(5, STEP_HUD);
  _privateDownloadHandle = Addressables::DownloadDependenciesAsync(_hud, false);
  co_await WaitForDownload(_privateDownloadHandle);
  if (_halted) co_return;

  _privateDownloadHandle.Release();
  OnStep(6, STEP_DINO_ASSET);
  // A retry after a later failure starts this download again: the bundles the previous
  // handle holds are let go first.
  _publicDownloadHandle.Release();
  _publicDownloadHandle = Addressables::DownloadDependenciesAsync(_essentialUIAsset, false);
  co_await WaitForDownload(_publicDownloadHandle);
  if (_halted) co_return;

  OnStep(7, STEP_SETUP);
  auto stepFailed = [](const std::string& text) { _bootstrapStepFailed.Invoke(text); };
  // The loaders run nested in this routine, on components of this object, so the start-up
  // outlives every call of this callback.
  auto loadFailed = [this] { LoadDinoFailed(); };
  ServerDateFetch::ReadOldFileIfDefaultDate();
  co_await AvailableDinoSettings::GetAvailableDinoListFromfile(_editorSkipCMS, loadFailed, stepFailed);
  if (_halted) co_return;
  GameProgress::LoadLocalFiles();
  LocalizationUpdater::UpdateLocalization(_editorSkipCMS);
  co_await GameListSettings::UpdateFromZorlek(_editorSkipCMS);
  if (_halted) co_return;
  if (auto* database = _dinoDatabase.get()) {
    co_await database->LoadDinos(loadFailed, stepFailed);
    if (_halted) co_return;
  }
  ToyDatabase::LoadUnlockedToys();
  co_await DinoOfTheWeek::GetDOTW(_editorSkipCMS);
  if (_halted) co_return;
  co_await MissionOfTheWeek::GetMOTW(_editorSkipCMS);
  if (_halted) co_return;

  if (auto* preloader = _preloader.get()) preloader->CalculateSize();
  OnStep(8, STEP_LOAD);
  _sceneHandle.Release();
  _sceneHandle = Addressables::LoadSceneAsync(_mainScene, engine::LoadSceneMode::Single, false);
  co_await _sceneHandle;

  OnStep(9, STEP_OVER);
  engine::PlayerPrefs::SetInt(BOOTSTRAP_COMPLETED, 1);
  // Found, not asked for: asking the singleton would create a client only to destroy it.
  if (auto* ota = engine::GameObject::FindObjectOfType<Zorlek::Ota>())
    engine::Object::Destroy(ota->gameObject());

  // The wait ends with this routine when its host goes.
  co_await engine::WaitUntil([this] { return _continue; });

  if (_sceneHandle.Status() != AsyncOperationStatus::Succeeded) {
    _bootstrapStepFailed.Invoke(SCENE_FAILED_LOAD);
    _sceneHandle.Release();
    _publicDownloadHandle.Release();
    // Leaving the user on the start-up scene would be a dead end: the load-failure popup's
    // retry runs the routine again (its files and content are complete by now).
    _continue = false;
    if (auto* error = _error.get()) error->OnLoadFailed();
    co_return;
  }
  _sceneHandle.Result().ActivateAsync();
  Application::SetBackgroundLoadingPriority(ThreadPriority::Low);
  Analytics::CageUnlock();
  _publicDownloadHandle.Release();
  ClearOutdatedBundles();
  _completed = true;
}

engine::Routine Bootstrap::WaitForDownload(DownloadHandle handle) {
  co_await handle;
  if (handle.Status() != AsyncOperationStatus::Failed) co_return;
  if (auto* error = _error.get()) error->OnDownloadFailed();
  Halt();
  handle.Release();
}

void Bootstrap::Halt() {
  _halted = true;
  StopAllCoroutines();
}

void Bootstrap::LoadDinoFailed() {
  if (auto* error = _error.get()) error->OnLoadFailed();
  Halt();
}

std::optional<float> Bootstrap::_PublicDownloadCompletion() const {
  if (!_publicDownloadHandle.IsValid()) return std::nullopt;
  return _publicDownloadHandle.GetDownloadStatus().Percent();
}

void Bootstrap::OnBootstrapCompleted() {
  AddressablesPreloader* preloader = _preloader.get();
  if (!preloader) {
    OpenWarning(_aRWarning);
    return;
  }
  auto reachability = engine::device::Device::internetReachability();
  using engine::device::NetworkReachability;
  if (reachability == NetworkReachability::ReachableViaLocalAreaNetwork) {
    OpenARWarning();
    return;
  }
  // A size not computed yet reads as 0.
  std::int64_t size = preloader->GetPreLoadSize()._byteSize;
  if (reachability == NetworkReachability::ReachableViaCarrierDataNetwork &&
      size < static_cast<std::int64_t>(MAX_LTE_DOWNLOAD_SIZE)) {
    OpenARWarning();
    return;
  }
  OpenWarning(_wifiWarning);
}

void Bootstrap::OpenWarning(const ui::WindowPrefab* prefab) { ui::UI::OpenFromPrefab(prefab); }

void Bootstrap::OpenARWarning() { OpenWarning(_aRWarning); }

void Bootstrap::Continue() {
  if (auto* preloader = _preloader.get()) preloader->StartPreload();
  _continue = true;
}

void Bootstrap::Restart() {
  _bootstrapError = false;
  _continue = false;
  if (_fetchCMSDone && VoboCMS::AllFilesReceived()) {
    StartBootstrapProcess();
    return;
  }
  VoboCMS::DeleteDirectories();
  StartCMSProcess();
}

void Bootstrap::ClearOutdatedBundles() {
  // Only versions the catalogue no longer names go: the current version of every bundle
  // stays (the preloader has just stored some of them), and loaded bundles stay whole.
  if (!Addressables::IsInitialized()) return;
  std::vector<std::string> loaded = Addressables::LoadedBundles();
  for (const auto& bundle : Addressables::catalog().bundles()) {
    if (!bundle || !bundle->data) continue;
    const std::string& name = bundle->primaryKey;
    const std::string& current = bundle->data->hash;
    if (current.empty() || std::binary_search(loaded.begin(), loaded.end(), name)) continue;
    for (const std::string& version : engine::content::BundleStore::GetCachedVersions(name))
      if (version != current) engine::content::BundleStore::ClearCachedVersion(name, version);
  }
}

}  // namespace ca::zepho
