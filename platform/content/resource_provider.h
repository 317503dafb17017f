#pragma once
// Bundle providers: the plug-ins that turn a bundle's location into a loaded bundle.
//
// The catalogue names a provider per bundle ("provider"; empty: the built-in one). The
// content system calls Provide once per bundle load and Release once the last user of the
// bundle has let it go. A provider reports progress and download status through the
// ProvideHandle and ends the load with Complete, at once or frames later.
#include <functional>
#include <memory>
#include <string>

#include "platform/content/async_handle.h"
#include "platform/content/catalog.h"

namespace engine::content {

class AssetBundle;
class WebRequest;

// A loaded bundle as a provider hands it out.
class IAssetBundleResource {
 public:
  virtual ~IAssetBundleResource() = default;
  virtual std::shared_ptr<AssetBundle> GetAssetBundle() = 0;
};

class ProvideHandle {
 public:
  struct State {
    std::shared_ptr<const ResourceLocation> location;
    std::function<float()> progress;
    std::function<DownloadStatus()> downloadStatus;
    std::function<void(std::shared_ptr<IAssetBundleResource>, bool, const std::string&)> onComplete;
    bool completed = false;
  };

  ProvideHandle() = default;
  explicit ProvideHandle(std::shared_ptr<State> s) : _s(std::move(s)) {}

  const ResourceLocation& Location() const { return *_s->location; }
  const std::shared_ptr<const ResourceLocation>& LocationPtr() const { return _s->location; }
  // The location's id after the content system's id transform (URL placeholders filled).
  std::string TransformInternalId(const ResourceLocation& location) const;
  void SetProgressCallback(std::function<float()> callback) const { _s->progress = std::move(callback); }
  void SetDownloadProgressCallbacks(std::function<DownloadStatus()> callback) const {
    _s->downloadStatus = std::move(callback);
  }
  // Ends the load (once; later calls do nothing). `error` is empty when there is none.
  void Complete(std::shared_ptr<IAssetBundleResource> result, bool status, const std::string& error) const;
  bool IsValid() const { return _s && !_s->completed; }

 private:
  std::shared_ptr<State> _s;
};

class IResourceProvider {
 public:
  virtual ~IResourceProvider() = default;
  virtual std::string ProviderId() const = 0;
  virtual void Provide(ProvideHandle handle) = 0;
  // Throws std::invalid_argument (naming "location") when `location` is missing.
  virtual void Release(const ResourceLocation* location, std::shared_ptr<IAssetBundleResource> asset) = 0;
  virtual std::string GetDefaultType(const ResourceLocation& /*location*/) const { return "IAssetBundleResource"; }
};

// The rules every bundle provider shares.
struct BundleLoading {
  // True when a transformed id is fetched by web request rather than read from a file.
  static bool ShouldUseWebRequest(const std::string& path) { return path.find("://") != std::string::npos; }
  // The request for a bundle: with a version hash it goes through the bundle cache (a
  // version already cached is not CRC-checked again unless the options ask for it); the
  // options' time-out and redirect limit apply when above 0. Without options it is a
  // plain bundle request.
  static std::shared_ptr<WebRequest> CreateWebRequest(const std::string& url, const BundleRequestOptions* options);
};

// The built-in provider: reads a packaged bundle from its file, or fetches it once by
// web request (no queue, no retries).
class AssetBundleProvider : public IResourceProvider {
 public:
  static constexpr const char* kId = "engine.content.AssetBundleProvider";
  std::string ProviderId() const override { return kId; }
  void Provide(ProvideHandle handle) override;
  void Release(const ResourceLocation* location, std::shared_ptr<IAssetBundleResource> asset) override;
};

}  // namespace engine::content
