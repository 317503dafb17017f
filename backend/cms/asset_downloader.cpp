#include "backend/cms/asset_downloader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>

#include "backend/cms/cms_cache_manager.h"
#include "backend/cms/cms_files.h"
#include "backend/cms/network_reachability.h"
#include "backend/cms/release_record.h"
#include "backend/update/web_request.h"
#include "platform/engine/engine.h"

namespace Zorlek::CMS {

namespace fs = std::filesystem;

namespace {
std::optional<int> ParseSize(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

std::shared_ptr<AssetDownloader> AssetDownloader::Create() {
  return std::shared_ptr<AssetDownloader>(new AssetDownloader());
}

AssetDownloader::~AssetDownloader() { StopListening(); }

engine::Event<Error, std::exception_ptr>& AssetDownloader::OnReceiveError() {
  static engine::Event<Error, std::exception_ptr> event;
  static const bool hooked = (engine::Engine::onReset().Add([] { event.Clear(); }), true);
  (void)hooked;
  return event;
}

void AssetDownloader::Raise(Error error, std::exception_ptr failure) { OnReceiveError().Invoke(error, failure); }

void AssetDownloader::Fail(Error error, std::exception_ptr failure) {
  _ended = true;
  _manifestChannels.clear();
  StopListening();
  Raise(error, failure);
}

void AssetDownloader::Cancel() {
  _ended = true;
  _manifestChannels.clear();
  StopListening();
  _request.reset();
}

void AssetDownloader::DownloadFile(const CMSChannel& channel, Method method, bool lastVersion) {
  if (method == Method::CALCULATE_SIZE_MULTIPLE || method == Method::DOWNLOAD_MULTIPLE) {
    // A list method counts its channels down to the downloads; one channel is a list of one.
    DownloadFile(std::vector<CMSChannel>{channel}, method, lastVersion);
    return;
  }
  _downloadMethod = method;
  _manifestChannels = {channel};
  GetNextReleaseFromChannelInQueue(lastVersion);
}

void AssetDownloader::DownloadFile(std::vector<CMSChannel> channels, Method method, bool lastVersion) {
  _downloadMethod = method;
  _manifestChannels = std::move(channels);
  _channelCount = static_cast<int>(_manifestChannels.size());
  if (_manifestChannels.empty()) {
    if (method == Method::DOWNLOAD_MULTIPLE) DownloadAssetsParallelAsync();
    else if (method == Method::CALCULATE_SIZE_MULTIPLE) SizeCalculatedHandler.Invoke(_totalSize);
    return;
  }
  GetNextReleaseFromChannelInQueue(lastVersion);
}

void AssetDownloader::GetNextReleaseFromChannelInQueue(bool lastVersion) {
  if (_ended || _manifestChannels.empty()) return;
  CMSChannel channel = _manifestChannels.front();
  _manifestChannels.erase(_manifestChannels.begin());
  // A request needs both; a manifest entry without them cannot be asked for.
  if (!channel.name || !channel.head_version) {
    Fail(Error::INVALID_SERVER_RESPONSE, MakeFailure("a CMS channel without a name or a head version"));
    return;
  }
  Ota* ota = Ota::Instance();
  if (!ota) return;
  _requestedLabel = *channel.name;
  Listen();
  if (!lastVersion || *channel.head_version != "0")
    ota->GetReleaseInfo(*channel.name, *channel.head_version);
  else
    ota->GetNextReleaseInfo(*channel.name, *channel.head_version);
}

void AssetDownloader::Listen() {
  if (_listenerId != 0) return;
  Ota* ota = Ota::Instance();
  if (!ota) return;
  std::weak_ptr<AssetDownloader> weak = weak_from_this();
  _ota = ota;
  _listenerId = ota->OnReceiveReleaseInfo.Add([weak](const ReleaseInfo& releaseInfo) {
    if (auto self = weak.lock()) self->OnReceiveReleaseInfo(releaseInfo);
  });
}

void AssetDownloader::StopListening() {
  if (_listenerId == 0) return;
  if (Ota* ota = _ota.get()) ota->OnReceiveReleaseInfo.Remove(_listenerId);
  _listenerId = 0;
  _ota.reset();
}

void AssetDownloader::OnReceiveReleaseInfo(const ReleaseInfo& releaseInfo) {
  // Every listener hears every release; one for another channel belongs to another request.
  if (_ended || releaseInfo.channel_label() != _requestedLabel) return;
  StopListening();

  const std::string& label = releaseInfo.channel_label();
  std::string shortName = ShortName(label);
  std::string fileName = _downloadMethod == Method::DOWNLOAD_SINGLE ? label : shortName;
  if (!IsPlainFileName(shortName) || !IsPlainFileName(fileName)) {
    Fail(Error::INVALID_SERVER_RESPONSE,
         MakeFailure("the channel label \"" + label + "\" does not make a plain file name"));
    return;
  }
  _filenameList.push_back(shortName);
  _releases.push_back({label, releaseInfo.version()});

  bool isDifferentVersion = true;
  try {
    fs::path recordPath = ReleasesFolder() / shortName;
    fs::create_directories(ReleasesFolder());
    if (!fs::exists(recordPath)) ReleaseInfoResponseObject().Write(recordPath);
    auto record = ReleaseInfoResponseObject::Read(recordPath);
    isDifferentVersion = !record || record->IsDifferentVersion(label, releaseInfo.version());
  } catch (const std::exception&) {
    Fail(Error::INVALID_SERVER_RESPONSE, std::current_exception());
    return;
  }

  std::weak_ptr<AssetDownloader> weak = weak_from_this();
  switch (_downloadMethod) {
    case Method::CALCULATE_SIZE_SINGLE:
      GetDownloadSize(releaseInfo.payload_url(), [weak](std::optional<int> size) {
        auto self = weak.lock();
        if (self && !self->_ended && size) self->SizeCalculatedHandler.Invoke(*size);
      });
      break;
    case Method::DOWNLOAD_SINGLE:
      if (isDifferentVersion)
        DownloadAssetsSingleAsync(releaseInfo.payload_url(), label);
      else
        OnAssetsDownloadCompleteHandler.Invoke();
      break;
    case Method::CALCULATE_SIZE_MULTIPLE:
    case Method::DOWNLOAD_MULTIPLE:
      AsyncGetDownloadSize(releaseInfo, isDifferentVersion);
      break;
  }
}

void AssetDownloader::AsyncGetDownloadSize(const ReleaseInfo& releaseInfo, bool isDifferentVersion) {
  _allowedDownloadList.push_back(isDifferentVersion);
  _urlList.push_back(releaseInfo.payload_url());
  std::weak_ptr<AssetDownloader> weak = weak_from_this();
  GetDownloadSize(releaseInfo.payload_url(), [weak](std::optional<int> size) {
    if (auto self = weak.lock(); self && !self->_ended) self->OnListSize(size);
  });
}

void AssetDownloader::OnListSize(std::optional<int> size) {
  if (!size) {
    Fail(Error::INVALID_SERVER_RESPONSE, nullptr);
    return;
  }
  _sizes.push_back(static_cast<std::uint64_t>(*size));
  // The total is an int like the budget; it saturates instead of wrapping past the budget.
  long long total = static_cast<long long>(_totalSize) + *size;
  _totalSize = static_cast<int>(std::min<long long>(total, INT_MAX));
  if (_totalSize < CMSCacheManager::GetCMSCacheSize()) {
    GetNextReleaseFromChannelInQueue(true);
    if (_ended) return;
    _channelCount -= 1;
  } else {
    _manifestChannels.clear();
    _channelCount = 0;
  }
  if (_channelCount == 0) {
    if (_downloadMethod == Method::DOWNLOAD_MULTIPLE)
      DownloadAssetsParallelAsync();
    else if (_downloadMethod == Method::CALCULATE_SIZE_MULTIPLE)
      SizeCalculatedHandler.Invoke(_totalSize);
  }
}

void AssetDownloader::GetDownloadSize(const std::string& url, std::function<void(std::optional<int>)> done) {
  if (!NetworkReachability::IsReachable()) {
    Raise(Error::NETWORK_UNREACHABLE, nullptr);
    done(std::nullopt);
    return;
  }
  std::weak_ptr<AssetDownloader> weak = weak_from_this();
  _request = WebRequest::GetHeaders(url);
  _request->OnComplete([weak, done = std::move(done)](WebRequest& request) {
    auto self = weak.lock();
    if (!self || self->_ended) return;
    if (!request.succeeded()) {
      Raise(Error::INVALID_SERVER_RESPONSE, MakeFailure(request.error()));
      done(std::nullopt);
      return;
    }
    auto header = request.GetResponseHeader("Content-Length");
    auto size = header ? ParseSize(*header) : std::nullopt;
    if (!size) {
      Raise(Error::INVALID_SERVER_RESPONSE,
            MakeFailure(header ? "unusable Content-Length \"" + *header + "\"" : std::string("no Content-Length")));
      done(std::nullopt);
      return;
    }
    done(size);
  });
}

void AssetDownloader::DownloadAssetAsync(const std::string& url, const std::string& filename,
                                         std::optional<std::uint64_t> maxBytes, std::function<void(bool)> done) {
  std::error_code ec;
  if (!fs::is_directory(CmsFolder(), ec)) {
    done(false);
    return;
  }
  fs::path target;
  try {
    target = PlainFilePath(CmsFolder(), filename);
  } catch (const std::exception&) {
    Raise(Error::INVALID_SERVER_RESPONSE, std::current_exception());
    done(false);
    return;
  }
  std::weak_ptr<AssetDownloader> weak = weak_from_this();
  _request = WebRequest::Download(url, target, maxBytes);
  _request->OnComplete([weak, done = std::move(done)](WebRequest& request) {
    auto self = weak.lock();
    if (!self || self->_ended) return;
    if (!request.succeeded()) Raise(Error::INVALID_SERVER_RESPONSE, MakeFailure(request.error()));
    done(request.succeeded());
  });
}

bool AssetDownloader::CommitRecord(size_t index) {
  try {
    const PendingRecord& r = _releases.at(index);
    ReleaseInfoResponseObject(r.label, r.version).Write(ReleasesFolder() / _filenameList.at(index));
    return true;
  } catch (const std::exception&) {
    Raise(Error::INVALID_SERVER_RESPONSE, std::current_exception());
    return false;
  }
}

void AssetDownloader::DownloadAssetsSingleAsync(const std::string& url, const std::string& filename) {
  std::weak_ptr<AssetDownloader> weak = weak_from_this();
  size_t index = _releases.size() - 1;
  DownloadAssetAsync(url, filename, std::nullopt, [weak, index](bool ok) {
    auto self = weak.lock();
    if (!self || self->_ended || !ok || !self->CommitRecord(index)) return;
    self->OnAssetsDownloadCompleteHandler.Invoke();
  });
}

void AssetDownloader::DownloadAssetsParallelAsync() {
  _allDownloadsSucceeded = true;
  DownloadFrom(0);
}

void AssetDownloader::DownloadFrom(size_t index) {
  while (index < _allowedDownloadList.size() && !_allowedDownloadList[index]) ++index;
  if (index >= _allowedDownloadList.size()) {
    if (_allDownloadsSucceeded) OnAssetsDownloadCompleteHandler.Invoke();
    return;
  }
  _allowedDownloadList[index] = false;
  std::optional<std::uint64_t> maxBytes = index < _sizes.size() ? _sizes[index] : std::nullopt;
  std::weak_ptr<AssetDownloader> weak = weak_from_this();
  DownloadAssetAsync(_urlList[index], _filenameList[index], maxBytes, [weak, index](bool ok) {
    auto self = weak.lock();
    if (!self || self->_ended) return;
    if (!ok || !self->CommitRecord(index)) self->_allDownloadsSucceeded = false;
    self->DownloadFrom(index + 1);
  });
}

}  // namespace Zorlek::CMS
