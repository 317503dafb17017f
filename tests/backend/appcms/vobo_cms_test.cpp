/*
 * Runs whole CMS fetches against local backends and checks the files, release records, stored host
 * preference and app environment they leave behind. A fetch takes the environment file first, then
 * the manifest, then the channels the manifest lists; a host that fails is swapped for the other
 * one before the fetch gives up. Tests publish releases into a channel folder, start backends on
 * one or both loopback hosts, and step frames until the outcome record counts a completion or a
 * failure. Restart keeps the data folder, so a later fetch builds on the files and records of the
 * earlier one.
 */
#include "backend/appcms/vobo_cms.h"

#include <gtest/gtest.h>

#include "backend/appcms/app_environment.h"
#include "backend/cms/asset_downloader.h"
#include "backend/cms/cms_cache_manager.h"
#include "backend/cms/manifest_downloader.h"
#include "backend/cms/release_record.h"
#include "platform/device/device.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "tests/backend/appcms/appcms_fixture.h"

namespace kuvo::testing {
namespace {

namespace fs = std::filesystem;
using ca::zepho::AppEnvironment;
using ca::zepho::VoboCMS;
using engine::device::Device;
using engine::device::NetworkReachability;

std::string RecordVersion(const std::string& name) {
  auto record = Zorlek::CMS::ReleaseInfoResponseObject::Read(VoboCMS::_releasesPath() / name);
  return record && record->_version ? *record->_version : "<none>";
}

// True if either folder is left, so a false result proves that both are gone. The error_code
// overload keeps a file system error from throwing.
bool FoldersExist() {
  std::error_code ec;
  return fs::exists(VoboCMS::_persistentPath(), ec) || fs::exists(VoboCMS::_releasesPath(), ec);
}

class VoboCmsTest : public CmsTest {};

TEST_F(VoboCmsTest, FirstOnlineRunDownloadsEverythingAndCompletes) {
  _channels.PutProductionSet("A");
  StartBackend(_channels, {kWorld, kChina});
  engine::LogCapture log;
  auto* cms = MakeCms();
  // No manifest has been read yet, so the initial size applies; the last check of this test sees
  // the 50000000 from the manifest in its place.
  EXPECT_EQ(Zorlek::CMS::CMSCacheManager::GetCMSCacheSize(), VoboCMS::INITIAL_CACHE_SIZE);

  auto outcome = RunFetch(cms);
  EXPECT_EQ(outcome->completed, 1);
  EXPECT_EQ(outcome->failed, 0);
  EXPECT_TRUE(VoboCMS::AllFilesReceived());
  EXPECT_EQ(cms->hostsAttempts(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString(VoboCMS::PREFERRED_HOST_KEY), VoboCMS::WORLD_HOST);
  EXPECT_TRUE(log.Contains("Zorlek CMS HOST _worldHost"));
  EXPECT_TRUE(log.Contains("ENVIRONMENT Production"));

  // Files carry the label after its first "-", the environment file its whole label.
  EXPECT_EQ(ReadCms("kuvo-app-environment"), ChannelFolder::EnvironmentFile(2, "0", "A"));
  EXPECT_EQ(ReadCms("kuvo-dino-list"), "{\"from\":\"production-kuvo-dino-list A\"}");
  EXPECT_EQ(ReadCms("manifest.json"), ChannelFolder::Manifest(ChannelFolder::ProductionChannels()));
  // Records drop the label up to its first "-" without exception: kuvo-app-environment is recorded
  // as app-environment, although its file keeps the whole label.
  for (const char* record : {"app-environment", "kuvo-primary-channel", "kuvo-dino-list", "kuvo-localization"})
    EXPECT_EQ(RecordVersion(record), "1") << record;

  EXPECT_EQ(AppEnvironment::_environment(), AppEnvironment::Values::Production);
  EXPECT_EQ(AppEnvironment::_assetUrl(), "https://world.example/A");
  EXPECT_EQ(Zorlek::CMS::CMSCacheManager::GetCMSCacheSize(), 50000000);
}

TEST_F(VoboCmsTest, LaterRunsDownloadOnlyWhatChanged) {
  _channels.PutProductionSet("A");
  StartBackend(_channels, {kWorld, kChina});
  ASSERT_EQ(RunFetch(MakeCms())->completed, 1);

  std::map<std::string, ino_t> before;
  // Inodes are compared because a repeated download of the same bytes would leave the contents
  // equal and go unnoticed.
  for (const auto& name : VoboCMS::RequiredFiles()) before[name] = Inode(CmsFile(name));

  // Nothing changed on the server: nothing is downloaded again.
  Restart();
  // The records of the first run say version 1 for each channel, which is still the newest on the
  // server, so the fetch completes with the files it has.
  auto second = RunFetch(MakeCms());
  EXPECT_EQ(second->completed, 1);
  EXPECT_EQ(second->failed, 0);
  for (const auto& name : VoboCMS::RequiredFiles()) EXPECT_EQ(Inode(CmsFile(name)), before[name]) << name;

  // A new release of one channel: only that file is downloaded.
  Restart();
  StopBackends();
  // Version 2 is added beside version 1, so this channel is the only one whose newest release
  // differs from its record.
  _channels.Put("production-kuvo-game-list", "2", "games.json", "{\"games\":2}");
  StartBackend(_channels, {kWorld, kChina});
  EXPECT_EQ(RunFetch(MakeCms())->completed, 1);
  for (const auto& name : VoboCMS::RequiredFiles()) {
    if (name == "kuvo-game-list")
      EXPECT_NE(Inode(CmsFile(name)), before[name]);
    else
      EXPECT_EQ(Inode(CmsFile(name)), before[name]) << name;
  }
  EXPECT_EQ(ReadCms("kuvo-game-list"), "{\"games\":2}");
  EXPECT_EQ(RecordVersion("kuvo-game-list"), "2");
}

TEST_F(VoboCmsTest, ManifestVersionPicksTheRequest) {
  struct Case {
    const char* manifestVersion;
    const char* expectedRelease;  // "0": the newest (NextRelease), else that version (GetRelease)
    int expectedBudget;
  };
  // The primary channel holds releases 1, 4 and 5. Manifest version "4" asks for exactly that one
  // and its budget of 40000000; "0" takes the newest, 5, with 50000000. The budgets differ so that
  // they show which manifest was really read.
  const Case cases[] = {{"4", "4", 40000000}, {"0", "5", 50000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.manifestVersion);
    _channels.PutProductionSet();
    // Overwrites the environment file that PutProductionSet has just written at version 1, so it
    // has to come after that call.
    _channels.Put("kuvo-app-environment", "1", "env.json", ChannelFolder::EnvironmentFile(2, c.manifestVersion));
    _channels.Put("production-kuvo-primary-channel", "4", "manifest.json",
                  ChannelFolder::Manifest(ChannelFolder::ProductionChannels(), "40000000"));
    _channels.Put("production-kuvo-primary-channel", "5", "manifest.json",
                  ChannelFolder::Manifest(ChannelFolder::ProductionChannels(), "50000000"));
    StartBackend(_channels, {kWorld, kChina});
    auto* cms = MakeCms();
    EXPECT_EQ(RunFetch(cms)->completed, 1);
    EXPECT_EQ(cms->manifestVersion(), c.manifestVersion);
    EXPECT_EQ(RecordVersion("kuvo-primary-channel"), c.expectedRelease);
    EXPECT_EQ(Zorlek::CMS::CMSCacheManager::GetCMSCacheSize(), c.expectedBudget);
    StopBackends();
    // Without this the next case would start from the files and records of this one, and a release
    // it already holds might not be fetched.
    VoboCMS::DeleteDirectories();
  }
}

TEST_F(VoboCmsTest, ThreeFailuresOnTheFirstHostSwitchToTheSecond) {
  // Only the China host answers; the world host refuses every call.
  _channels.PutProductionSet("B");
  StartBackend(_channels, {kChina});
  engine::LogCapture log;
  auto* cms = MakeCms();
  // Twice the usual time, because the failures on the world host have to run their course before
  // the second host is tried.
  auto outcome = RunFetch(cms, 60);
  EXPECT_EQ(outcome->completed, 1);
  EXPECT_EQ(outcome->failed, 0);
  EXPECT_EQ(cms->hostsAttempts(), 2);
  EXPECT_EQ(cms->currentHost(), VoboCMS::CHINA_HOST);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "CMS fetch on _worldHost: INVALID_SERVER_RESPONSE"));
  EXPECT_TRUE(log.Contains("Zorlek CMS HOST _chinaHost"));
  EXPECT_EQ(engine::PlayerPrefs::GetString(VoboCMS::PREFERRED_HOST_KEY), VoboCMS::CHINA_HOST);
  // The environment file does not depend on the host that serves it; the host in use selects which
  // of its asset URLs applies, here the China one.
  EXPECT_FALSE(AppEnvironment::_world());
  EXPECT_EQ(AppEnvironment::_assetUrl(), "https://china.example/B");
  EXPECT_TRUE(VoboCMS::AllFilesReceived());
}

TEST_F(VoboCmsTest, BothHostsFailingEndsTheFetchAndDeletesTheFolders) {
  // Planting a file makes the folder exist beforehand, so its absence at the end shows a deletion
  // and not merely that nothing was written.
  engine::files::WriteAllBytesAtomic(CmsFile("kuvo-dino-list"), "stale");
  auto* cms = MakeCms();
  auto outcome = RunFetch(cms, 60);
  EXPECT_EQ(outcome->completed, 0);
  EXPECT_EQ(outcome->failed, 1);
  EXPECT_EQ(cms->hostsAttempts(), 2);
  EXPECT_FALSE(FoldersExist());
  // A host is remembered once it has answered, and neither did.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(VoboCMS::PREFERRED_HOST_KEY));
  // Behind the error popup the client holds no channel that could reconnect.
  ASSERT_NE(Zorlek::Ota::Instance(), nullptr);
  EXPECT_FALSE(Zorlek::Ota::Instance()->hasChannel());
  EXPECT_EQ(Zorlek::Ota::Instance()->callsInFlight(), 0u);
}

TEST_F(VoboCmsTest, AMissingRequiredFileFailsWithoutSwitching) {
  _channels.PutProductionSet();
  // Leaves production-kuvo-game-list out of the manifest. The server has that channel, but nothing
  // asks for it, so the check at the end finds a required file missing.
  _channels.Put("production-kuvo-primary-channel", "1", "manifest.json",
                ChannelFolder::Manifest({"production-kuvo-dino-list", "production-kuvo-dino-of-the-week",
                                         "production-kuvo-localization"}));
  StartBackend(_channels, {kWorld, kChina});
  engine::LogCapture log;
  auto* cms = MakeCms();
  auto outcome = RunFetch(cms);
  EXPECT_EQ(outcome->failed, 1);
  EXPECT_EQ(outcome->completed, 0);
  // The other host is not tried: the transfers themselves succeeded, and a missing file does not
  // count as a host failure.
  EXPECT_EQ(cms->hostsAttempts(), 1);
  EXPECT_TRUE(log.Contains("MISSING_CMS_FILES"));
  EXPECT_FALSE(FoldersExist());
  // The host answered, so it is remembered even though the check failed.
  EXPECT_EQ(engine::PlayerPrefs::GetString(VoboCMS::PREFERRED_HOST_KEY), VoboCMS::WORLD_HOST);
}

TEST_F(VoboCmsTest, OfflineStartReadsTheCachedEnvironmentFile) {
  _channels.PutProductionSet("A");
  StartBackend(_channels, {kWorld, kChina});
  ASSERT_EQ(RunFetch(MakeCms())->completed, 1);
  Restart();
  StopBackends();
  // Shows that the restart cleared the parsed environment, so the URL seen further down can come
  // only from the cached file.
  ASSERT_EQ(AppEnvironment::_assetUrl(), "");
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  engine::LogCapture log;
  auto* cms = MakeCms();
  auto outcome = StartFetch(cms);
  // No network: the cached file is parsed and completion follows at once.
  EXPECT_EQ(outcome->completed, 1);
  // The first run stored the world host as the preference, and the offline start picks its host
  // from that as well.
  EXPECT_EQ(cms->currentHost(), VoboCMS::WORLD_HOST);
  EXPECT_EQ(AppEnvironment::_environment(), AppEnvironment::Values::Production);
  EXPECT_EQ(AppEnvironment::_assetUrl(), "https://world.example/A");
  EXPECT_TRUE(log.Contains("ENVIRONMENT Production"));

  // Without a cached file the offline start fails and deletes nothing.
  fs::remove(CmsFile("kuvo-app-environment"));
  auto again = StartFetch(cms);
  EXPECT_EQ(again->failed, 1);
  // Unlike a failure on both hosts, this one leaves the other cached files and the records for a
  // later start.
  EXPECT_TRUE(fs::exists(CmsFile("kuvo-dino-list")));
  EXPECT_TRUE(fs::exists(VoboCMS::_releasesPath()));
}

TEST_F(VoboCmsTest, HostChoice) {
  struct Case {
    const char* preference;  // nullptr: none stored
    const char* locale;
    const std::string& expected;
  };
  // A stored preference wins over the locale if it names one of the two hosts. "somewhere" names
  // neither, so the locale decides: "zh-Hans-CN" has country CN and gives the China host, while
  // "fr-FR" gives the world host.
  const Case cases[] = {
      {"_chinaHost", "en-US", VoboCMS::CHINA_HOST},
      {"_worldHost", "zh-CN", VoboCMS::WORLD_HOST},
      {nullptr, "zh-CN", VoboCMS::CHINA_HOST},
      {nullptr, "fr-FR", VoboCMS::WORLD_HOST},
      {"somewhere", "zh-Hans-CN", VoboCMS::CHINA_HOST},
  };
  // Offline, a fetch picks its host and ends inside StartFetch, so each case needs neither a
  // server nor any frames.
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  auto* cms = MakeCms();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + (c.preference ? c.preference : "-"));
    if (c.preference)
      engine::PlayerPrefs::SetString(VoboCMS::PREFERRED_HOST_KEY, c.preference);
    else
      engine::PlayerPrefs::DeleteKey(VoboCMS::PREFERRED_HOST_KEY);
    Device::SetLocale(c.locale);
    // The same component is used for all cases, so the host must be chosen anew at each start and
    // not kept from the last one.
    StartFetch(cms);
    EXPECT_EQ(cms->currentHost(), c.expected);
  }
}

