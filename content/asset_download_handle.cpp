/*
 * Runs a coroutine that fetches the keys one at a time and writes progress, error and status into
 * a state shared by the handle's copies. The public constructors funnel into the private one,
 * which starts that coroutine. AbortOperation does not end it directly: it aborts the requests and
 * leaves a mark in the state, which the coroutine checks between frames. Cache compression is a
 * static switch, off while a video key downloads and on again when a run ends.
 */
#include "content/asset_download_handle.h"

#include <algorithm>

#include "content/zepho_web_request_queue.h"
#include "platform/content/bundle_store.h"

namespace ca::zepho::assets {

using engine::content::Addressables;
using engine::content::AsyncOperationStatus;
using engine::content::ContentKey;
using engine::content::Task;

AssetDownloadHandle::AssetDownloadHandle(std::shared_ptr<AssetKeyList> keys, std::optional<AssetSizeHandle> size)
    : AssetHandleBase(nullptr), _s(std::make_shared<State>()), _size(std::move(size)) {
  // The base is built before _s exists, so it gets null first and is pointed at the same state
  // here. The key list must be in place before Run reads it.
  _base = _s;
  _s->keyDatas = keys ? std::move(keys) : std::make_shared<AssetKeyList>();
  _s->task = Run(_s);
}

AssetDownloadHandle::AssetDownloadHandle(const engine::content::AssetReference& key, bool video)
    : AssetDownloadHandle(AssetKeyList{AssetKeyData(key, video, true)}) {}
AssetDownloadHandle::AssetDownloadHandle(const engine::content::AssetLabelReference& key, bool video)
    : AssetDownloadHandle(AssetKeyList{AssetKeyData(key, video, true)}) {}
AssetDownloadHandle::AssetDownloadHandle(const std::vector<engine::content::AssetReference>& keys, bool video)
    : AssetDownloadHandle(AssetKeysFromAssetReferences(std::vector<ContentKey>(keys.begin(), keys.end()), video)) {}
AssetDownloadHandle::AssetDownloadHandle(const std::vector<engine::content::AssetLabelReference>& keys, bool video)
    : AssetDownloadHandle(AssetKeysFromAssetReferences(std::vector<ContentKey>(keys.begin(), keys.end()), video)) {}
AssetDownloadHandle::AssetDownloadHandle(AssetKeyList keys)
    : AssetDownloadHandle(std::make_shared<AssetKeyList>(std::move(keys)), std::nullopt) {}
AssetDownloadHandle::AssetDownloadHandle(const AssetSizeHandle& size) : AssetDownloadHandle(size.keyDatas(), size) {}

Task<> AssetDownloadHandle::Download() { return _s->task = Run(_s); }

void AssetDownloadHandle::AbortOperation() {
  addressables::ZephoWebRequestQueue::AbortRequest();
  _s->error = FailedOperationType::Aborted;
}

void AssetDownloadHandle::ChangeCacheCompression(bool enable) { engine::content::BundleStore::SetCompressionEnabled(enable); }

Task<> AssetDownloadHandle::Run(std::shared_ptr<State> s) {
  auto fail = [&s] {
    s->status = AsyncOperationStatus::Failed;
    // An abort or failure can come in the middle of a video key, while compression is still off.
    ChangeCacheCompression(true);
  };
  try {
    // Reordered on a copy, because the list may be shared with a size handle. The stable partition
    // keeps list order among the video keys and among the rest.
    AssetKeyList keys = *s->keyDatas;
    std::stable_partition(keys.begin(), keys.end(), [](const AssetKeyData& k) { return k._video; });
    // Four keys get 0.25 each, so the third one at half its download gives 0.5 + 0.25 * 0.5 =
    // 0.625. No keys skip the loop and succeed with progress 1.
    const float keyShare = keys.empty() ? 0.f : 1.f / static_cast<float>(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto& k = keys[i];
      if (k._video) ChangeCacheCompression(false);
      const float base = keyShare * static_cast<float>(i);
      auto op = Addressables::DownloadDependenciesAsync(k._key, false);
      while (!op.IsDone() && s->error != FailedOperationType::Aborted) {
        s->progress = base + keyShare * op.GetDownloadStatus().Percent();
        co_await engine::content::NextFrameTask{};
      }
      // Tested before the operation's own status, so a request that failed because of the abort is
      // still reported as Aborted.
      if (s->error == FailedOperationType::Aborted) {
        op.Release();
        fail();
        co_return;
      }
      if (op.Status() == AsyncOperationStatus::Failed) {
        s->error = FailureFromReachability();
        op.Release();
        fail();
        co_return;
      }
      op.Release();
      if (k._video) ChangeCacheCompression(true);
    }
    ChangeCacheCompression(true);
    s->progress = 1.f;
    s->status = AsyncOperationStatus::Succeeded;
  } catch (...) {
    // An exception that follows an abort must not replace Aborted.
    if (s->error != FailedOperationType::Aborted) s->error = FailedOperationType::OperationFailed;
    fail();
  }
}

}  // namespace ca::zepho::assets
