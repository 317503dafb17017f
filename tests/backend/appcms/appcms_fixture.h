#pragma once
// End-to-end set-up for the app's CMS fetch: a folder of release channels served by the
// local backend (in this process, on 127.0.0.1 and/or 127.0.0.2), a release client that
// trusts the backend's authority and dials its port, and a VoboCMS component whose world
// host is 127.0.0.1 and China host 127.0.0.2.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/appcms/vobo_cms.h"
#include "tests/support/engine_fixture.h"
#include "tools/kuvo-backend/backend_server.h"

namespace kuvo::testing {

inline constexpr const char* kAppVersion = "1.3.0_20";
inline constexpr const char* kWorld = "127.0.0.1";
inline constexpr const char* kChina = "127.0.0.2";

// A folder of channels: <label>/<version>/<file>.
class ChannelFolder {
 public:
  explicit ChannelFolder(std::filesystem::path root) : _root(std::move(root)) {}
  const std::filesystem::path& root() const { return _root; }
  void Put(const std::string& label, const std::string& version, const std::string& file, const std::string& body);
  void Remove(const std::string& label);

  // The environment file: one entry for the app's version.
  static std::string EnvironmentFile(int environment, const std::string& manifestVersion, const std::string& tag = "");
  // A manifest listing `channels` (full labels), each at "0".
  static std::string Manifest(const std::vector<std::string>& channels, const std::string& cacheSize = "50000000");
  // The four production channels the app needs besides the environment file and manifest.
  static const std::vector<std::string>& ProductionChannels();
  // A complete production set: environment file, primary manifest and the four channels,
  // each payload tagged with `tag` so tests can tell servers apart, all at `version`.
  void PutProductionSet(const std::string& tag = "", const std::string& version = "1");

 private:
  std::filesystem::path _root;
};

// The outcome of one fetch, as its callbacks report it.
struct FetchOutcome {
  int completed = 0;
  int failed = 0;
  bool ended() const { return completed + failed > 0; }
};

class CmsTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a backend serving `channels` on `hosts`, on the shared release-channel port.
  kuvo::backend::BackendServer& StartBackend(const ChannelFolder& channels, std::vector<std::string> hosts);
  // Stops the servers once the app's side has let go of its connections.
  void StopBackends();
  // A new VoboCMS component for the two loopback hosts.
  ca::zepho::VoboCMS* MakeCms();
  // Starts a fetch on `cms`; the outcome is counted in the returned record.
  std::shared_ptr<FetchOutcome> StartFetch(ca::zepho::VoboCMS* cms);
  // Runs a fetch to its end (or `wallSeconds`); gives its outcome.
  std::shared_ptr<FetchOutcome> RunFetch(ca::zepho::VoboCMS* cms, double wallSeconds = 30);
  // Steps frames until `done` holds or `wallSeconds` of real time have passed.
  static bool Pump(const std::function<bool()>& done, double wallSeconds = 30);
  // A new run of the app: the engine starts again on the same data folder.
  void Restart();

  static std::filesystem::path CmsFile(const std::string& name);
  static std::filesystem::path ReleaseRecord(const std::string& name);
  static std::string ReadCms(const std::string& name);
  // Identifies the file's current contents on disk (a download replaces the file).
  static ino_t Inode(const std::filesystem::path& file);

  ChannelFolder _channels{std::filesystem::path()};
  std::filesystem::path _scratch;
  int _port = 0;
  std::vector<std::unique_ptr<kuvo::backend::BackendServer>> _backends;

 private:
  void Configure();
};

}  // namespace kuvo::testing
