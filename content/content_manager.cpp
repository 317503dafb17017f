/*
 * Measures, downloads, records and deletes content by key. A download request registers its
 * operation, checks the keys and the free space, then fetches missing keys one after another.
 * _downloadingQueue holds the sizes of queued keys and _savedCaches the recorded entries; both are
 * stored as JSON in PlayerPrefs. A recorded size is read from the queue, so a key must be recorded
 * before it leaves the queue. StopAllDownloads can finish an operation while its coroutine is
 * suspended, which is why the download code checks IsFinished after waits.
 */
#include "content/content_manager.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/prefs.h"

namespace ca::zepho::addressables {

using engine::content::Addressables;
using engine::content::AsyncOperationStatus;
using engine::content::ContentKey;
using engine::content::Task;

// ---- KeySizeMap ----

const std::int64_t* KeySizeMap::Find(const std::string& key) const {
  // Returns a pointer into the entries, so read it before the next Set or Erase.
  for (auto& [k, v] : _entries)
    if (k == key) return &v;
  return nullptr;
}

void KeySizeMap::Set(const std::string& key, std::int64_t size) {
  for (auto& [k, v] : _entries)
    if (k == key) {
      // An existing key keeps its place in the order and only its size changes.
      v = size;
      return;
    }
  _entries.emplace_back(key, size);
}

void KeySizeMap::Erase(const std::string& key) {
  std::erase_if(_entries, [&](const auto& e) { return e.first == key; });
}

std::string KeySizeMap::ToJsonText() const {
  // The ordered JSON type keeps the insertion order, which the plain one would replace with sorted
  // keys.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (auto& [k, v] : _entries) j[k] = v;
  return j.dump();
}

KeySizeMap KeySizeMap::FromJsonText(const std::string& text) {
  KeySizeMap m;
  try {
    auto j = nlohmann::ordered_json::parse(text);
    // The default text "[]" is an array, so a start without a stored queue ends here with an empty
    // map.
    if (!j.is_object()) return m;
    for (auto& [k, v] : j.items()) m.Set(k, v.get<std::int64_t>());
  } catch (const std::exception&) {
    // One bad entry discards the whole map: {"a":5,"b":"x"} sets a, throws on b, and comes back
    // empty.
    m.clear();
  }
  return m;
}

// ---- start-up ----

void ContentManager::Start() {
  // The stored queue goes into its own map, apart from _downloadingQueue, which tracks the
  // downloads of this run.
  _oldDownloadingQueue = KeySizeMap::FromJsonText(engine::PlayerPrefs::GetString(CACHED_QUEUED_DOWNLOAD, "[]"));
  _savedCaches.clear();
  try {
    auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString(CACHED_BUNDLE_PREF_KEY, "[]"));
    // An unreadable list reads as an empty one, like an unreadable queue.
    if (j.is_array())
      for (auto& e : j) _savedCaches.push_back(BundleCache::FromJson(e));
  } catch (const std::exception&) {
    // Drops the entries read before the failure, so a partly readable list is not kept.
    _savedCaches.clear();
  }
  Initializing();
  // Not awaited, so Start does not wait for the key lookups.
  DeadCacheCleanUp();
}

Task<> ContentManager::DeadCacheCleanUp() {
  // DeleteBundleCache erases from _savedCaches, and other code can change it while a lookup is
  // pending, so the loop walks a copy.
  auto snapshot = _savedCaches;
  // The manager may be destroyed during a lookup; this reference then tests false and the
  // coroutine leaves before touching a member.
  engine::Ref<ContentManager> self(this);
  for (auto& entry : snapshot) {
    bool valid = co_await ValidKey(entry._key(), nullptr, nullptr);
    if (!self) co_return;
    if (!valid) DeleteBundleCache(entry, nullptr, nullptr);
  }
}

engine::Routine ContentManager::GetReferences(BundleCache, ErrorEvent) { co_await engine::NextFrame(); }

// ---- queries ----

Task<bool> ContentManager::ValidKey(ContentKey key, std::function<void()> recordInvalid, ErrorEvent onError) {
  if (key.IsNull()) {
    if (onError) onError(FailedOperation{FailedOperationType::InvalidKey, "The key is null!"});
    co_return false;
  }
  auto request = Addressables::LoadResourceLocationsAsync(key);
  co_await request;
  bool valid = false;
  // A failed lookup returns false without calling either callback. Only a lookup that completes
  // with no locations is reported as an invalid key.
  if (request.Status() != AsyncOperationStatus::Failed) {
    valid = !request.Result().empty();
    if (!valid) {
      if (recordInvalid) recordInvalid();
      if (onError) onError(FailedOperation{FailedOperationType::InvalidKey, "Invalid Key"});
    }
  }
  // Released after the result has been read, whether the lookup failed or not.
  request.Release();
  co_return valid;
}

