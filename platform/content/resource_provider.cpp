/*
 * Turns a bundle's location into a loaded bundle, from a packaged file or else by web request.
 * Provide makes one resource object per load, which measures the download, registers its progress
 * callbacks and picks the source. The operation's completion then stores the bundle and ends the
 * load through the handle. Release later unloads what that object holds.
 */
#include "platform/content/resource_provider.h"

#include <stdexcept>

#include "platform/content/addressables.h"
#include "platform/content/asset_bundle.h"
#include "platform/content/bundle_store.h"
#include "platform/content/web_request.h"

namespace engine::content {

std::shared_ptr<WebRequest> BundleLoading::CreateWebRequest(const std::string& url, const BundleRequestOptions* options) {
  if (!options) return WebRequest::GetAssetBundle(url, 0);
  std::shared_ptr<WebRequest> request;
  if (options->hash.empty()) {
    request = std::make_shared<WebRequest>(
        url, std::make_shared<DownloadHandlerAssetBundle>(options->bundleName, options->crc));
  } else {
    CachedAssetBundle entry{options->bundleName, options->hash};
    // With a CRC of 1234 and the flag off, a cached version is requested with 0 (unchecked), while
    // an uncached one keeps 1234 and is checked as it is stored.
    bool skipCrc = !options->useCrcForCachedBundle && BundleStore::IsVersionCached(entry.name, entry.hash);
    request = WebRequest::GetAssetBundle(url, std::move(entry), skipCrc ? 0 : options->crc);
  }
  if (options->timeout > 0) request->SetTimeout(options->timeout);
  if (options->redirectLimit > 0) request->SetRedirectLimit(options->redirectLimit);
  // The cache handler compares this size with free storage before writing, and progress uses it as
  // the total until the server reports a length.
  if (options->bundleSize > 0) request->SetExpectedSize(static_cast<std::uint64_t>(options->bundleSize));
  return request;
}

namespace {

// One load by the built-in provider.
class BuiltInBundleResource : public IAssetBundleResource, public std::enable_shared_from_this<BuiltInBundleResource> {
 public:
  void Start(ProvideHandle handle) {
    _handle = handle;
    const auto& loc = handle.Location();
    _options = loc.data.get();
    // Measured before the load: afterwards the bundle is cached and would count as 0.
    _bytesToDownload = _options ? _options->ComputeSize(loc) : 0;
    // The handle's state stores these callbacks and _handle shares that state, so a strong pointer
    // here would make a cycle that keeps the resource alive.
    std::weak_ptr<BuiltInBundleResource> weak = weak_from_this();
    handle.SetProgressCallback([weak] {
      auto self = weak.lock();
      return self && self->_op ? self->_op->progress() : 0.f;
    });
    handle.SetDownloadProgressCallbacks([weak] {
      auto self = weak.lock();
      DownloadStatus d;
      if (!self || !self->_options) return d;
      d.totalBytes = self->_bytesToDownload;
      if (self->_request) d.downloadedBytes = static_cast<long long>(self->_request->downloadedBytes());
      d.isDone = self->_op && self->_op->isDone();
      return d;
    });
    std::string path = handle.TransformInternalId(loc);
    auto self = shared_from_this();
    if (auto file = Addressables::ResolvePackagedPath(path)) {
      auto op = AssetBundleCreateRequest::LoadFromFileAsync(*file, _options ? _options->crc : 0);
      _op = op;
      // Provide keeps no reference to the resource, so the captured self is what carries it to
      // completion.
      op->completed().Add([self](AsyncOperation* done) {
        auto* load = static_cast<AssetBundleCreateRequest*>(done);
        self->_bundle = load->assetBundle();
        self->_handle.Complete(self->_bundle ? self : nullptr, self->_bundle != nullptr, load->error());
        if (!self->_bundle) self->_op.reset();
      });
      return;
    }
    // An id such as "bundles/ui" that matches no packaged file has no "://" either, so the load
    // fails at once.
    if (!BundleLoading::ShouldUseWebRequest(path)) {
      handle.Complete(nullptr, false, "No bundle at '" + path + "'");
      return;
    }
    _request = BundleLoading::CreateWebRequest(path, _options);
    auto op = _request->SendWebRequest();
    // The request refers to its operation only weakly, so this member keeps it alive until
    // completion can be delivered.
    _op = op;
    op->completed().Add([self, path](AsyncOperation*) {
      // Unload clears _request, so the local copy keeps the request usable for Dispose below.
      auto req = self->_request;
      auto handler = std::dynamic_pointer_cast<DownloadHandlerAssetBundle>(req->downloadHandler());
      if (req->result() == WebRequestResult::Success && handler && handler->assetBundle()) {
        self->_bundle = handler->assetBundle();
        self->_handle.Complete(self, true, "");
      } else {
        self->_handle.Complete(nullptr, false, "Unable to load the bundle from " + path + ": " + req->error());
        self->_op.reset();
      }
      // Disposing can drop the handler's bundle, so it comes after _bundle has taken its own
      // reference.
      req->Dispose();
    });
  }

  std::shared_ptr<AssetBundle> GetAssetBundle() override { return _bundle; }

  void Unload() {
    if (_bundle) _bundle->Unload(true);
    _bundle.reset();
    _op.reset();
    _request.reset();
  }

 private:
  ProvideHandle _handle;
  // Points into the location, which the state shared by _handle keeps alive.
  const BundleRequestOptions* _options = nullptr;
  long long _bytesToDownload = 0;
  std::shared_ptr<AsyncOperation> _op;
  std::shared_ptr<WebRequest> _request;
  std::shared_ptr<AssetBundle> _bundle;
};

}  // namespace

void AssetBundleProvider::Provide(ProvideHandle handle) {
  std::make_shared<BuiltInBundleResource>()->Start(std::move(handle));
}

void AssetBundleProvider::Release(const ResourceLocation* location, std::shared_ptr<IAssetBundleResource> asset) {
  if (!location) throw std::invalid_argument("location");
  // A null asset or another provider's resource fails the cast and is left alone.
  if (auto r = std::dynamic_pointer_cast<BuiltInBundleResource>(asset)) r->Unload();
}

}  // namespace engine::content
