/*
 * Asks for the missing bytes of each distinct counted key in parallel, sums the answers and
 * converts the sum to its compact unit. The constructors funnel into the one taking a shared list,
 * which starts Query; Query starts one QueryKey per key and waits for them all. They meet in the
 * shared state: on failure QueryKey returns -1 and sets the error, and one such failure makes the
 * whole query end Failed even if other sizes were found.
 */
#include "content/asset_size_handle.h"

#include <algorithm>
#include <tuple>

#include "content/size_format.h"

namespace ca::zepho::assets {

using engine::content::AsyncOperationStatus;
using engine::content::ContentKey;
using engine::content::Task;

namespace {
template <typename Ref>
std::vector<ContentKey> Keys(const std::vector<Ref>& refs) {
  return std::vector<ContentKey>(refs.begin(), refs.end());
}
}  // namespace

AssetSizeHandle::AssetSizeHandle(std::shared_ptr<AssetKeyList> keys)
    : AssetHandleBase(nullptr), _s(std::make_shared<State>()) {
  // Both pointers must refer to one state, or the base's status() would not see what Query writes.
  _base = _s;
  _s->keyDatas = keys ? std::move(keys) : std::make_shared<AssetKeyList>();
  Begin();
}

AssetSizeHandle::AssetSizeHandle(const engine::content::AssetReference& key, bool video)
    : AssetSizeHandle(AssetKeyData(key, video, true)) {}
AssetSizeHandle::AssetSizeHandle(const engine::content::AssetLabelReference& key, bool video)
    : AssetSizeHandle(AssetKeyData(key, video, true)) {}
AssetSizeHandle::AssetSizeHandle(const std::vector<engine::content::AssetReference>& keys, bool video)
    : AssetSizeHandle(AssetKeysFromAssetReferences(Keys(keys), video)) {}
AssetSizeHandle::AssetSizeHandle(const std::vector<engine::content::AssetLabelReference>& keys, bool video)
    : AssetSizeHandle(AssetKeysFromAssetReferences(Keys(keys), video)) {}
AssetSizeHandle::AssetSizeHandle(AssetKeyData key)
    : AssetSizeHandle(std::make_shared<AssetKeyList>(AssetKeyList{std::move(key)})) {}
AssetSizeHandle::AssetSizeHandle(AssetKeyList keys) : AssetSizeHandle(std::make_shared<AssetKeyList>(std::move(keys))) {}

engine::Event<std::string, std::int64_t>& AssetSizeHandle::OnKeySizeFound() {
  static engine::Event<std::string, std::int64_t> e;
  return e;
}

void AssetSizeHandle::Begin() { _s->task = Query(_s); }

Task<> AssetSizeHandle::GetDownloadSize() { return _s->task = Query(_s); }

Task<std::int64_t> AssetSizeHandle::GetBundleDownloadSize(ContentKey key) { return QueryKey(_s, std::move(key)); }

std::pair<std::int64_t, AssetSizeHandle::Format> AssetSizeHandle::ConvertToMostCompactFormat(std::int64_t size) {
  auto f = addressables::SizeFormatMath::ConvertToMostCompactFormat(size);
  // The cast needs both enums to number their units alike.
  return {f._size, static_cast<Format>(f._format)};
}

Task<> AssetSizeHandle::Query(std::shared_ptr<State> s) {
  try {
    std::vector<ContentKey> taken;
    std::vector<Task<std::int64_t>> queries;
    for (const auto& k : *s->keyDatas) {
      if (!k._useSize) continue;
      // A key listed twice would otherwise have its bytes counted twice.
      if (std::find(taken.begin(), taken.end(), k._key) != taken.end()) continue;
      taken.push_back(k._key);
      queries.push_back(QueryKey(s, k._key));
    }
    auto results = co_await engine::content::WhenAll(std::move(queries));
    for (auto r : results) {
      if (r < 0) continue;
      // Here -1 means that nothing is known yet, so it is cleared before the first addition: 100
      // and 50 give 150, not 149. A result of 0 also counts as a known size.
      if (s->byteSize == -1) s->byteSize = 0;
      s->byteSize += r;
    }
    // The sum may be partial: 100, -1 and 50 leave byteSize at 150, but the error set by QueryKey
    // leads to Failed and size is not written. With no counted key byteSize is still -1, which
    // fails too.
    if (s->byteSize != -1 && s->error == FailedOperationType::None) {
      std::tie(s->size, s->format) = ConvertToMostCompactFormat(s->byteSize);
      s->status = AsyncOperationStatus::Succeeded;
    } else {
      s->status = AsyncOperationStatus::Failed;
    }
  } catch (...) {
    // Whatever went wrong, a waiter must not wait for ever.
    s->error = FailedOperationType::OperationFailed;
    s->status = AsyncOperationStatus::Failed;
  }
}

Task<std::int64_t> AssetSizeHandle::QueryKey(std::shared_ptr<State> s, ContentKey key) {
  std::int64_t result = -1;
  auto query = engine::content::Addressables::GetDownloadSizeAsync(key);
  co_await query;
  // A failure is recorded in the shared state as well as returned, because the sum skips negative
  // results and would not show it.
  if (query.Status() == AsyncOperationStatus::Failed) {
    s->error = FailureFromReachability();
  } else {
    result = query.Result();
    auto& found = OnKeySizeFound();
    if (!found.Empty()) found.Invoke(key.ToString(), result);
  }
  // The result has been copied out by now; the query must not be read after its release.
  query.Release();
  co_return result;
}

}  // namespace ca::zepho::assets
