#pragma once
// The content manager: downloads of key lists with one combined progress, its own record
// of what was downloaded ("CachedBundles") and of what is being downloaded
// ("QueuedDownload"), size queries, a free-space check that can suggest recorded
// bundles to clear, deletions, a stop of every download, and typed asset loads that wait
// for a pending download of the same key.
//
// It answers long requests with content operations (content_async_operation.h); failures
// are values on them. At start it reads its records and drops recorded keys that the
// catalogue no longer knows. Main thread only, apart from the operations' workers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/bundle_cache.h"
#include "content/content_async_operation.h"
#include "content/size_format.h"
#include "framework/kit/singleton.h"
#include "platform/content/addressables.h"
#include "platform/content/task.h"
#include "platform/device/device.h"
#include "platform/engine/routine.h"

namespace ca::zepho::addressables {

// Routines here wait on tasks and content handles (anything with keepWaiting()).
using engine::operator co_await;

using ErrorEvent = std::function<void(const FailedOperation&)>;

// Key texts to byte sizes, in the order they were added.
class KeySizeMap {
 public:
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  const std::int64_t* Find(const std::string& key) const;
  void Set(const std::string& key, std::int64_t size);
  void Erase(const std::string& key);
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  void clear() { _entries.clear(); }
  const std::vector<std::pair<std::string, std::int64_t>>& entries() const { return _entries; }
  std::string ToJsonText() const;
  // A JSON object of key texts to sizes; anything else reads as an empty map.
  static KeySizeMap FromJsonText(const std::string& text);

 private:
  std::vector<std::pair<std::string, std::int64_t>> _entries;
};

class ContentManager : public ca::zepho::Singleton<ContentManager> {
 public:
  static constexpr const char* CACHED_QUEUED_DOWNLOAD = "QueuedDownload";
  static constexpr const char* CACHED_BUNDLE_PREF_KEY = "CachedBundles";

  using KeySizes = std::vector<std::pair<engine::content::ContentKey, std::int64_t>>;
  template <typename T>
  using OperationPtr = std::shared_ptr<ContentAsyncOperation<T>>;

  void Start() override;

  // ---- hooks for derived managers ----
  virtual void Initializing() {}
  virtual engine::Routine GetReferences(BundleCache bundle, ErrorEvent onError);
  virtual void CustomAddBundleCache(const engine::content::ContentKey& /*key*/) {}
  virtual std::pair<std::vector<BundleCache>, bool> AutoClearSuggestion(std::int64_t spaceNeededInBytes);
  virtual void RemovedBundleCache(const BundleCache& bundle);
  virtual void SaveBundleCaches();

  // ---- queries ----
  bool IsDownloading() const { return !_downloadingQueue.empty(); }
  engine::content::Task<std::int64_t> GetBundleDownloadSize(engine::content::ContentKey key, ErrorEvent onError);
  engine::content::Task<std::int64_t> GetBundlesDownloadSize(std::vector<engine::content::ContentKey> keys,
                                                             ErrorEvent onError);
  engine::content::Task<std::pair<engine::content::ContentKey, std::int64_t>> GetPreDownlaodValues(
      engine::content::ContentKey key);
  engine::content::Task<bool> IsValidAddressableKey(engine::content::ContentKey key, ErrorEvent onError);
  engine::content::Task<std::vector<engine::content::ContentKey>> FilterValidKeysOnly(
      std::vector<engine::content::ContentKey> keys);
  static bool IsOperationSucceeded(engine::content::AsyncOperationStatus status);
  template <typename T>
  static void ReleaseHandle(const engine::content::AsyncOperationHandle<T>& operation) {
    if (operation.IsValid()) operation.Release();
  }
  template <typename T>
  engine::Routine SendOperationProgress(engine::content::AsyncOperationHandle<T> operation,
                                        std::function<void(float)> onProgress) {
    while (onProgress && operation.IsValid() && !operation.IsDone()) {
      onProgress(operation.PercentComplete());
      co_await engine::NextFrame();
    }
  }

  // ---- space ----
  // Positive: the bytes missing on the device for `sizeInByte`.
  std::int64_t ReturnMissingSpaceOnDevice(std::int64_t sizeInByte) const;
  SpaceVerification ValidDeviceSpace(std::int64_t spaceRequired);
  OperationPtr<SpaceVerification> HasEnoughSpace(const CompactFormat& format);
  engine::content::Task<bool> HasEnoughSpaceForDownload(std::vector<engine::content::ContentKey> keys);

  // ---- downloads ----
  OperationPtr<LoadedObject> DownloadBundle(engine::content::ContentKey key, bool saveInPrefs);
  OperationPtr<LoadedObject> DownloadBundles(std::vector<engine::content::ContentKey> keys, bool saveInPrefs);
  void StopAllDownloads();

  // ---- the cache list ----
  bool ContainsBundleCache(const BundleCache& cache) const;
  bool ContainsKeyCache(const engine::content::ContentKey& key) const;
  void AddBundleCache(engine::content::ContentKey key);
  void AddBundleCaches(std::vector<engine::content::ContentKey> keys);
  void DeleteCache(std::vector<BundleCache> caches, OperationPtr<LoadedObject> operation, ErrorEvent onError);
  void DeleteBundleCache(const BundleCache& cache, OperationPtr<LoadedObject> operation, ErrorEvent onError);
  void DeleteBundleCaches(std::vector<BundleCache> caches, OperationPtr<LoadedObject> operation, ErrorEvent onError);
  void DeleteBundleCacheByKey(engine::content::ContentKey key, OperationPtr<LoadedObject> operation, ErrorEvent onError);
  void ClearBundleCaches();
  // The manager's own error callback: it ignores what it is told.
  void DebugMessageError(const FailedOperation& error);