TEST_F(VoboCmsTest, ADestroyedComponentHearsNoErrors) {
  // The file serves as a witness: had a late error reached the failure path that deletes the
  // folders, it would be gone.
  engine::files::WriteAllBytesAtomic(CmsFile("kuvo-dino-list"), "kept");
  auto* cms = MakeCms();
  auto outcome = StartFetch(cms);  // online, against hosts that do not answer
  Zorlek::Ota* ota = Zorlek::Ota::Instance();
  ASSERT_NE(ota, nullptr);
  auto& assetErrors = Zorlek::CMS::AssetDownloader::OnReceiveError();
  auto& manifestErrors = Zorlek::CMS::ManifestDownloader::OnReceiveError();
  // Counted while the fetch is running, to be compared after the component has been destroyed.
  const size_t listeners = assetErrors.Count();

  // Destroys at once rather than at the end of the frame, so the errors raised on the next lines
  // already meet a destroyed component.
  engine::Object::DestroyImmediate(cms->gameObject());
  // Errors can reach the component from three places, the asset downloader, the manifest
  // downloader and the release client, so each of them is raised once.
  assetErrors.Invoke(Zorlek::Error::INVALID_SERVER_RESPONSE, nullptr);
  manifestErrors.Invoke(Zorlek::Error::MANIFEST_DOWNLOAD_ERROR, nullptr);
  ota->OnReceiveError.Invoke(Zorlek::Error::INVALID_SERVER_RESPONSE, nullptr);
  // Retries or delayed work left over from the fetch get 40 frames to show up before the counters
  // are read.
  Step(40);
  EXPECT_EQ(outcome->failed, 0);
  EXPECT_EQ(outcome->completed, 0);
  EXPECT_TRUE(fs::exists(CmsFile("kuvo-dino-list")));
  EXPECT_LT(assetErrors.Count(), listeners);
}

