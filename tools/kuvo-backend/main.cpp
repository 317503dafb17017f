// kuvo-backend: a local backend for the app host and the tests. It serves a folder of
// release channels over gRPC with TLS and their payloads over HTTPS, on this machine only;
// with --content, also the content bundles the app fetches.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "tools/kuvo-backend/backend_server.h"

namespace {
// A variable that is set but empty counts as unset. With HOME=/home/me and no XDG_STATE_HOME the
// result is /home/me/.local/state/kuvo-backend; the temporary folder serves only when neither
// variable helps.
std::filesystem::path DefaultStateFolder() {
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kuvo-backend";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "state" / "kuvo-backend";
  return std::filesystem::temp_directory_path() / "kuvo-backend";
}
}  // namespace

int main(int argc, char** argv) {
  kuvo::backend::BackendOptions options;
  // The defaults have to be in place before the options are added, because capture_default_str
  // records the value of that moment for the help text. The options hold references to these
  // variables, so they must also live until parse is done.
  std::string channels = (std::filesystem::path(KUVO_DATA_DIR) / "backend").string();
  std::string state = DefaultStateFolder().string();

  CLI::App app{"Local backend for Kuvo: release channels over gRPC with TLS, payloads over HTTPS"};
  app.add_option("--channels", channels, "Folder of channels: <label>/<version>/<payload file>")->capture_default_str();
  app.add_option("--state-dir", state, "Folder of the backend's certificate authority (ca.pem is the one to trust)")
      ->capture_default_str();
  app.add_option("--host", options.hosts, "Loopback address to listen on (repeatable)")->capture_default_str();
  app.add_option("--port", options.port, "Port of the release-channel service (0: any free port)")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--payload-port", options.payloadPort, "Port of the payload server (0: any free port)")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--date", options.fixedDate, "HTTP date to answer with instead of the clock's");
  std::string content;
  app.add_option("--content", content, "Folder of content bundles served under /content/");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp is itself a ParseError, so it has to be caught first; otherwise --help would be
    // reported as a mistake and end with 2. Here exit prints the help and gives 0.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "kuvo-backend: " << e.what() << " (kuvo-backend --help lists the options)\n";
    // A wrong command line ends with 2 and a failed start with 1, so a calling script can tell
    // them apart.
    return 2;
  }
  options.channelsFolder = channels;
  options.stateFolder = state;
  // Stays empty without --content, which is also the test for the content line printed after the
  // start.
  options.contentFolder = content;
  // Each analytics upload, as it is kept: a line per upload.
  options.onIngested = [](const std::vector<std::string>& names) {
    std::string line = "kuvo-backend: ingested " + std::to_string(names.size()) + " analytics record" +
                       (names.size() == 1 ? "" : "s") + ":";
    for (const auto& name : names) line += " " + (name.empty() ? std::string("(unnamed)") : name);
    // The line is built whole, written in one go and flushed, so it shows at once even when the
    // output is a pipe.
    std::cout << line + "\n" << std::flush;
  };

  // Signals are taken by sigwait below rather than by a handler.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Must come before the server is made and started: new threads inherit this mask. A thread with
  // the signals unblocked could take one with its default action, which would end the process
  // without reaching Stop.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  kuvo::backend::BackendServer server(options);
  try {
    server.Start();
  } catch (const std::exception& e) {
    std::cerr << "kuvo-backend: " << e.what() << "\n";
    return 1;
  }
  // What follows can be printed only after Start, and it asks the server for the ports rather than
  // the options, since port 0 in the options means that a free one was picked.
  std::cout << "kuvo-backend: " << server.store().releaseCount() << " releases in "
            << server.store().Labels().size() << " channels from " << options.channelsFolder.string() << "\n";
  for (const auto& host : options.hosts)
    std::cout << "kuvo-backend: release channels on " << host << ":" << server.port() << "\n";
  std::cout << "kuvo-backend: payloads on https://" << options.hosts.front() << ":" << server.payloadPort() << "\n";
  std::cout << "kuvo-backend: analytics uploads to " << server.IngestUrl() << ", kept in "
            << server.IngestFile().string() << "\n";
  if (!options.contentFolder.empty())
    std::cout << "kuvo-backend: content from " << options.contentFolder.string() << " on " << server.ContentUrl() << "\n";
  // The flush matters because the next step blocks: a program reading this output through a pipe
  // would otherwise wait for lines still held in the buffer.
  std::cout << "kuvo-backend: clients trust " << server.authorityFile().string() << "\n" << std::flush;

  int received = 0;
  // Holds the main thread until SIGINT or SIGTERM. One that came during the start has stayed
  // pending because of the mask, and is taken here at once.
  sigwait(&signals, &received);
  server.Stop();
  return 0;
}
