#pragma once
// The app's CMS fetch: one run per start-up (and per retry after a failure).
//
// In one fetch it chooses the backend host (the one that last succeeded, else by the
// device's country), fetches the environment channel "kuvo-app-environment" into the
// environment file, reads the app's environment and manifest version from it, asks for
// the release of the environment's primary channel (whose payload is "manifest.json"),
// downloads the files of the channels the manifest lists and checks the six required
// files. It ends with one of the caller's two callbacks. Without network it reads the
// cached environment file alone.
//
// Errors of the release client, the manifest downloader and the CMS downloader come back
// here. The first one that may (not a missing file, and a network present) switches once
// to the other host, where the whole sequence runs again; work begun against the first
// host is abandoned then, so none of its late replies or completions feed the second
// attempt. Any later error ends the fetch: both CMS folders are deleted and the failure
// callback runs. Errors that arrive once the fetch has ended change nothing.
//
// The primary channel's release record names the manifest's release only once a fetch of
// it has completed, so a failed or abandoned fetch never leaves a record that claims a
// manifest the CMS folder does not hold.
//
// Everything runs on the main thread; the subscriptions to the error events live as long
// as this component.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/appcms/app_environment.h"
#include "backend/cms/asset_downloader.h"
#include "backend/cms/cms_channel.h"
#include "backend/cms/release_record.h"
#include "backend/update/error.h"
#include "backend/update/ota.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class VoboCMS : public engine::Behaviour {
 public:
  using Method = Zorlek::CMS::AssetDownloader::Method;

  static inline const std::string CHINA_LOCALE = "CN";
  static inline const std::string PREFERRED_HOST_KEY = "PREFERRED Zorlek HOST";
  static inline const std::string ENVIRONMENT_FILE = "kuvo-app-environment";
  static inline const std::string MANIFEST = "manifest.json";
  static inline const std::string PRIMARY_CHANNEL_SUFFIX = "-kuvo-primary-channel";
  static inline const std::string ZERO = "0";
  static constexpr AppEnvironment::Values _defaultEnvironment = AppEnvironment::Values::Development;
  // The CMS budget until a manifest names its own.
  static constexpr int INITIAL_CACHE_SIZE = 536800000;
  // The names `_currentHost` holds.
  static inline const std::string WORLD_HOST = "_worldHost";
  static inline const std::string CHINA_HOST = "_chinaHost";
  // The files a complete fetch leaves in the CMS folder, in the order they are checked.
  static const std::vector<std::string>& RequiredFiles();

  // The backend's gRPC hosts, settings of the build (KUVO_BACKEND_WORLD_HOST and
  // KUVO_BACKEND_CHINA_HOST) that every new component starts with.
  struct Hosts {
    static std::string world;
    static std::string china;
  };

  // "cms" in the persistent data folder, and its "releases" folder: every reader of CMS
  // files builds its paths from these.
  static std::filesystem::path _persistentPath();
  static std::filesystem::path _releasesPath();

  std::string _worldHost = Hosts::world;
  std::string _chinaHost = Hosts::china;
  // The asset that parses the environment file; a blank one is made when none is set.
  AppEnvironment* _environment = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // Starts a fetch; it ends with one of the two callbacks (which replace those of an
  // earlier fetch).
  void GetCindervaleVersionAndAssets(std::function<void()> downloadComplete, std::function<void()> downloadFailed);
  // True when the six required files are in the CMS folder.
  static bool AllFilesReceived();
  // Deletes the releases folder, then the CMS folder, with their contents.
  static void DeleteDirectories();
  // Sets `_currentHost` by the device's country and gives that host.
  std::string FindHostAccordingToLocale();

  // State of the fetch, for the start-up and the debug window.
  int hostsAttempts() const { return _hostsAttempts; }
  const std::string& currentHost() const { return _currentHost; }
  Method cmsDownloadMethod() const { return _cmsDownloadMethod; }
  bool manifestDownloaded() const { return _manifestDownloaded; }
  bool listening() const { return _releaseListener != 0; }
  // True from the start of a fetch until it has reported its outcome.
  bool fetching() const { return !_ended; }
  // The manifest version the environment file named in the last parse.
  const std::string& manifestVersion() const { return _manifestVersion; }

 private:
  void DownloadEnvironmentFile(const std::string& host);
  void ParseEnvironmentFile(bool autoDownloadCMSAssets);
  void OnReceiveReleaseInfo(const Zorlek::ReleaseInfo& releaseInfo);
  void OnManifestDownloadComplete(const Zorlek::CMS::ManifestResponseObject* manifest);
  void OnAssetsDownloadComplete();
  void OnReceiveError(Zorlek::Error error, std::exception_ptr exception);
  void AttemptOtherHost();

  void StartListening();
  void StopListening();
  void SubscribeToClientErrors();
  void AbandonWork();
  void ReleaseDownloaders();
  void Complete();
  void Fail();
  AppEnvironment& Environment();
  // Wraps `step` so that it runs only while this component lives and the fetch is still in
  // the host attempt that made the wrapper.
  std::function<void()> Guard(std::function<void()> step);

  int _hostsAttempts = 0;
  std::string _currentHost;
  std::function<void()> _onDownloadComplete;
  std::function<void()> _onDownloadFailed;
  Method _cmsDownloadMethod = Method::DOWNLOAD_SINGLE;
  bool _manifestDownloaded = false;

  bool _ended = true;
  std::uint64_t _attempt = 0;  // changes with every fetch and host switch
  std::string _primaryLabel;   // the primary channel asked for in this attempt
  std::string _manifestVersion;
  // The primary release whose manifest this attempt fetched, recorded once the fetch completes.
  std::optional<Zorlek::CMS::ReleaseInfoResponseObject> _pendingPrimaryRecord;
  std::filesystem::path _pendingPrimaryRecordPath;
  std::shared_ptr<Zorlek::CMS::AssetDownloader> _environmentDownloader;
  std::shared_ptr<Zorlek::CMS::AssetDownloader> _channelDownloader;
  engine::Ref<Zorlek::Ota> _ota;
  engine::ListenerId _releaseListener = 0;
  engine::ListenerId _otaErrorListener = 0;
  engine::ListenerId _manifestErrorListener = 0;
  engine::ListenerId _downloaderErrorListener = 0;
};

}  // namespace ca::zepho
