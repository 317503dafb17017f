#pragma once
// Turns CMS channels into files in the CMS folder.
//
// For each channel in turn the downloader asks the release client for the channel's
// release and compares it with the channel's release record. By its method it then
// reports a size, downloads one file, or adds the channel's size to a running total held
// against the CMS cache budget before the changed files are downloaded one after another.
//
// A file is downloaded to a temporary file and moved into place only when the download
// succeeded; the channel's record names the new release only after that. A failed
// download therefore leaves the previous file and record as they were, and the next fetch
// tries the channel again. A reply whose label is not a plain file name is an error.
//
// A downloader serves one run; it is owned through a shared pointer, and dropping it (or
// Cancel) abandons the run: no request, download or event of it follows.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/cms/cms_channel.h"
#include "backend/update/error.h"
#include "backend/update/ota.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace Zorlek {
class WebRequest;
}

namespace Zorlek::CMS {

class AssetDownloader : public std::enable_shared_from_this<AssetDownloader> {
 public:
  enum class Method {
    CALCULATE_SIZE_SINGLE = 0,
    CALCULATE_SIZE_MULTIPLE = 1,
    DOWNLOAD_SINGLE = 2,
    DOWNLOAD_MULTIPLE = 3,
  };
  using OnSizeCalulatedEventHandler = std::function<void(int totalSize)>;
  using OnAssetsDownloadCompleteEventHandler = std::function<void()>;

  static std::shared_ptr<AssetDownloader> Create();
  ~AssetDownloader();
  AssetDownloader(const AssetDownloader&) = delete;
  AssetDownloader& operator=(const AssetDownloader&) = delete;

  // Errors of every downloader.
  static engine::Event<Error, std::exception_ptr>& OnReceiveError();
  engine::Event<int> SizeCalculatedHandler;
  engine::Event<> OnAssetsDownloadCompleteHandler;

  int totalSize() const { return _totalSize; }
  void SetTotalSize(int value) { _totalSize = value; }

  // One channel (the two single methods; with a list method, a list of one).
  void DownloadFile(const CMSChannel& channel, Method method, bool lastVersion);
  // A list of channels, asked for in order (the two list methods). An empty list ends the
  // run at once, as after its last channel.
  void DownloadFile(std::vector<CMSChannel> channels, Method method, bool lastVersion);
  // Abandons the run.
  void Cancel();

  // The payload size of a URL from its "Content-Length"; none (with an error raised) when
  // there is no network, the request fails or the header is missing or not a 32-bit number.
  void GetDownloadSize(const std::string& url, std::function<void(std::optional<int>)> done);
  // One file into the CMS folder, at most `maxBytes` long; false (with an error raised)
  // when it failed, false without an error when the CMS folder does not exist.
  void DownloadAssetAsync(const std::string& url, const std::string& filename, std::optional<std::uint64_t> maxBytes,
                          std::function<void(bool)> done);

  Method method() const { return _downloadMethod; }
  bool listening() const { return _listenerId != 0; }
  int channelCount() const { return _channelCount; }
  const std::vector<std::string>& urlList() const { return _urlList; }
  const std::vector<std::string>& filenameList() const { return _filenameList; }
  const std::vector<bool>& allowedDownloadList() const { return _allowedDownloadList; }

 private:
  AssetDownloader() = default;

  struct PendingRecord {
    std::string label;
    std::string version;
  };

  void GetNextReleaseFromChannelInQueue(bool lastVersion);
  void OnReceiveReleaseInfo(const ReleaseInfo& releaseInfo);
  void AsyncGetDownloadSize(const ReleaseInfo& releaseInfo, bool isDifferentVersion);
  void OnListSize(std::optional<int> size);
  void DownloadAssetsSingleAsync(const std::string& url, const std::string& filename);
  void DownloadAssetsParallelAsync();
  void DownloadFrom(size_t index);
  // Writes the record of the index-th release once its file is in place.
  bool CommitRecord(size_t index);
  void Listen();
  void StopListening();
  // Raises an error and ends the run.
  void Fail(Error error, std::exception_ptr failure);
  static void Raise(Error error, std::exception_ptr failure);

  int _totalSize = 0;
  std::vector<CMSChannel> _manifestChannels;
  std::vector<std::string> _urlList;
  std::vector<std::string> _filenameList;
  std::vector<bool> _allowedDownloadList;
  Method _downloadMethod = Method::DOWNLOAD_MULTIPLE;
  int _channelCount = 0;

  std::vector<PendingRecord> _releases;  // per received release, parallel to _filenameList
  std::vector<std::optional<std::uint64_t>> _sizes;  // per sized channel, parallel to _urlList
  bool _allDownloadsSucceeded = true;
  bool _ended = false;
  std::string _requestedLabel;
  engine::Ref<Ota> _ota;
  engine::ListenerId _listenerId = 0;
  std::shared_ptr<WebRequest> _request;
};

}  // namespace Zorlek::CMS
