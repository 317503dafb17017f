#include "backend/cms/manifest_downloader.h"

#include "backend/cms/cms_files.h"
#include "backend/cms/manifest_parser.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"

namespace Zorlek::CMS {

engine::Event<Error, std::exception_ptr>& ManifestDownloader::OnReceiveError() {
  static engine::Event<Error, std::exception_ptr> event;
  static const bool hooked = (engine::Engine::onReset().Add([] { event.Clear(); }), true);
  (void)hooked;
  return event;
}

void ManifestDownloader::DownloadManifest(const ReleaseInfo& releaseInfo,
                                          OnManifestDownloadCompleteEventHandler callback) {
  if (Ota* ota = Ota::Instance()) ota->DownloadPayload(releaseInfo, &ManifestDownloader::OnDownloadComplete, std::move(callback));
}

void ManifestDownloader::OnDownloadComplete(const std::vector<std::uint8_t>* payload, const std::string* error,
                                            const ReleaseInfo&, const OnManifestDownloadCompleteEventHandler& callback) {
  if (!payload || payload->empty() || error) {
    DidReceiveError(Error::MANIFEST_DOWNLOAD_ERROR, nullptr);
    return;
  }
  WriteByteArrayToFile(*payload, callback);
}

void ManifestDownloader::WriteByteArrayToFile(const std::vector<std::uint8_t>& payloadBytes,
                                              const OnManifestDownloadCompleteEventHandler& callback) {
  auto path = CmsFolder() / FILENAME;
  try {
    engine::files::WriteAllBytesAtomic(path, payloadBytes);
  } catch (const std::exception&) {
    DidReceiveError(Error::MANIFEST_WRITE_ERROR, std::current_exception());
  }
  if (!callback) return;
  std::optional<ManifestResponseObject> manifest;
  try {
    manifest = ManifestParser::ParseManifest(path.string());
  } catch (const std::exception&) {
    manifest.reset();
  }
  callback(manifest ? &*manifest : nullptr);
}

void ManifestDownloader::DidReceiveError(Error error, std::exception_ptr failure) {
  if (Ota* ota = Ota::Instance()) ota->Execute([error, failure] { OnReceiveError().Invoke(error, failure); });
}

bool ManifestDownloader::DoesManifestExists() {
  std::error_code ec;
  return std::filesystem::exists(CmsFolder() / FILENAME, ec);
}

}  // namespace Zorlek::CMS
