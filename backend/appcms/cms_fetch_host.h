#pragma once
// Running the app's CMS fetch from the app host: point the release client at a backend
// (host, port, extra trusted roots), fetch, and print what was fetched.
//
// StartCmsFetchFromHost fits the host's own frame loop: it adds a runner to the active
// scene, which starts the fetch at its first frame and, once the fetch has ended, prints
// the summary and (unless told otherwise) asks the app to quit with 0 for a complete fetch
// and 1 for a failed one. RunCmsFetchFromHost is the same with its own loop.
#include <filesystem>
#include <iosfwd>
#include <string>

#include "platform/engine/object.h"

namespace ca::zepho {

class VoboCMS;

struct CmsFetchOptions {
  std::string worldHost = "127.0.0.1";
  std::string chinaHost;  // empty: the build's setting
  std::string port;       // the release-channel port; empty keeps the client's ("700")
  std::filesystem::path trustedRootsFile;  // a PEM file of roots trusted besides the system's
  int buildNumber = 0;
  bool quitWhenDone = true;
};

// The summary of the CMS folder: the environment, then each required file with its size
// and the release its record names.
std::string DescribeCmsFetch(const VoboCMS& cms, bool completed);

class CmsFetchRunner : public engine::Behaviour {
 public:
  void Configure(CmsFetchOptions options, std::ostream* out);
  void Start() override;

  bool ended() const { return _ended; }
  bool completed() const { return _completed; }
  VoboCMS* cms() const { return _cms; }

 private:
  void OnEnded(bool completed);

  CmsFetchOptions _options;
  std::ostream* _out = nullptr;
  VoboCMS* _cms = nullptr;
  bool _ended = false;
  bool _completed = false;
};

// Applies the options to the release client (port, trusted roots) and adds the runner.
CmsFetchRunner* StartCmsFetchFromHost(const CmsFetchOptions& options, std::ostream& out);

// Starts the fetch and steps frames of 1/30 s until it has ended or `timeoutSeconds` of real
// time have passed, in real time or (`realTime` false) as fast as the network lets it.
// Gives 0 for a complete fetch, 1 for a failed one, 2 when it did not end in time.
int RunCmsFetchFromHost(const CmsFetchOptions& options, std::ostream& out, double timeoutSeconds = 600,
                        bool realTime = true);

}  // namespace ca::zepho
