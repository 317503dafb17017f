#pragma once
// Fetches the primary channel's payload and stores it as "manifest.json" in the CMS folder.
// Errors are raised through the release client's queue, so they reach subscribers in its
// next drain on the main thread.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "backend/cms/cms_channel.h"
#include "backend/update/error.h"
#include "backend/update/ota.h"
#include "platform/engine/event.h"

namespace Zorlek::CMS {

class ManifestDownloader {
 public:
  using OnManifestDownloadCompleteEventHandler = CMS::OnManifestDownloadCompleteEventHandler;
  static inline const std::string FILENAME = "manifest.json";

  static engine::Event<Error, std::exception_ptr>& OnReceiveError();

  static void DownloadManifest(const ReleaseInfo& releaseInfo, OnManifestDownloadCompleteEventHandler callback);
  static void OnDownloadComplete(const std::vector<std::uint8_t>* payload, const std::string* error,
                                 const ReleaseInfo& releaseInfo, const OnManifestDownloadCompleteEventHandler& callback);
  // Replaces "manifest.json" atomically. Whether or not that worked, the callback gets the
  // parse of the file as it then stands (none when there is no readable manifest).
  static void WriteByteArrayToFile(const std::vector<std::uint8_t>& payloadBytes,
                                   const OnManifestDownloadCompleteEventHandler& callback);
  static void DidReceiveError(Error error, std::exception_ptr failure);
  static bool DoesManifestExists();
};

}  // namespace Zorlek::CMS