Task<bool> ContentManager::IsValidAddressableKey(ContentKey key, ErrorEvent onError) {
  return ValidKey(std::move(key), nullptr, std::move(onError));
}

Task<std::int64_t> ContentManager::GetBundleDownloadSize(ContentKey key, ErrorEvent onError) {
  bool valid = co_await IsValidAddressableKey(key, [this](const FailedOperation& e) { DebugMessageError(e); });
  // -1 stands for an unknown size, while 0 means that nothing is left to fetch. An invalid key is
  // passed to DebugMessageError; onError hears only of a failed size query.
  if (!valid) co_return -1;
  auto query = Addressables::GetDownloadSizeAsync(key);
  co_await query;
  std::int64_t size = -1;
  if (query.Status() == AsyncOperationStatus::Failed) {
    if (onError) onError(FailedOperation{FailedOperationType::OperationFailed, "Couldn't get the bundle size."});
  } else {
    size = query.Result();
  }
  ReleaseHandle(query);
  co_return size;
}

Task<std::int64_t> ContentManager::GetBundlesDownloadSize(std::vector<ContentKey> keys, ErrorEvent onError) {
  ErrorEvent report = onError ? onError : ErrorEvent([this](const FailedOperation& e) { DebugMessageError(e); });
  std::vector<Task<std::int64_t>> queries;
  for (auto& k : keys) queries.push_back(GetBundleDownloadSize(k, report));
  auto sizes = co_await engine::content::WhenAll(std::move(queries));
  // Stays -1 until one size is known, so "nothing could be measured" differs from "nothing to
  // download": sizes -1, 0 and 500 give 500, -1 and 0 give 0, and -1 alone gives -1.
  std::int64_t total = -1;
  for (auto s : sizes) {
    if (s < 0) continue;
    if (total == -1) total = 0;
    total += s;
  }
  co_return total;
}

Task<std::pair<ContentKey, std::int64_t>> ContentManager::GetPreDownlaodValues(ContentKey key) {
  auto size = co_await GetBundleDownloadSize(key, nullptr);
  // The key travels with its size, so PreDownloadVerification can drop unmeasured keys without
  // losing the pairing.
  co_return std::make_pair(key, size);
}

Task<std::vector<ContentKey>> ContentManager::FilterValidKeysOnly(std::vector<ContentKey> keys) {
  std::vector<ContentKey> valid;
  // Checks one key at a time, which keeps the order and any duplicates of the input.
  for (auto& k : keys)
    if (co_await IsValidAddressableKey(k, nullptr)) valid.push_back(k);
  co_return valid;
}

bool ContentManager::IsOperationSucceeded(AsyncOperationStatus status) {
  return IsOperationSucceeded<LoadedObject>(status, nullptr);
}

// ---- space ----

std::int64_t ContentManager::ReturnMissingSpaceOnDevice(std::int64_t sizeInByte) const {
  auto freeMb = static_cast<std::int64_t>(engine::device::Device::FreeStorageMegabytes());
  // Positive means that many bytes are missing; zero or less means the content fits.
  return sizeInByte - SizeFormatMath::ConvertTwoTimeBiggerFormat(freeMb);
}

SpaceVerification ContentManager::ValidDeviceSpace(std::int64_t spaceRequired) {
  std::int64_t missing = ReturnMissingSpaceOnDevice(spaceRequired);
  if (missing <= 0) return SpaceVerification{true, false, std::nullopt};
  // The suggestion is returned even when clearing all of it would not free enough; the flag tells
  // the two cases apart.
  auto [suggestion, covered] = AutoClearSuggestion(missing);
  return SpaceVerification{false, covered, std::move(suggestion)};
}

