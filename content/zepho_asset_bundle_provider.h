#pragma once
// The app's bundle provider. A load reads a bundle from a packaged file when there is one
// and otherwise fetches it by web request (through ZephoWebRequestQueue) into the bundle
// cache, with the catalogue's CRC, time-out, redirect limit and retries, and one forced
// retry after clearing a cached version that failed to load.
//
// An aborted request is final: it is not retried, and a request aborted while it still
// waits in the queue ends the load as failed ("Request aborted") rather than leaving it
// waiting for ever.
#include <cstdint>
#include <memory>
#include <string>

#include "content/zepho_web_request_queue.h"
#include "platform/content/resource_provider.h"
#include "platform/content/web_request.h"

namespace ca::zepho::addressables {

class ZephoAssetBundleResource : public engine::content::IAssetBundleResource,
                                 public std::enable_shared_from_this<ZephoAssetBundleResource> {
 public:
  void Start(engine::content::ProvideHandle provideHandle);
  float PercentComplete() const;
  engine::content::DownloadStatus GetDownloadStatus() const;
  std::shared_ptr<engine::content::AssetBundle> GetAssetBundle() override;
  void Unload();
  int retries() const { return m_Retries; }

 private:
  void BeginOperation();
  std::shared_ptr<engine::content::WebRequest> CreateWebRequest(const std::string& url) const;
  void LocalRequestOperationCompleted(engine::AsyncOperation* operation);
  void WebRequestOperationCompleted(engine::AsyncOperation* operation);
  void AttachWebRequest(std::shared_ptr<engine::content::WebRequestAsyncOperation> operation);
  void Finish(bool succeeded, const std::string& error);

  engine::content::ProvideHandle m_ProvideHandle;
  std::shared_ptr<const engine::content::BundleRequestOptions> m_Options;
  std::shared_ptr<engine::content::AssetBundle> m_AssetBundle;
  std::shared_ptr<engine::content::DownloadHandlerAssetBundle> m_downloadHandler;
  std::shared_ptr<engine::AsyncOperation> m_RequestOperation;
  std::shared_ptr<ZephoWebRequestQueueOperation> m_WebRequestQueueOperation;
  std::int32_t m_Retries = 0;
  std::int64_t m_BytesToDownload = 0;
  // Keeps the load alive while it runs; its listeners hold it only weakly.
  std::shared_ptr<ZephoAssetBundleResource> m_Running;
};

class ZephoAssetBundleProvider : public engine::content::IResourceProvider {
 public:
  static constexpr const char* kId = "ca.zepho.addressables.ZephoAssetBundleProvider";
  // Registers the provider with the content system (once per run, before loads).
  static void Install();

  std::string ProviderId() const override { return kId; }
  void Provide(engine::content::ProvideHandle provideHandle) override;
  std::string GetDefaultType(const engine::content::ResourceLocation& location) const override;
  // Throws ArgumentNullException("location") without a location; ignores a missing asset.
  void Release(const engine::content::ResourceLocation* location,
               std::shared_ptr<engine::content::IAssetBundleResource> asset) override;
};

}  // namespace ca::zepho::addressables