  // ---- typed loads ----
  template <typename T>
  OperationPtr<std::shared_ptr<T>> LoadAsset(engine::content::ContentKey key, bool saveInPref);
  template <typename T>
  engine::Routine LoadAssetAsync(engine::content::ContentKey key, OperationPtr<std::shared_ptr<T>> contentHandle,
                                 bool saveInPref);
  template <typename T>
  engine::content::Task<bool> IsValidAddressableKey(engine::content::ContentKey key, OperationPtr<T> contentHandle,
                                                    ErrorEvent onError);
  template <typename T>
  static bool IsOperationSucceeded(engine::content::AsyncOperationStatus status, const OperationPtr<T>& handle);
  template <typename T>
  static void Release(const std::shared_ptr<T>& objectToRelease) {
    engine::content::Addressables::Release(objectToRelease);
  }
  template <typename T>
  static void Releases(const std::vector<std::shared_ptr<T>>& objectsToRelease) {
    for (auto& o : objectsToRelease) Release(o);
  }

  // ---- state, for the debug window and tests ----
  const std::vector<BundleCache>& savedCaches() const { return _savedCaches; }
  const KeySizeMap& downloadingQueue() const { return _downloadingQueue; }
  const KeySizeMap& oldDownloadingQueue() const { return _oldDownloadingQueue; }
  const std::vector<OperationPtr<LoadedObject>>& downloadHandles() const { return _downloadHandles; }
  // The screen is kept on while downloads run (the device's sleep time-out is off).
  static bool screenKeptAwake() { return _screenKeptAwake; }

 protected:
  engine::Routine DownloadBundlesAsync(std::vector<engine::content::ContentKey> keys, bool saveInPrefs,
                                       OperationPtr<LoadedObject> operation, bool useThreadPriority);
  engine::content::Task<KeySizes> PreDownloadVerification(std::vector<engine::content::ContentKey> keys,
                                                          OperationPtr<LoadedObject> operation);
  engine::Routine DownloadRemoteBundles(KeySizes sizes, bool saveInPrefs, OperationPtr<LoadedObject> operation,
                                        bool useThreadPriority);
  engine::content::Task<> DeadCacheCleanUp();
  void SaveQueuedDownload();
  static void KeepScreenAwake(bool awake) { _screenKeptAwake = awake; }
  static engine::content::Task<bool> ValidKey(engine::content::ContentKey key,
                                              std::function<void()> recordInvalid, ErrorEvent onError);

 private:
  std::vector<BundleCache> _savedCaches;
  KeySizeMap _downloadingQueue;
  KeySizeMap _oldDownloadingQueue;
  std::vector<OperationPtr<LoadedObject>> _downloadHandles;
  static inline bool _screenKeptAwake = false;
};

// ---- typed loads ----

template <typename T>
ContentManager::OperationPtr<std::shared_ptr<T>> ContentManager::LoadAsset(engine::content::ContentKey key,
                                                                          bool saveInPref) {
  auto operation = std::make_shared<ContentAsyncOperation<std::shared_ptr<T>>>(true);
  StartCoroutine(LoadAssetAsync<T>(std::move(key), operation, saveInPref));
  return operation;
}

template <typename T>
engine::content::Task<bool> ContentManager::IsValidAddressableKey(engine::content::ContentKey key,
                                                                  OperationPtr<T> contentHandle, ErrorEvent onError) {
  std::function<void()> record;
  if (contentHandle)
    record = [contentHandle] { contentHandle->GetResultHandle().SetAsFailed(FailedOperationType::InvalidKey, T{}, "Invalid Key"); };
  return ValidKey(std::move(key), std::move(record), std::move(onError));
}

template <typename T>
bool ContentManager::IsOperationSucceeded(engine::content::AsyncOperationStatus status, const OperationPtr<T>& handle) {
  if (status != engine::content::AsyncOperationStatus::Failed) return true;
  if (handle) {
    auto type = engine::device::Device::internetReachability() == engine::device::NetworkReachability::NotReachable
                    ? FailedOperationType::NoInternet
                    : FailedOperationType::OperationFailed;
    handle->GetResultHandle().SetAsFailed(type, T{}, "Failed Operation");
  }
  return false;
}

template <typename T>
engine::Routine ContentManager::LoadAssetAsync(engine::content::ContentKey key,
                                               OperationPtr<std::shared_ptr<T>> contentHandle, bool saveInPref) {
  auto check = IsValidAddressableKey<std::shared_ptr<T>>(key, contentHandle, nullptr);
  co_await check;
  if (check.IsFaulted()) {
    // The lookup itself broke down: report it as a failed operation, not as a bad key.
    IsOperationSucceeded(engine::content::AsyncOperationStatus::Failed, contentHandle);
    contentHandle->Finished();
    co_return;
  }
  if (!check.Result()) {
    contentHandle->Finished();
    co_return;
  }
  // A bundle that is still downloading is not loaded half-way.
  while (_downloadingQueue.Contains(key.ToString())) co_await engine::NextFrame();
  auto load = engine::content::Addressables::LoadAssetAsync<T>(key);
  contentHandle->SetAddressablesHandle(load);
  StartCoroutine(SendOperationProgress(load, [contentHandle](float p) { contentHandle->SetProgress(p); }));
  co_await load;
  if (IsOperationSucceeded(load.Status(), contentHandle)) {
    contentHandle->GetResultHandle().SetAsSuccess(SuccessOperationType::Loaded, load.Result(), "");
    if (saveInPref && !ContainsKeyCache(key)) AddBundleCache(key);
  }
  contentHandle->Finished();
}

}  // namespace ca::zepho::addressables