TEST_F(VoboCmsTest, ErrorsAfterTheFetchEndedChangeNothing) {
  _channels.PutProductionSet();
  StartBackend(_channels, {kWorld, kChina});
  auto* cms = MakeCms();
  auto outcome = RunFetch(cms);
  ASSERT_EQ(outcome->completed, 1);
  // During a fetch this error would cause a host switch. After completion it must neither count as
  // a failure nor remove the files just received.
  Zorlek::CMS::AssetDownloader::OnReceiveError().Invoke(Zorlek::Error::INVALID_SERVER_RESPONSE, nullptr);
  EXPECT_EQ(outcome->failed, 0);
  EXPECT_TRUE(VoboCMS::AllFilesReceived());
}

// Work of the first host still under way at the switch must not feed the second attempt.
TEST_F(VoboCmsTest, WorkOfTheFirstHostIsAbandonedAtTheSwitch) {
  // The two servers differ in tag and version, "A" at 1 and "B" at 2, so the contents of a file
  // tell which host it came from.
  ChannelFolder worldChannels(_scratch / "world");
  worldChannels.PutProductionSet("A");
  ChannelFolder chinaChannels(_scratch / "china");
  chinaChannels.PutProductionSet("B", "2");
  StartBackend(worldChannels, {kWorld});
  StartBackend(chinaChannels, {kChina});

  auto* cms = MakeCms();
  auto outcome = StartFetch(cms);
  // The first host's channel downloads have just asked for their first release when an
  // error arrives from elsewhere: the fetch moves to the other host.
  ASSERT_TRUE(Pump([&] { return cms->manifestDownloaded() || outcome->ended(); }));
  // Rules out that the pump stopped because the fetch had ended, in which case there would be no
  // running work to abandon.
  ASSERT_FALSE(outcome->ended());
  ASSERT_EQ(cms->currentHost(), VoboCMS::WORLD_HOST);
  Zorlek::Ota* ota = Zorlek::Ota::Instance();
  ASSERT_EQ(ota->OnReceiveReleaseInfo.Count(), 1u);  // the channel downloader's request is out
  // Raised by hand, so the switch happens at a known moment while the world host itself is still
  // healthy and its reply may yet arrive.
  Zorlek::CMS::AssetDownloader::OnReceiveError().Invoke(Zorlek::Error::INVALID_SERVER_RESPONSE, nullptr);
  EXPECT_EQ(cms->currentHost(), VoboCMS::CHINA_HOST);
  // Listening now: the fetch and the second host's environment download, nothing of the first.
  EXPECT_EQ(ota->OnReceiveReleaseInfo.Count(), 2u);

  ASSERT_TRUE(Pump([&] { return outcome->ended(); }));
  // Further frames after the end give a late reply from the first host time to arrive and do its
  // damage, if anyone still listened.
  Step(30);
  EXPECT_EQ(outcome->completed, 1);
  EXPECT_EQ(outcome->failed, 0);
  // Every file is the second host's: the first host's late release was taken by no one.
  for (const auto& label : ChannelFolder::ProductionChannels()) {
    // Turns a label into its file name: "production-kuvo-dino-list" becomes "kuvo-dino-list".
    std::string name = label.substr(label.find('-') + 1);
    if (name == "kuvo-localization") continue;
    EXPECT_EQ(ReadCms(name), "{\"from\":\"" + label + " B\"}");
  }
  EXPECT_EQ(ReadCms("kuvo-app-environment"), ChannelFolder::EnvironmentFile(2, "0", "B"));
  EXPECT_EQ(AppEnvironment::_assetUrl(), "https://china.example/B");
}

