/*
 * Runs one CMS fetch from a host program and reports how it ended. StartCmsFetchFromHost sets up
 * the release client and adds a CmsFetchRunner; the runner's Start creates the VoboCMS component
 * and begins the fetch, and OnEnded takes the outcome, prints the summary and may ask the app to
 * quit. RunCmsFetchFromHost drives the same runner with its own frame loop and turns its ended and
 * completed flags into an exit code.
 */
#include "backend/appcms/cms_fetch_host.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>
#include <thread>
#include <system_error>

#include "backend/appcms/app_environment.h"
#include "backend/appcms/vobo_cms.h"
#include "backend/cms/release_record.h"
#include "backend/update/ota.h"
#include "backend/update/trusted_roots.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ca::zepho {

namespace fs = std::filesystem;

std::string DescribeCmsFetch(const VoboCMS& cms, bool completed) {
  std::string out = fmt::format("CMS fetch {} on {} ({} host attempt{})\n", completed ? "complete" : "FAILED",
                                cms.currentHost().empty() ? "no host" : cms.currentHost(), cms.hostsAttempts(),
                                cms.hostsAttempts() == 1 ? "" : "s");
  out += fmt::format("  environment {}, manifest version {}, asset URL {}\n", AppEnvironment::_environmentName(),
                     cms.manifestVersion().empty() ? "-" : cms.manifestVersion(),
                     AppEnvironment::_assetUrl().empty() ? "-" : AppEnvironment::_assetUrl());
  out += "  files in " + VoboCMS::_persistentPath().string() + ":\n";
  for (const auto& name : VoboCMS::RequiredFiles()) {
    // The error code form reports a missing file through ec instead of throwing, so one absent
    // file costs one "missing" line and the rest of the summary is still printed.
    std::error_code ec;
    auto size = fs::file_size(VoboCMS::_persistentPath() / name, ec);
    // Records are named after the label without its first part; the environment's has
    // the same rule applied to its whole label.
    std::string recordName = name == VoboCMS::MANIFEST ? "kuvo-primary-channel"
                                                       : (name == VoboCMS::ENVIRONMENT_FILE ? "app-environment" : name);
    // Stays "-" when the record is absent, unreadable or lacks its label or version; the summary
    // is also printed after failures, when that is to be expected.
    std::string release = "-";
    try {
      auto record = Zorlek::CMS::ReleaseInfoResponseObject::Read(VoboCMS::_releasesPath() / recordName);
      if (record && record->_channelLabel && record->_version)
        release = *record->_channelLabel + " " + *record->_version;
    } catch (const std::exception&) {
    }
    if (ec)
      out += fmt::format("    {:<24} missing\n", name);
    else
      out += fmt::format("    {:<24} {:>8} bytes  release {}\n", name, size, release);
  }
  return out;
}

// Has to be called before Start, which reads the options. The stream is kept as a plain pointer
// and must outlive the fetch.
void CmsFetchRunner::Configure(CmsFetchOptions options, std::ostream* out) {
  _options = std::move(options);
  _out = out;
}

void CmsFetchRunner::Start() {
  auto* asset = engine::ScriptableObject::CreateInstance<AppEnvironment>();
  // Set before the fetch begins, because parsing the environment file copies this number into the
  // shared state.
  asset->_buildNumber = _options.buildNumber;
  _cms = gameObject()->AddComponent<VoboCMS>();
  _cms->_environment = asset;
  if (!_options.worldHost.empty()) _cms->_worldHost = _options.worldHost;
  if (!_options.chinaHost.empty()) _cms->_chinaHost = _options.chinaHost;
  // The callbacks hold a Ref, not this: it gives null once the runner is destroyed, and a late
  // outcome is then dropped.
  engine::Ref<CmsFetchRunner> self(this);
  _cms->GetCindervaleVersionAndAssets(
      [self] {
        if (auto* r = self.get()) r->OnEnded(true);
      },
      [self] {
        if (auto* r = self.get()) r->OnEnded(false);
      });
}

void CmsFetchRunner::OnEnded(bool completed) {
  // A completion may follow a failure; the first outcome is the one reported.
  if (_ended) return;
  _ended = true;
  _completed = completed;
  if (_out && _cms) *_out << DescribeCmsFetch(*_cms, completed) << std::flush;
  if (_options.quitWhenDone) engine::Application::Quit(completed ? 0 : 1);
}

CmsFetchRunner* StartCmsFetchFromHost(const CmsFetchOptions& options, std::ostream& out) {
  // The port is a static of the client, so a value set here stays for later fetches that pass an
  // empty one.
  if (!options.port.empty()) Zorlek::Ota::PORT = options.port;
  Zorlek::TrustedRoots::SetExtraRootsFile(options.trustedRootsFile);
  auto* object = engine::GameObject::Create("CmsFetch");
  engine::SceneManager::DontDestroyOnLoad(object);
  auto* runner = object->AddComponent<CmsFetchRunner>();
  runner->Configure(options, &out);
  return runner;
}

int RunCmsFetchFromHost(const CmsFetchOptions& options, std::ostream& out, double timeoutSeconds, bool realTime) {
  using clock = std::chrono::steady_clock;
  constexpr double kFrame = 1.0 / 30;
  CmsFetchOptions own = options;
  // The result goes back as the return value here, so the runner must not ask the app to quit as
  // well.
  own.quitWhenDone = false;
  engine::Ref<CmsFetchRunner> runner(StartCmsFetchFromHost(own, out));
  const auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(timeoutSeconds));
  auto next = clock::now();
  // The deadline is measured on the real clock, not in stepped time. With realTime false a frame
  // still advances 1/30 s but is paced at 1 ms, so engine time runs well ahead of the clock.
  while (clock::now() < deadline) {
    engine::Engine::Step(kFrame);
    // Should the runner be destroyed before it ends, the loop goes on to the deadline and the
    // result is 2.
    if (CmsFetchRunner* r = runner.get(); r && r->ended()) return r->completed() ? 0 : 1;
    // The network answers in real time; frames only need to keep coming.
    next += realTime ? std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(kFrame))
                     : std::chrono::duration_cast<clock::duration>(std::chrono::milliseconds(1));
    // Sleeping until a running target evens out slow frames: after a 50 ms frame the 33 ms target
    // has passed, so the next step follows at once.
    std::this_thread::sleep_until(next);
  }
  out << "CMS fetch did not end within " << timeoutSeconds << " s\n" << std::flush;
  return 2;
}

}  // namespace ca::zepho