std::pair<std::vector<BundleCache>, bool> ContentManager::AutoClearSuggestion(std::int64_t spaceNeededInBytes) {
  std::vector<BundleCache> suggestion;
  // Takes entries in recorded order, not by size, until the need is covered. With 100 bytes
  // missing and entries of 40, 70 and 30, it suggests the first two and ends at -10, so the need
  // is covered.
  for (auto& entry : _savedCaches) {
    suggestion.push_back(entry);
    spaceNeededInBytes -= entry._sizeInBytes;
    if (spaceNeededInBytes <= 0) break;
  }
  return {std::move(suggestion), !_savedCaches.empty() && spaceNeededInBytes <= 0};
}

ContentManager::OperationPtr<SpaceVerification> ContentManager::HasEnoughSpace(const CompactFormat& format) {
  auto operation = std::make_shared<ContentAsyncOperation<SpaceVerification>>(true);
  // The result must be set before Finished, which copies the status from it. The operation is
  // already finished when the caller gets it, so the caller reads the result instead of waiting
  // for a completion event.
  operation->GetResultHandle().SetAsSuccess(SuccessOperationType::OperationSucceeded, ValidDeviceSpace(format._byteSize),
                                            "");
  operation->Finished();
  return operation;
}

Task<bool> ContentManager::HasEnoughSpaceForDownload(std::vector<ContentKey> keys) {
  auto total = co_await GetBundlesDownloadSize(std::move(keys), nullptr);
  // With no measurable key there is no size to compare, and the answer is yes.
  if (total == -1) co_return true;
  co_return ValidDeviceSpace(total)._hasEnoughSpace;
}

// ---- downloads ----

ContentManager::OperationPtr<LoadedObject> ContentManager::DownloadBundle(ContentKey key, bool saveInPrefs) {
  return DownloadBundles({std::move(key)}, saveInPrefs);
}

ContentManager::OperationPtr<LoadedObject> ContentManager::DownloadBundles(std::vector<ContentKey> keys,
                                                                          bool saveInPrefs) {
  auto operation = std::make_shared<ContentAsyncOperation<>>(true);
  // The coroutine shares this operation with the caller, who can follow progress and outcome on
  // it.
  StartCoroutine(DownloadBundlesAsync(std::move(keys), saveInPrefs, operation, true));
  return operation;
}

void ContentManager::StopAllDownloads() {
  // Finished runs listeners, which may start or end downloads and so change the list; the loop
  // therefore walks a copy.
  auto handles = _downloadHandles;
  for (auto& op : handles) {
    // The coroutines themselves are not stopped. They find their operation finished and skip the
    // keys they have not started.
    op->GetResultHandle().SetAsFailed(FailedOperationType::Aborted, nullptr, "Aborted");
    op->Finished();
  }
  _downloadHandles.clear();
  _downloadingQueue.clear();
}

engine::Routine ContentManager::DownloadBundlesAsync(std::vector<ContentKey> keys, bool saveInPrefs,
                                                     OperationPtr<LoadedObject> operation, bool useThreadPriority) {
  // Registered before the first wait, so StopAllDownloads also reaches an operation that is still
  // being verified.
  _downloadHandles.push_back(operation);
  auto verification = PreDownloadVerification(std::move(keys), operation);
  co_await verification;
  if (verification.IsFaulted()) {
    operation->GetResultHandle().SetAsFailed(FailedOperationType::OperationFailed, nullptr, "Pre-Download Failed");
    operation->Finished();
  } else if (!operation->IsFinished()) {
    co_await DownloadRemoteBundles(verification.Result(), saveInPrefs, operation, useThreadPriority);
    // A stop has finished it already; its listeners hear of it once.
    if (!operation->IsFinished()) operation->Finished();
  }
  // Removes this very operation by pointer; after a stop has emptied the list there is nothing to
  // find.
  std::erase(_downloadHandles, operation);
}

Task<ContentManager::KeySizes> ContentManager::PreDownloadVerification(std::vector<ContentKey> keys,
                                                                      OperationPtr<LoadedObject> operation) {
  // A key listed twice is one key: measured and fetched once.
  std::vector<ContentKey> unique;
  for (auto& k : keys)
    if (std::find(unique.begin(), unique.end(), k) == unique.end()) unique.push_back(k);
  std::vector<Task<std::pair<ContentKey, std::int64_t>>> queries;
  for (auto& k : unique) queries.push_back(GetPreDownlaodValues(k));
  auto values = co_await engine::content::WhenAll(std::move(queries));
  KeySizes sizes;
  std::int64_t total = 0;
  for (auto& [key, size] : values) {
    // Keys without a known size are left out, so one bad key does not fail the others.
    if (size < 0) continue;
    sizes.emplace_back(key, size);
    total += size;
  }
  // If no key could be measured, the total is 0, which fits any device, so such a request falls
  // through to the InvalidKey branch.
  if (!ValidDeviceSpace(total)._hasEnoughSpace) {
    operation->GetResultHandle().SetAsFailed(FailedOperationType::NotEnoughSpace, nullptr, "");
    operation->Finished();
  } else if (sizes.empty()) {
    operation->GetResultHandle().SetAsFailed(FailedOperationType::InvalidKey, nullptr, "Pre-Download Failed");
    operation->Finished();
  }
  co_return sizes;
}

