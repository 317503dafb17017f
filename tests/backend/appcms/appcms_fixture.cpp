/*
 * Runs the CMS client against backend servers started by the test itself, with a channel folder on
 * disk as their content. ChannelFolder writes that content, while CmsTest owns the scratch folder,
 * the port and the servers. The parts work in this order: fill a folder, start a backend over it,
 * make a CMS object, then step frames until the fetch has ended. SetUp chooses the port that both
 * sides share, and the client is taken down before the servers.
 */
#include "tests/backend/appcms/appcms_fixture.h"

#include <chrono>
#include <thread>

#include "backend/update/ota.h"
#include "backend/update/trusted_roots.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/files.h"

namespace kuvo::testing {

namespace fs = std::filesystem;

// Replaces the whole folder of this version, so no file from an earlier Put remains beside the new
// one; other versions of the label are kept. The write relies on WriteAllBytesAtomic to make the
// folder again.
void ChannelFolder::Put(const std::string& label, const std::string& version, const std::string& file,
                        const std::string& body) {
  fs::path dir = _root / label / version;
  fs::remove_all(dir);
  engine::files::WriteAllBytesAtomic(dir / file, body);
}

void ChannelFolder::Remove(const std::string& label) { fs::remove_all(_root / label); }

// The tag ends each address, so the address a client reports tells which set it was given. The
// single entry is for kAppVersion, the version Configure sets, so it applies to the app under
// test.
std::string ChannelFolder::EnvironmentFile(int environment, const std::string& manifestVersion,
                                           const std::string& tag) {
  return "{\"_development\":\"https://dev.example/" + tag + "\",\"_gcpWorld\":\"https://world.example/" + tag +
         "\",\"_gcpWorldStaging\":\"https://staging.example/" + tag + "\",\"_awsChina\":\"https://china.example/" +
         tag + "\",\"_appEnvironments\":[{\"_versionAndBuildNumber\":\"" + kAppVersion +
         "\",\"_environment\":" + std::to_string(environment) + ",\"_manifestVersion\":\"" + manifestVersion +
         "\"}]}";
}

std::string ChannelFolder::Manifest(const std::vector<std::string>& channels, const std::string& cacheSize) {
  std::string out = "{\"cache_size\":\"" + cacheSize + "\",\"public_key\":\"\",\"channels\":[";
  for (size_t i = 0; i < channels.size(); ++i) {
    if (i) out += ",";
    // Priorities count from 1 in list order. The filename is what follows the first hyphen:
    // "production-kuvo-game-list" gives "kuvo-game-list". A name without a hyphen is kept whole,
    // because npos + 1 wraps to 0.
    out += "{\"name\":\"" + channels[i] + "\",\"head_version\":\"0\",\"hash\":\"\",\"global_priority\":\"" +
           std::to_string(i + 1) + "\",\"filename\":\"" + channels[i].substr(channels[i].find('-') + 1) + "\"}";
  }
  return out + "]}";
}

const std::vector<std::string>& ChannelFolder::ProductionChannels() {
  static const std::vector<std::string> channels{"production-kuvo-dino-list", "production-kuvo-dino-of-the-week",
                                                 "production-kuvo-game-list", "production-kuvo-localization"};
  return channels;
}

void ChannelFolder::PutProductionSet(const std::string& tag, const std::string& version) {
  Put("kuvo-app-environment", version, "kuvo-app-environment.json", EnvironmentFile(2, "0", tag));
  Put("production-kuvo-primary-channel", version, "manifest.json", Manifest(ProductionChannels()));
  for (const auto& label : ProductionChannels()) {
    // Localization gets a small CSV table and the other channels JSON; the tag in each body tells
    // the contents of two sets apart.
    std::string body = label == "production-kuvo-localization" ? "Term,English (en)\nHello,Hello " + tag + "\n"
                                                               : "{\"from\":\"" + label + " " + tag + "\"}";
    Put(label, version, label + ".json", body);
  }
}

void CmsTest::SetUp() {
  EngineTest::SetUp();
  _scratch = MakeTempFolder("kuvo-appcms");
  _channels = ChannelFolder(_scratch / "channels");
  fs::create_directories(_channels.root());
  // Must come before Configure, which hands the number to the app's side; StartBackend later uses
  // the same one.
  _port = kuvo::backend::FindFreePort({kWorld, kChina});
  Configure();
}

void CmsTest::TearDown() {
  // The app's side first, so that the servers see their connections close.
  engine::Engine::ResetForTests();
  StopBackends();
  // Cleared before the scratch folder is removed, since the setting names a file inside it.
  Zorlek::TrustedRoots::SetExtraRootsFile({});
  EngineTest::TearDown();
  // With an error_code, a failed removal does not throw out of TearDown.
  std::error_code ec;
  fs::remove_all(_scratch, ec);
}

void CmsTest::Configure() {
  engine::Application::SetVersion(kAppVersion);
  engine::device::Device::SetLocale("en-CA");
  Zorlek::Ota::PORT = std::to_string(_port);
  // The backend's authority is made once in the state folder and trusted from there.
  Zorlek::TrustedRoots::SetExtraRootsFile(_scratch / "state" / "ca.pem");
}

// Backends started in one test share the port and the state folder, and differ in hosts and
// channels. The returned reference stays valid when more are added, because the vector holds
// pointers; it ends with StopBackends.
kuvo::backend::BackendServer& CmsTest::StartBackend(const ChannelFolder& channels, std::vector<std::string> hosts) {
  kuvo::backend::BackendOptions options;
  options.channelsFolder = channels.root();
  options.stateFolder = _scratch / "state";
  options.hosts = std::move(hosts);
  options.port = _port;
  options.payloadPort = 0;
  options.fixedDate = "Fri, 18 Dec 2026 09:41:04 GMT";
  auto server = std::make_unique<kuvo::backend::BackendServer>(options);
  server->Start();
  _backends.push_back(std::move(server));
  return *_backends.back();
}

void CmsTest::StopBackends() {
  auto live = engine::GameObject::FindObjectsOfType<ca::zepho::VoboCMS>(true);
  for (auto* cms : live) engine::Object::DestroyImmediate(cms->gameObject());
  // Lets a frame run between the end of the clients and the stop of the servers.
  if (!live.empty()) Step();
  for (auto& b : _backends) b->Stop();
  _backends.clear();
}

ca::zepho::VoboCMS* CmsTest::MakeCms() {
  auto* cms = engine::GameObject::Create("VoboCMS")->AddComponent<ca::zepho::VoboCMS>();
  cms->_worldHost = kWorld;
  cms->_chinaHost = kChina;
  return cms;
}

// The callbacks share ownership of the outcome, so a late one still has somewhere to write. They
// count instead of setting a flag, so a callback that comes twice shows as 2.
std::shared_ptr<FetchOutcome> CmsTest::StartFetch(ca::zepho::VoboCMS* cms) {
  auto outcome = std::make_shared<FetchOutcome>();
  cms->GetCindervaleVersionAndAssets([outcome] { ++outcome->completed; }, [outcome] { ++outcome->failed; });
  return outcome;
}

std::shared_ptr<FetchOutcome> CmsTest::RunFetch(ca::zepho::VoboCMS* cms, double wallSeconds) {
  auto outcome = StartFetch(cms);
  // The result of Pump is dropped: after a timeout the caller finds an outcome that has not ended.
  Pump([&] { return outcome->ended(); }, wallSeconds);
  // Anything the fetch still had queued shows up in the frames after it ended.
  Step(3);
  return outcome;
}

// Bounded by real time, not by a number of frames. The condition is asked once more after the
// deadline, so a result that came with the last step still counts.
bool CmsTest::Pump(const std::function<bool()>& done, double wallSeconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// Plays the app being closed and opened again: the engine starts anew on the same data folder,
// while running backends are left alone. Configure follows to set the version, locale, port and
// root file again.
void CmsTest::Restart() {
  Step();  // preferences changed in the last frame are written at its end
  engine::Engine::ResetForTests();
  engine::EngineConfig config;
  config.dataFolder = dataFolder();
  engine::Engine::Initialize(config);
  Configure();
}

fs::path CmsTest::CmsFile(const std::string& name) { return ca::zepho::VoboCMS::_persistentPath() / name; }
fs::path CmsTest::ReleaseRecord(const std::string& name) { return ca::zepho::VoboCMS::_releasesPath() / name; }
// An unreadable file gives a marker text, so a test can tell it from an empty one.
std::string CmsTest::ReadCms(const std::string& name) {
  return engine::files::TryReadAllText(CmsFile(name)).value_or("<missing>");
}

// Lets a test tell a file that was replaced from one left in place, which equal contents would not
// show; 0 means that stat failed.
ino_t CmsTest::Inode(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return 0;
  return st.st_ino;
}

}  // namespace kuvo::testing
