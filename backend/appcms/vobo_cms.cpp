/*
 * Fetches the CMS files step by step: the environment file, the release info of the primary
 * channel that file leads to, the manifest, then the channels the manifest lists. A fetch makes at
 * most two attempts, one on each host; errors reported by the clients meet in OnReceiveError,
 * which changes host or gives up. _attempt makes late callbacks of an abandoned attempt fall away,
 * _ended marks the fetch as over, and _cmsDownloadMethod tells which download a completion belongs
 * to. Complete and Fail are the two ends and call the caller back.
 */
#include "backend/appcms/vobo_cms.h"

#include <cctype>
#include <charconv>
#include <system_error>

#include "backend/appcms/native_system_locale.h"
#include "backend/cms/cms_cache_manager.h"
#include "backend/cms/cms_files.h"
#include "backend/cms/manifest_downloader.h"
#include "backend/cms/manifest_parser.h"
#include "backend/cms/network_reachability.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"

namespace ca::zepho {

std::string VoboCMS::Hosts::world = KUVO_BACKEND_WORLD_HOST;
std::string VoboCMS::Hosts::china = KUVO_BACKEND_CHINA_HOST;

namespace fs = std::filesystem;
using Zorlek::Error;
using Zorlek::CMS::AssetDownloader;
using Zorlek::CMS::CMSCacheManager;
using Zorlek::CMS::ManifestDownloader;
using Zorlek::CMS::ManifestParser;
using Zorlek::CMS::ManifestResponseObject;
using Zorlek::CMS::ReleaseInfoResponseObject;

namespace {

bool NetworkReachable() {
  return engine::device::Device::internetReachability() != engine::device::NetworkReachability::NotReachable;
}

// The manifest's budget: a decimal whole number that fits the budget's 32 bits, with
// optional blanks around it and an optional sign.
std::optional<int> ParseCacheSize(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string_view s(*text);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  // from_chars accepts a minus sign but not a plus, so the plus is taken off by hand. " +2048 "
  // gives 2048.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up: "12MB" stops at the M and gives nothing, and "3000000000" does
  // not fit in an int and gives nothing either.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// AllFilesReceived demands each of these six before a download counts as complete, so a name added
// here must also be a channel the backend delivers.
const std::vector<std::string>& VoboCMS::RequiredFiles() {
  static const std::vector<std::string> files{ENVIRONMENT_FILE,  "kuvo-dino-list",    "kuvo-dino-of-the-week",
                                              "kuvo-game-list",  "kuvo-localization", MANIFEST};
  return files;
}

fs::path VoboCMS::_persistentPath() { return Zorlek::CMS::CmsFolder(); }
fs::path VoboCMS::_releasesPath() { return Zorlek::CMS::ReleasesFolder(); }

void VoboCMS::Awake() {
  std::error_code ec;
  fs::create_directories(_releasesPath(), ec);
  if (ec) engine::Debug::LogErrorFormat("cannot create the CMS folder {}: {}", _releasesPath().string(), ec.message());
  // Holds until a manifest brings its own budget, see OnManifestDownloadComplete.
  CMSCacheManager::SetCMSCacheSize(INITIAL_CACHE_SIZE);
  // The CMS downloader asks the device whether there is a network before a size query.
  Zorlek::CMS::NetworkReachability::SetProbe(NetworkReachable);
  SubscribeToClientErrors();
}

void VoboCMS::OnDestroy() {
  AbandonWork();
  StopListening();
  if (Zorlek::Ota* ota = _ota.get()) ota->OnReceiveError.Remove(_otaErrorListener);
  ManifestDownloader::OnReceiveError().Remove(_manifestErrorListener);
  AssetDownloader::OnReceiveError().Remove(_downloaderErrorListener);
  _otaErrorListener = _manifestErrorListener = _downloaderErrorListener = 0;
}

// Runs in Awake and again at the start of each fetch, so it must not subscribe twice: an id of 0
// means "no listener". The downloaders' events are static and need one subscription, while the
// release client may have been replaced and is compared with the one held.
void VoboCMS::SubscribeToClientErrors() {
  auto handler = [this](Error error, std::exception_ptr exception) { OnReceiveError(error, exception); };
  // Scoped: the events outlive this component, and a destroyed one is never called.
  Zorlek::Ota* ota = Zorlek::Ota::Instance();
  if (ota && ota != _ota.get()) {
    // Has to come before _ota changes, because StopListening removes the listener through the
    // client _ota points to.
    StopListening();
    if (Zorlek::Ota* old = _ota.get()) old->OnReceiveError.Remove(_otaErrorListener);
    _releaseListener = 0;
    _ota = ota;
    _otaErrorListener = ota->OnReceiveError.AddScoped(this, handler);
  }
  if (_manifestErrorListener == 0) _manifestErrorListener = ManifestDownloader::OnReceiveError().AddScoped(this, handler);
  if (_downloaderErrorListener == 0) _downloaderErrorListener = AssetDownloader::OnReceiveError().AddScoped(this, handler);
}

AppEnvironment& VoboCMS::Environment() {
  if (!_environment) _environment = engine::ScriptableObject::CreateInstance<AppEnvironment>();
  return *_environment;
}

// Wraps a step so that it runs only if this component still exists and the attempt is the one that
// was current at wrapping time. A completion wrapped in attempt 1 that arrives after the change to
// attempt 2 does nothing.
std::function<void()> VoboCMS::Guard(std::function<void()> step) {
  engine::Ref<VoboCMS> self(this);
  return [self, attempt = _attempt, step = std::move(step)] {
    VoboCMS* cms = self.get();
    if (cms && cms->_attempt == attempt) step();
  };
}

// Begins a new fetch and may be called again after a failure. The host stored by an earlier
// channel download comes first; without one the device's locale decides. With no network the
// stored environment file is parsed and the fetch ends there, without a download.
void VoboCMS::GetCindervaleVersionAndAssets(std::function<void()> downloadComplete,
                                            std::function<void()> downloadFailed) {
  // Whatever an earlier fetch still had going belongs to it, not to this one.
  AbandonWork();
  ++_attempt;
  // Cleared before listening starts, since OnReceiveReleaseInfo drops what arrives while this is
  // set.
  _ended = false;
  SubscribeToClientErrors();
  StartListening();
  _onDownloadComplete = std::move(downloadComplete);
  _onDownloadFailed = std::move(downloadFailed);
  _manifestDownloaded = false;

  std::string host;
  const std::string preferred = engine::PlayerPrefs::GetString(PREFERRED_HOST_KEY, "");
  if (preferred == WORLD_HOST) {
    _currentHost = WORLD_HOST;
    host = _worldHost;
  } else if (preferred == CHINA_HOST) {
    _currentHost = CHINA_HOST;
    host = _chinaHost;
  } else {
    host = FindHostAccordingToLocale();
  }
  _hostsAttempts = 1;

  if (NetworkReachable())
    DownloadEnvironmentFile(host);
  else
    ParseEnvironmentFile(false);
}

std::string VoboCMS::FindHostAccordingToLocale() {
  if (NativeSystemLocale::CheckForSpecificLocale(CHINA_LOCALE)) {
    _currentHost = CHINA_HOST;
    return _chinaHost;
  }
  _currentHost = WORLD_HOST;
  return _worldHost;
}

// Looks at existence, not content. A file whose status cannot be read counts as missing.
bool VoboCMS::AllFilesReceived() {
  std::error_code ec;
  for (const auto& name : RequiredFiles())
    if (!fs::exists(_persistentPath() / name, ec)) return false;
  return true;
}

// The records go first: a record left behind without its files would make the next fetch take that
// release as already received.
void VoboCMS::DeleteDirectories() {
  std::error_code ec;
  if (fs::exists(_releasesPath(), ec)) fs::remove_all(_releasesPath(), ec);
  if (ec) engine::Debug::LogErrorFormat("cannot delete {}: {}", _releasesPath().string(), ec.message());
  ec.clear();
  if (fs::exists(_persistentPath(), ec)) fs::remove_all(_persistentPath(), ec);
  if (ec) engine::Debug::LogErrorFormat("cannot delete {}: {}", _persistentPath().string(), ec.message());
}

void VoboCMS::DownloadEnvironmentFile(const std::string& host) {
  Zorlek::Ota* ota = _ota.get();
  if (!ota) {
    // Takes the normal error path, so the other host is tried once; with the client still gone,
    // that attempt ends here too and the fetch fails.
    OnReceiveError(Error::INVALID_SERVER_RESPONSE, Zorlek::MakeFailure("the release client is gone"));
    return;
  }
  // The host belongs to the client, so the release info requested later in this attempt goes to
  // the same one.
  ota->SetHost(host);
  _cmsDownloadMethod = Method::DOWNLOAD_SINGLE;
  Zorlek::CMS::CMSChannel channel;
  channel.name = ENVIRONMENT_FILE;
  channel.head_version = ZERO;
  _environmentDownloader = AssetDownloader::Create();
  _environmentDownloader->OnAssetsDownloadCompleteHandler.Add(Guard([this] { OnAssetsDownloadComplete(); }));
  _environmentDownloader->DownloadFile(channel, Method::DOWNLOAD_SINGLE, true);
}

void VoboCMS::OnAssetsDownloadComplete() {
  // A completion that follows a failure of the same attempt is still reported: the caller
  // decides what to make of it.
  switch (_cmsDownloadMethod) {
    // The environment file has arrived, and the fetch goes on from there.
    case Method::DOWNLOAD_SINGLE:
      engine::Debug::Log("Zorlek CMS HOST " + _currentHost);
      ParseEnvironmentFile(true);
      break;
    case Method::DOWNLOAD_MULTIPLE:
      // Written before the file check: the host answered, whatever the check finds.
      engine::PlayerPrefs::SetString(PREFERRED_HOST_KEY, _currentHost);
      if (AllFilesReceived())
        Complete();
      else
        OnReceiveError(Error::MISSING_CMS_FILES, nullptr);
      break;
    default:
      break;
  }
}

// With autoDownloadCMSAssets false the fetch ends successfully once the file is parsed. A missing
// or unreadable file goes straight to Fail, so neither the other host is tried nor the stored
// files deleted.
void VoboCMS::ParseEnvironmentFile(bool autoDownloadCMSAssets) {
  const fs::path file = _persistentPath() / ENVIRONMENT_FILE;
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    engine::Debug::LogError("CMS fetch failed: there is no environment file " + file.string());
    Fail();
    return;
  }
  try {
    std::string text = engine::files::ReadAllText(file);
    // The region follows the host in use, not the locale: after a change to the China host,
    // Production gets the China asset address.
    _manifestVersion = Environment().ParseVersionJson(text, _currentHost == WORLD_HOST);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("CMS fetch failed: the environment file cannot be read: ") + e.what());
    Fail();
    return;
  }
  if (!autoDownloadCMSAssets) {
    Complete();
    return;
  }
  // Set before the request, because release infos are ignored while the method is still the single
  // download.
  _cmsDownloadMethod = Method::DOWNLOAD_MULTIPLE;
  // "Staging" becomes "staging" plus the suffix; an unnamed environment 7 gives "7" plus the
  // suffix.
  _primaryLabel = Lower(AppEnvironment::_environmentName()) + PRIMARY_CHANNEL_SUFFIX;
  StartListening();
  Zorlek::Ota* ota = _ota.get();
  if (!ota) {
    OnReceiveError(Error::INVALID_SERVER_RESPONSE, Zorlek::MakeFailure("the release client is gone"));
    return;
  }
  // ZERO comes from the file or from an app version it does not list, and asks for the next
  // release after zero. Another value asks for exactly that version.
  if (_manifestVersion == ZERO)
    ota->GetNextReleaseInfo(_primaryLabel, ZERO);
  else
    ota->GetReleaseInfo(_primaryLabel, _manifestVersion);
}

void VoboCMS::OnReceiveReleaseInfo(const Zorlek::ReleaseInfo& releaseInfo) {
  // The environment channel's release is its downloader's; one for another channel belongs
  // to work this attempt did not ask for.
  if (_ended || _cmsDownloadMethod != Method::DOWNLOAD_MULTIPLE) return;
  if (_primaryLabel.empty() || releaseInfo.channel_label() != _primaryLabel) return;
  // An empty label makes the check above reject a second info for the same request, so the
  // manifest is handled once.
  _primaryLabel.clear();
  StopListening();

  const std::string& label = releaseInfo.channel_label();
  fs::path recordPath;
  std::optional<ReleaseInfoResponseObject> record;
  try {
    recordPath = ReleaseInfoResponseObject::PathFor(label);
    record = ReleaseInfoResponseObject::Read(recordPath);
  } catch (...) {
    OnReceiveError(Error::INVALID_SERVER_RESPONSE, std::current_exception());
    return;
  }
  // A first fetch has no record; an empty one lets it go through the same comparison.
  if (!record) record = ReleaseInfoResponseObject();

  // The new record is held back until Complete writes it. If the fetch fails in between, the old
  // record stands and the next fetch asks for the manifest again.
  if (record->IsDifferentVersion(label, releaseInfo.version())) {
    _pendingPrimaryRecord = ReleaseInfoResponseObject(label, releaseInfo.version());
    _pendingPrimaryRecordPath = recordPath;
    engine::Ref<VoboCMS> self(this);
    std::uint64_t attempt = _attempt;
    // Carries the attempt number itself, since Guard wraps steps without an argument.
    ManifestDownloader::DownloadManifest(releaseInfo, [self, attempt](const ManifestResponseObject* manifest) {
      VoboCMS* cms = self.get();
      if (cms && cms->_attempt == attempt) cms->OnManifestDownloadComplete(manifest);
    });
    return;
  }

  // The release is unchanged, so the stored manifest is parsed instead of downloaded. Its channels
  // still go to the downloader.
  _pendingPrimaryRecord.reset();
  const fs::path manifestPath = _persistentPath() / MANIFEST;
  std::error_code ec;
  if (!fs::exists(manifestPath, ec)) {
    engine::Debug::LogError("CMS fetch failed: the primary release is unchanged but there is no cached " + MANIFEST);
    Fail();
    return;
  }
  std::optional<ManifestResponseObject> manifest;
  try {
    manifest = ManifestParser::ParseManifest(manifestPath.string());
  } catch (const std::exception&) {
    manifest.reset();
  }
  // A stored manifest that cannot be parsed is passed as null and fails the fetch in the callee,
  // like a failed download.
  OnManifestDownloadComplete(manifest ? &*manifest : nullptr);
}

void VoboCMS::OnManifestDownloadComplete(const ManifestResponseObject* manifest) {
  if (!manifest) {
    engine::Debug::LogError("CMS fetch failed: the manifest could not be read");
    Fail();
    return;
  }
  std::optional<int> budget = ParseCacheSize(manifest->cache_size);
  // There is no falling back to the initial size: a manifest without a usable budget ends the
  // fetch, with a message that tells a missing value from a malformed one.
  if (!budget) {
    if (manifest->cache_size)
      engine::Debug::LogError("CMS fetch failed: the manifest's cache_size \"" + *manifest->cache_size +
                              "\" is not a whole number that fits in 32 bits");
    else
      engine::Debug::LogError("CMS fetch failed: the manifest has no cache_size");
    Fail();
    return;
  }
  // In force before the first channel is sized.
  CMSCacheManager::SetCMSCacheSize(*budget);
  // Allows one channel download in an attempt; the flag is cleared when a fetch starts and when
  // the host changes.
  if (!_manifestDownloaded) {
    _manifestDownloaded = true;
    _channelDownloader = AssetDownloader::Create();
    _channelDownloader->OnAssetsDownloadCompleteHandler.Add(Guard([this] { OnAssetsDownloadComplete(); }));
    _channelDownloader->DownloadFile(manifest->channels, Method::DOWNLOAD_MULTIPLE, true);
  }
}

// The first error of a fetch raises _hostsAttempts from 1 to 2 and moves to the other host; the
// next one finds 2 and gives up. Missing files skip the second host, and so does a lost network.
void VoboCMS::OnReceiveError(Error error, std::exception_ptr exception) {
  if (_ended) {
    engine::Debug::LogWarning("CMS fetch: " + Zorlek::ToString(error) + " after the fetch ended, ignored" +
                              (exception ? ": " + Zorlek::Describe(exception) : std::string()));
    return;
  }
  engine::Debug::LogWarning("CMS fetch on " + _currentHost + ": " + Zorlek::ToString(error) +
                            (exception ? ": " + Zorlek::Describe(exception) : std::string()));
  if (_hostsAttempts <= 1 && error != Error::MISSING_CMS_FILES && NetworkReachable()) {
    _hostsAttempts += 1;
    AttemptOtherHost();
    return;
  }
  // Giving up removes the records and the files, including those of earlier fetches, so the next
  // fetch starts from nothing.
  DeleteDirectories();
  StopListening();
  Fail();
}

void VoboCMS::AttemptOtherHost() {
  AbandonWork();
  // Invalidates the callbacks of the first host; without it, one of its late completions would be
  // taken for the second host's.
  ++_attempt;
  std::string host;
  if (_currentHost == WORLD_HOST) {
    _currentHost = CHINA_HOST;
    host = _chinaHost;
  } else {
    _currentHost = WORLD_HOST;
    host = _worldHost;
  }
  // Otherwise a manifest seen on the first host would keep the second host's channels from being
  // downloaded.
  _manifestDownloaded = false;
  StartListening();
  DownloadEnvironmentFile(host);
}

// Cancels before letting go, because the downloaders live on until the next frame and would go on
// working until then. The pending record is dropped so that a later Complete cannot write one for
// abandoned work.
void VoboCMS::AbandonWork() {
  if (_environmentDownloader) _environmentDownloader->Cancel();
  if (_channelDownloader) _channelDownloader->Cancel();
  ReleaseDownloaders();
  _pendingPrimaryRecord.reset();
  _primaryLabel.clear();
}

void VoboCMS::ReleaseDownloaders() {
  // This may run inside a downloader's own event: it is let go of in the next frame, which
  // also closes the connection its last request kept open.
  if (!_environmentDownloader && !_channelDownloader) return;
  // The posted task owns both downloaders from here on and destroys them when it runs.
  engine::MainThread::Post(
      [a = std::move(_environmentDownloader), b = std::move(_channelDownloader)]() mutable { a.reset(), b.reset(); });
  _environmentDownloader.reset();
  _channelDownloader.reset();
}

void VoboCMS::StartListening() {
  Zorlek::Ota* ota = _ota.get();
  // An id other than 0 means already listening, so repeated calls add no second listener.
  if (!ota || _releaseListener != 0) return;
  _releaseListener =
      ota->OnReceiveReleaseInfo.AddScoped(this, [this](const Zorlek::ReleaseInfo& r) { OnReceiveReleaseInfo(r); });
}

void VoboCMS::StopListening() {
  if (_releaseListener == 0) return;
  if (Zorlek::Ota* ota = _ota.get()) ota->OnReceiveReleaseInfo.Remove(_releaseListener);
  _releaseListener = 0;
}

void VoboCMS::Complete() {
  // Written last, when the files it speaks for are there. It is empty when the release was
  // unchanged or the fetch ran without a network.
  if (_pendingPrimaryRecord) {
    try {
      _pendingPrimaryRecord->Write(_pendingPrimaryRecordPath);
    } catch (const std::exception& e) {
      // The files are in place; the next fetch only fetches the manifest again.
      engine::Debug::LogError(std::string("cannot write the primary channel's release record: ") + e.what());
    }
    _pendingPrimaryRecord.reset();
  }
  // The callback comes at the very end, so that it finds the fetch marked as over and the listener
  // gone.
  _ended = true;
  StopListening();
  // Nothing of a completed fetch is needed any more.
  ReleaseDownloaders();
  if (_onDownloadComplete) _onDownloadComplete();
}

void VoboCMS::Fail() {
  _ended = true;
  // Dropped unwritten: the stored record must not name a release whose files did not arrive.
  _pendingPrimaryRecord.reset();
  StopListening();
  // Behind the error popup the client stays quiet until the user retries.
  if (Zorlek::Ota* ota = _ota.get()) ota->Shutdown();
  if (_onDownloadFailed) _onDownloadFailed();
}

}  // namespace ca::zepho