void ContentManager::SaveQueuedDownload() {
  // Sets the text without calling PlayerPrefs::Save, which the download routine does before its
  // first fetch and after its last.
  engine::PlayerPrefs::SetString(CACHED_QUEUED_DOWNLOAD, _downloadingQueue.ToJsonText());
}

engine::Routine ContentManager::DownloadRemoteBundles(KeySizes sizes, bool saveInPrefs,
                                                      OperationPtr<LoadedObject> operation, bool useThreadPriority) {
  using engine::Application;
  using engine::ThreadPriority;
  // Raised for the length of this routine and set to BelowNormal at its end, which the failure
  // path reaches as well.
  if (useThreadPriority) Application::SetBackgroundLoadingPriority(ThreadPriority::High);
  std::vector<ContentKey> toDownload;
  std::vector<BundleCache> processed;
  for (auto& [key, size] : sizes) {
    BundleCache entry(key, size);
    const std::string text = key.ToString();
    // Splits the keys: a missing one that is not queued yet is queued and fetched, and a complete
    // one leaves the queue and may be recorded. One that is already queued is not fetched a second
    // time here.
    if (size != 0 && !_downloadingQueue.Contains(text)) {
      // A recorded key that is incomplete again is deleted, then fetched anew.
      auto found = std::find(_savedCaches.begin(), _savedCaches.end(), entry);
      // The entry is copied into the argument, because DeleteCache erases it from the list that
      // the iterator points into.
      if (found != _savedCaches.end()) DeleteCache({*found}, nullptr, nullptr);
      toDownload.push_back(key);
      _downloadingQueue.Set(text, size);
    } else if (size == 0) {
      _downloadingQueue.Erase(text);
      // The key has just left the queue, so AddBundleCache finds no size there and records 0.
      if (saveInPrefs && !ContainsBundleCache(entry)) AddBundleCache(key);
    }
    processed.push_back(entry);
  }

  if (toDownload.empty()) {
    operation->GetResultHandle().SetAsSuccess(SuccessOperationType::OperationSucceeded, nullptr, "Nothing to download");
  } else {
    SaveQueuedDownload();
    engine::PlayerPrefs::Save();
    KeepScreenAwake(true);
    // Each key gets an equal share of the progress whatever its size. With four keys the share is
    // 0.25, so the third key at half way reports 0.5 + 0.125 = 0.625.
    const float keyShare = 1.f / static_cast<float>(toDownload.size());
    for (std::size_t i = 0; i < toDownload.size(); ++i) {
      const float base = keyShare * static_cast<float>(i);
      if (operation->IsFinished()) continue;
      const auto& key = toDownload[i];
      // The false turns off automatic release, so the handle can still be read once it is done;
      // each path below releases it.
      auto download = Addressables::DownloadDependenciesAsync(key, false);
      while (download.IsValid() && !download.IsDone()) {
        operation->SetProgress(base + keyShare * download.GetDownloadStatus().Percent());
        co_await engine::NextFrame();
      }
      if (download.Status() == AsyncOperationStatus::Failed) {
        // A stop has recorded its own outcome already.
        if (!operation->IsFinished()) IsOperationSucceeded(AsyncOperationStatus::Failed, operation);
        ReleaseHandle(download);
        break;
      }
      // Has to come before the Erase below. With 500 queued for the key, the record gets 500;
      // after the Erase it would get 0.
      if (!operation->IsFinished() && saveInPrefs) AddBundleCache(key);
      operation->SetProgress(base + keyShare);
      _downloadingQueue.Erase(key.ToString());
      // Written after each key, so the stored queue shrinks along with the work.
      SaveQueuedDownload();
      ReleaseHandle(download);
    }
    engine::PlayerPrefs::Save();
    // A stop or a failed fetch has already recorded its outcome, which must not be overwritten.
    // This only records success; DownloadBundlesAsync then calls Finished, which publishes it.
    if (operation->GetResultHandle().status() != OperationStatus::Failed) {
      operation->SetProgress(1.f);
      operation->GetResultHandle().SetAsSuccess(SuccessOperationType::Downloaded, nullptr, "");
    }
    // Downloads share one queue, so the screen stays awake while keys of another one are still in
    // it.
    if (_downloadingQueue.empty()) KeepScreenAwake(false);
  }

  for (auto& entry : processed)
    StartCoroutine(GetReferences(entry, [this](const FailedOperation& e) { DebugMessageError(e); }));
  if (useThreadPriority) Application::SetBackgroundLoadingPriority(ThreadPriority::BelowNormal);
}