// The primary channel's record follows the manifest only once a fetch of it completed, so a
// manifest that failed on the first host is fetched on the second, not taken from the cache.
TEST_F(VoboCmsTest, AManifestThatFailedOnTheFirstHostIsFetchedOnTheSecond) {
  ChannelFolder worldChannels(_scratch / "world");
  ChannelFolder chinaChannels(_scratch / "china");
  worldChannels.PutProductionSet("A");
  chinaChannels.PutProductionSet("B");
  StartBackend(worldChannels, {kWorld});
  StartBackend(chinaChannels, {kChina});
  // Leaves release 1 recorded and the world host as the preference, so the next run starts on the
  // world host with an older manifest in its cache.
  ASSERT_EQ(RunFetch(MakeCms())->completed, 1);
  ASSERT_EQ(RecordVersion("kuvo-primary-channel"), "1");

  Restart();
  StopBackends();
  // The size of 60000000 differs from the 50000000 of release 1, so the cache size at the end
  // tells which manifest was used.
  const std::string manifest2 = ChannelFolder::Manifest(ChannelFolder::ProductionChannels(), "60000000");
  worldChannels.Put("production-kuvo-primary-channel", "2", "manifest.json", manifest2);
  chinaChannels.Put("production-kuvo-primary-channel", "2", "manifest.json", manifest2);
  StartBackend(worldChannels, {kWorld});
  StartBackend(chinaChannels, {kChina});
  // The world host names release 2 but cannot deliver its payload.
  fs::remove(worldChannels.root() / "production-kuvo-primary-channel" / "2" / "manifest.json");

  engine::LogCapture log;
  auto* cms = MakeCms();
  auto outcome = RunFetch(cms);
  EXPECT_EQ(outcome->completed, 1);
  EXPECT_TRUE(log.Contains("MANIFEST_DOWNLOAD_ERROR"));
  EXPECT_EQ(cms->currentHost(), VoboCMS::CHINA_HOST);
  EXPECT_EQ(ReadCms("manifest.json"), manifest2);
  EXPECT_EQ(RecordVersion("kuvo-primary-channel"), "2");
  // Had the record moved to 2 when the world host failed, the China host would have had nothing
  // newer to offer, and the cached manifest with 50000000 would have been used.
  EXPECT_EQ(Zorlek::CMS::CMSCacheManager::GetCMSCacheSize(), 60000000);
}

