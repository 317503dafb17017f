/*
 * Loads asset bundles for the content system, either from a packaged file or through the web
 * request queue. Provide() creates one resource per call, and BeginOperation() picks the route.
 * The completion callbacks then end in Finish(), which reports to the provide handle, or go back
 * to BeginOperation() for a retry. A downloaded bundle stays in its download handler until
 * GetAssetBundle() takes it out, and Release() unloads what is left.
 */
#include "content/zepho_asset_bundle_provider.h"

#include "content/argument_exception.h"
#include "platform/content/addressables.h"
#include "platform/content/asset_bundle.h"
#include "platform/content/bundle_store.h"

namespace ca::zepho::addressables {

using namespace engine::content;

void ZephoAssetBundleResource::Start(ProvideHandle provideHandle) {
  m_Retries = 0;
  m_AssetBundle.reset();
  m_downloadHandler.reset();
  m_RequestOperation.reset();
  m_ProvideHandle = provideHandle;
  m_Options = provideHandle.Location().data;
  if (m_Options) m_BytesToDownload = m_Options->ComputeSize(provideHandle.Location());
  // The resource holds itself until Finish(). Provide() keeps no pointer to it and the callbacks
  // hold weak ones, so without this it would die at once and the handle would never be completed.
  m_Running = shared_from_this();
  std::weak_ptr<ZephoAssetBundleResource> weak = weak_from_this();
  provideHandle.SetProgressCallback([weak] {
    auto self = weak.lock();
    return self ? self->PercentComplete() : 0.f;
  });
  provideHandle.SetDownloadProgressCallbacks([weak] {
    auto self = weak.lock();
    return self ? self->GetDownloadStatus() : DownloadStatus{};
  });
  BeginOperation();
}

float ZephoAssetBundleResource::PercentComplete() const { return m_RequestOperation ? m_RequestOperation->progress() : 0.f; }

// The byte count comes from the web request when there is one. A packaged file has no partial
// count: it shows 0 until its load is done, then the whole size. isDone follows the operation's
// progress, not the bytes.
DownloadStatus ZephoAssetBundleResource::GetDownloadStatus() const {
  DownloadStatus status;
  if (!m_Options) return status;
  status.totalBytes = m_BytesToDownload;
  status.isDone = m_RequestOperation && m_RequestOperation->progress() >= 1.f;
  if (status.totalBytes <= 0) {
    status.downloadedBytes = 0;
  } else if (m_WebRequestQueueOperation) {
    status.downloadedBytes = static_cast<long long>(m_WebRequestQueueOperation->m_WebRequest->downloadedBytes());
  } else if (m_RequestOperation && m_RequestOperation->isDone()) {
    status.downloadedBytes = status.totalBytes;
  }
  return status;
}

std::shared_ptr<AssetBundle> ZephoAssetBundleResource::GetAssetBundle() {
  // The first call moves the bundle out of the handler and disposes the handler; later calls
  // return the stored bundle.
  if (!m_AssetBundle && m_downloadHandler) {
    m_AssetBundle = m_downloadHandler->assetBundle();
    m_downloadHandler->Dispose();
    m_downloadHandler.reset();
  }
  return m_AssetBundle;
}

void ZephoAssetBundleResource::Unload() {
  if (m_AssetBundle) {
    m_AssetBundle->Unload(true);
    m_AssetBundle.reset();
  }
  // Still set when a download succeeded but GetAssetBundle() was never called.
  if (m_downloadHandler) {
    m_downloadHandler->Dispose();
    m_downloadHandler.reset();
  }
  m_RequestOperation.reset();
}

void ZephoAssetBundleResource::Finish(bool succeeded, const std::string& error) {
  // Moving the self-reference into a local ends it, yet keeps the object alive until Complete()
  // has returned. After a success the receiver's pointer keeps the resource; a failure hands over
  // null.
  auto keep = std::move(m_Running);
  m_ProvideHandle.Complete(succeeded ? shared_from_this() : nullptr, succeeded, error);
}

std::shared_ptr<WebRequest> ZephoAssetBundleResource::CreateWebRequest(const std::string& url) const {
  return BundleLoading::CreateWebRequest(url, m_Options.get());
}

void ZephoAssetBundleResource::AttachWebRequest(std::shared_ptr<WebRequestAsyncOperation> operation) {
  m_RequestOperation = operation;
  std::weak_ptr<ZephoAssetBundleResource> weak = weak_from_this();
  operation->completed().Add([weak](engine::AsyncOperation* done) {
    if (auto self = weak.lock()) self->WebRequestOperationCompleted(done);
  });
}

// Runs once for the first attempt and again for each retry, so the path is resolved anew every
// time.
void ZephoAssetBundleResource::BeginOperation() {
  // A former attempt's request must not go on supplying the byte count.
  m_WebRequestQueueOperation.reset();
  const std::string path = m_ProvideHandle.TransformInternalId(m_ProvideHandle.Location());
  std::weak_ptr<ZephoAssetBundleResource> weak = weak_from_this();
  // Only files of the packaged content folder count as local bundles.
  if (auto file = Addressables::ResolvePackagedPath(path)) {
    auto load = AssetBundleCreateRequest::LoadFromFileAsync(*file, m_Options ? m_Options->crc : 0);
    m_RequestOperation = load;
    load->completed().Add([weak](engine::AsyncOperation* done) {
      if (auto self = weak.lock()) self->LocalRequestOperationCompleted(done);
    });
    return;
  }
  if (BundleLoading::ShouldUseWebRequest(path)) {
    auto request = CreateWebRequest(path);
    // The request is disposed right after a success, while the bundle is still inside the handler.
    // The handler therefore has to outlive the request, and this class disposes it itself.
    request->SetDisposeDownloadHandlerOnDispose(false);
    m_WebRequestQueueOperation = ZephoWebRequestQueue::QueueRequest(request);
    // The queue may have started the request already; its operation is then in Result. Otherwise
    // the callback below delivers it once the request's turn comes.
    if (m_WebRequestQueueOperation->IsDone()) {
      AttachWebRequest(m_WebRequestQueueOperation->Result);
    } else {
      m_WebRequestQueueOperation->OnComplete.Add([weak, path](std::shared_ptr<WebRequestAsyncOperation> started) {
        auto self = weak.lock();
        if (!self) return;
        if (started) {
          self->AttachWebRequest(std::move(started));
          return;
        }
        // Aborted while it waited: it never ran, so it ends here as an aborted request.
        self->Finish(false, "RemoteAssetBundleProvider unable to load from url " + path + ", result='Request aborted'.");
      });
    }
    return;
  }
  m_RequestOperation.reset();
  Finish(false, "Invalid path in AssetBundleProvider: '" + path + "'.");
}

void ZephoAssetBundleResource::LocalRequestOperationCompleted(engine::AsyncOperation* operation) {
  m_AssetBundle = static_cast<AssetBundleCreateRequest*>(operation)->assetBundle();
  // A packaged file is not retried: a null bundle is the failure, reported with an empty error
  // text.
  Finish(m_AssetBundle != nullptr, "");
}

void ZephoAssetBundleResource::WebRequestOperationCompleted(engine::AsyncOperation* operation) {
  auto request = static_cast<WebRequestAsyncOperation*>(operation)->webRequest();
  m_downloadHandler = std::dynamic_pointer_cast<DownloadHandlerAssetBundle>(request->downloadHandler());
  if (request->error().empty()) {
    // m_downloadHandler stays set here, so the receiver can fetch the bundle during Complete() or
    // later.
    Finish(true, "");
    request->Dispose();
    return;
  }
  if (m_downloadHandler) m_downloadHandler->Dispose();
  m_downloadHandler.reset();
  // A user's abort is final: no retry, and the cached copy is not suspect.
  if (!request->wasAborted()) {
    bool hasHash = m_Options && !m_Options->hash.empty();
    if (hasHash && BundleStore::IsVersionCached(m_Options->bundleName, m_Options->hash)) {
      BundleStore::ClearCachedVersion(m_Options->bundleName, m_Options->hash);
      // With retryCount 0, a failure with a cached copy still gets one fresh attempt after the
      // copy is cleared. m_Retries is then 1, so a second failure passes both retry tests and ends
      // in Finish().
      if (m_Options->retryCount == 0 && m_Retries == 0) {
        request->Dispose();
        m_Retries++;
        BeginOperation();
        return;
      }
    }
    // retryCount counts the attempts after the first: with 2, m_Retries goes from 0 to 1 to 2, and
    // the third failure is final.
    if (m_Options && m_Retries < m_Options->retryCount) {
      request->Dispose();
      m_Retries++;
      BeginOperation();
      return;
    }
  }
  // Error and url are copied out before the request is disposed, as the message below needs both.
  std::string error = request->error();
  std::string url = request->url();
  request->Dispose();
  m_RequestOperation.reset();
  Finish(false, "RemoteAssetBundleProvider unable to load from url " + url + ", result='" + error + "'.");
}

void ZephoAssetBundleProvider::Install() { Addressables::RegisterProvider(std::make_shared<ZephoAssetBundleProvider>()); }

void ZephoAssetBundleProvider::Provide(ProvideHandle provideHandle) {
  std::make_shared<ZephoAssetBundleResource>()->Start(std::move(provideHandle));
}

std::string ZephoAssetBundleProvider::GetDefaultType(const ResourceLocation&) const { return "IAssetBundleResource"; }

void ZephoAssetBundleProvider::Release(const ResourceLocation* location, std::shared_ptr<IAssetBundleResource> asset) {
  // A null location throws even when there is no asset. A null asset, which is what a failed load
  // hands over, leaves nothing to unload, and a resource of another class is ignored.
  if (!location) throw ArgumentNullException("location");
  if (!asset) return;
  if (auto resource = std::dynamic_pointer_cast<ZephoAssetBundleResource>(asset)) resource->Unload();
}

}  // namespace ca::zepho::addressables