// ---- the cache list ----

bool ContentManager::ContainsBundleCache(const BundleCache& cache) const {
  return std::find(_savedCaches.begin(), _savedCaches.end(), cache) != _savedCaches.end();
}

// The size plays no part in equality, so -1 merely fills the field of this search entry.
bool ContentManager::ContainsKeyCache(const ContentKey& key) const { return ContainsBundleCache(BundleCache(key, -1)); }

void ContentManager::AddBundleCache(ContentKey key) { AddBundleCaches({std::move(key)}); }

void ContentManager::AddBundleCaches(std::vector<ContentKey> keys) {
  for (auto& key : keys) {
    const std::int64_t* queued = _downloadingQueue.Find(key.ToString());
    BundleCache entry(key, queued ? *queued : 0);
    // A key that is already listed keeps its first entry and size, but the custom hook below runs
    // for it all the same.
    if (!ContainsBundleCache(entry)) _savedCaches.push_back(entry);
    CustomAddBundleCache(key);
  }
  // Saved once after the loop rather than for each key.
  SaveBundleCaches();
}

void ContentManager::RemovedBundleCache(const BundleCache& bundle) {
  // Matches by key text, so an entry built only from a key finds the recorded one whatever its
  // size.
  auto it = std::find(_savedCaches.begin(), _savedCaches.end(), bundle);
  if (it != _savedCaches.end()) _savedCaches.erase(it);
  SaveBundleCaches();
}

void ContentManager::SaveBundleCaches() {
  nlohmann::json list = nlohmann::json::array();
  for (auto& e : _savedCaches) list.push_back(e.ToJson());
  engine::PlayerPrefs::SetString(CACHED_BUNDLE_PREF_KEY, list.dump());
  engine::PlayerPrefs::Save();
}

void ContentManager::DeleteCache(std::vector<BundleCache> caches, OperationPtr<LoadedObject> operation,
                                 ErrorEvent onError) {
  for (auto& entry : caches) {
    const auto& key = entry._key();
    if (key.IsNull() || key.ToString().empty()) {
      if (onError) onError(FailedOperation{FailedOperationType::OperationFailed, "Key is null or Empty"});
      // An entry without a usable key is reported and skipped, and the rest are still deleted.
      continue;
    }
    Addressables::ClearDependencyCacheAsync(key);
    RemovedBundleCache(entry);
  }
  if (operation) {
    // Set before Finished, which takes its status from the result.
    operation->GetResultHandle().SetAsSuccess(SuccessOperationType::Deleted, nullptr, "");
    operation->Finished();
  }
}

void ContentManager::DeleteBundleCache(const BundleCache& cache, OperationPtr<LoadedObject> operation,
                                       ErrorEvent onError) {
  DeleteCache({cache}, std::move(operation), std::move(onError));
}

void ContentManager::DeleteBundleCaches(std::vector<BundleCache> caches, OperationPtr<LoadedObject> operation,
                                        ErrorEvent onError) {
  DeleteCache(std::move(caches), std::move(operation), std::move(onError));
}

void ContentManager::DeleteBundleCacheByKey(ContentKey key, OperationPtr<LoadedObject> operation, ErrorEvent onError) {
  DeleteCache({BundleCache(std::move(key), -1)}, std::move(operation), std::move(onError));
}

// The list is passed by value, so DeleteCache loops over a copy while RemovedBundleCache shrinks
// the real one.
void ContentManager::ClearBundleCaches() { DeleteCache(_savedCaches, nullptr, nullptr); }

void ContentManager::DebugMessageError(const FailedOperation&) {}

}  // namespace ca::zepho::addressables
