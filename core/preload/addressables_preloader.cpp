#include "core/preload/addressables_preloader.h"

#include <algorithm>

#include "backend/appcms/app_environment.h"
#include "content/assets_controller.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace ca::zepho {

using engine::operator co_await;

using engine::Application;
using engine::content::AsyncOperationStatus;
using engine::content::ContentKey;
using engine::device::Device;
using engine::device::NetworkReachability;

namespace {
void HookEngineReset() {
  static const bool hooked = (engine::Engine::onReset().Add([] { AddressablesPreloader::ResetForTests(); }), true);
  (void)hooked;
}

void AppendModels(const Serie* serie, std::vector<ContentKey>& keys) {
  if (!serie) return;
  for (const DinosaurBase* dino : serie->_dinosaurs2())
    if (dino) keys.emplace_back(dino->_prefabRef);
}
}  // namespace

engine::Event<>& AddressablesPreloader::_onPreloadOver() {
  HookEngineReset();
  static engine::Event<> event;
  return event;
}

void AddressablesPreloader::ResetForTests() {
  _done = false;
  _onPreloadOver().Clear();
}

void AddressablesPreloader::Awake() {
  HookEngineReset();
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

std::vector<ContentKey> AddressablesPreloader::PreloadKeys(const std::vector<engine::content::AssetReference>& extra) {
  std::vector<ContentKey> keys;
  AppendModels(DinosaurDatabase::_wildmere, keys);
  AppendModels(DinosaurDatabase::_vantelo, keys);
  if (const Serie* orvinet = DinosaurDatabase::_orvinet) {
    // The weekly dinosaurs come last among the Orvinet models (the series order kept on
    // both sides): they are usable right away, so they are likelier to be opened soon and
    // downloaded in the foreground anyway.
    const DinosaurBase* weeklyDino = DinoOfTheWeek::Current();
    const auto& mission = MissionOfTheWeek::Current();
    auto weekly = [&](const DinosaurBase* d) {
      return d == weeklyDino || std::find(mission.begin(), mission.end(), d) != mission.end();
    };
    std::vector<DinosaurBase*> ordered = orvinet->_dinosaurs2();
    std::stable_partition(ordered.begin(), ordered.end(), [&](const DinosaurBase* d) { return !weekly(d); });
    for (const DinosaurBase* dino : ordered)
      if (dino) keys.emplace_back(dino->_prefabRef);
  }
  for (const auto& ref : extra) keys.emplace_back(ref);
  return keys;
}

void AddressablesPreloader::CalculateSize() {
  _keys = PreloadKeys(_assetRefs);
  assets::AssetKeyList list;
  for (const auto& key : _keys) list.emplace_back(key, false, true);
  _sizeHandle.emplace(std::move(list));
  StartCoroutine(SizeRoutine(*_sizeHandle));
}

engine::Routine AddressablesPreloader::SizeRoutine(assets::AssetSizeHandle handle) {
  co_await handle;
  // A failed query counts as nothing to preload, whatever it had measured before failing.
  std::int64_t bytes = handle.status() == AsyncOperationStatus::Succeeded ? handle.byteSize() : -1;
  _preLoadData = addressables::SizeFormatMath::ConvertToMostCompactFormat(bytes);
  _sizeCalculated = true;
}

addressables::CompactFormat AddressablesPreloader::GetPreLoadSize() const {
  return _sizeCalculated ? _preLoadData : addressables::CompactFormat{};
}

bool AddressablesPreloader::NetworkAllowsPreload() {
  switch (Device::internetReachability()) {
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return true;
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return assets::AssetsController::_isLTEDownloadAllowed;
    default:
      return false;
  }
}

void AddressablesPreloader::StartPreload() {
  if (_skip) {
    _skip = Application::isDebugBuild() || AppEnvironment::_dev();
    if (_skip) {
      PreloadDone();
      return;
    }
  }
  if (_preLoadData._byteSize <= 0) {
    PreloadDone();
    return;
  }
  if (!NetworkAllowsPreload()) return;  // a later call (focus regained, scan screen left) tries again
  if (_routine.IsRunning()) return;      // never two routines at once: the running one goes on
  _routine = StartCoroutine(PreloadRoutine());
}

// Only the preload itself stops: a size query still running goes on.
void AddressablesPreloader::PausePreload() { StopCoroutine(_routine); }

engine::Routine AddressablesPreloader::PreloadRoutine() {
  if (Application::isEditor()) {
    PreloadDone();
    co_return;
  }
  // A routine stopped mid-download leaves its download running; it ends before another starts.
  if (_download.keepWaiting()) co_await _download;
  for (const auto& key : _keys) {
    while (Application::backgroundLoadingPriority() == engine::ThreadPriority::High)
      co_await engine::WaitForSeconds(PAUSE_TIME);
    if (!NetworkAllowsPreload()) {
      PreloadDone();
      co_return;
    }
    // The result is not looked at: a key that fails is passed over.
    _download = engine::content::Addressables::DownloadDependenciesAsync(key, true);
    co_await _download;
  }
  PreloadDone();
}

void AddressablesPreloader::PreloadDone() {
  _done = true;
  if (!_onPreloadOver().Empty()) _onPreloadOver().Invoke();
  engine::Object::Destroy(gameObject());
}

void AddressablesPreloader::OnApplicationFocus(bool focused) {
  if (!focused || _done || !_sizeCalculated) return;
  StopCoroutine(_routine);
  StartPreload();
}

}  // namespace ca::zepho