TEST_F(VoboCmsTest, ACacheSizeThatIsNotAWholeNumberFailsTheFetch) {
  struct Case {
    const char* cacheSize;
    bool ok;
  };
  // Blanks around the number are accepted. "12.5", "abc", "-" and the empty text are not whole
  // numbers, and 99999999999 exceeds the 32-bit maximum of 2147483647.
  const Case cases[] = {{"1000000", true},   {" 2000000 ", true}, {"abc", false}, {"12.5", false},
                        {"99999999999", false}, {"", false},         {"-", false}};
  for (const auto& c : cases) {
    // The quotes make the empty and the padded values visible in a failure message.
    SCOPED_TRACE(std::string("\"") + c.cacheSize + "\"");
    _channels.PutProductionSet();
    // Replaces the manifest that PutProductionSet wrote at the same version, so the order of the
    // two calls matters.
    _channels.Put("production-kuvo-primary-channel", "1", "manifest.json",
                  ChannelFolder::Manifest(ChannelFolder::ProductionChannels(), c.cacheSize));
    StartBackend(_channels, {kWorld, kChina});
    engine::LogCapture log;
    auto outcome = RunFetch(MakeCms());
    EXPECT_EQ(outcome->completed, c.ok ? 1 : 0);
    EXPECT_EQ(outcome->failed, c.ok ? 0 : 1);
    EXPECT_EQ(log.Contains(engine::LogType::Error, "is not a whole number that fits in 32 bits"), !c.ok);
    // Reported as a failure of its own: nothing is deleted.
    EXPECT_TRUE(fs::exists(CmsFile("manifest.json")));
    StopBackends();
    VoboCMS::DeleteDirectories();
  }
}

}  // namespace
}  // namespace kuvo::testing
