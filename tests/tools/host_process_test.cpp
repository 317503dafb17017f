// The host and the backend as processes, the way a person starts them: their exit codes,
// their one-line errors, signals at the prompt, and a port that is already taken.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <string>
#include <vector>

#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

// A child process with its standard input on a pipe and its output and errors, together,
// on another.
class Child {
 public:
  // Starts the program at argv[0], which must be a path because execv does not search PATH. Each
  // side closes the pipe ends it does not use: if the parent kept out[1] open, reading would never
  // reach end of file after the child exits.
  explicit Child(const std::vector<std::string>& argv) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe");
    _pid = ::fork();
    if (_pid == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::dup2(out[1], STDERR_FILENO);
      // The dup2 copies on 0, 1 and 2 stay open. A leftover in[1] here would keep the child's own
      // input from ever ending.
      for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
      // Pointers into argv's strings, closed by the null that execv needs. If execv fails, the
      // child exits with 127, which Wait returns.
      std::vector<char*> args;
      for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      ::execv(args[0], args.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // Stays open until the destructor, so a child at its prompt sees no end of input while Wait
    // runs; a command or a signal has to end it.
    _in = in[1];
    _out = out[0];
  }
  // Kills and reaps a child that Wait has not collected, for instance after a failed ASSERT. The
  // check on _pid matters: kill with -1 would signal every process the user may signal.
  ~Child() {
    if (_pid > 0) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, nullptr, 0);
    }
    if (_in >= 0) ::close(_in);
    ::close(_out);
  }
  // A copy would close the same descriptors and kill the same process twice.
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Reads the output until it holds `text` (from offset `from` on) or ends; whether it does.
  bool ReadUntil(const std::string& text, std::size_t from = 0) {
    // Searches the collected output again after each read, so text split across two reads is still
    // found. The 60 seconds limit one silence, not the whole wait.
    while (_output.find(text, from) == std::string::npos)
      if (!ReadSome(60000)) return false;
    return true;
  }
  // Call before Wait, which resets _pid to -1.
  void Signal(int signal) { ::kill(_pid, signal); }
  // A short write fails the test too. ASSERT_EQ returns from Write only, so the caller carries on.
  void Write(const std::string& text) { ASSERT_EQ(::write(_in, text.data(), text.size()), static_cast<ssize_t>(text.size())); }
  // Reads the rest of the output and gives the exit code (128 + the signal for a process
  // that a signal killed).
  int Wait() {
    // Ends at end of file, on an error or after 120 seconds without output.
    while (ReadSome(120000)) {
    }
    int status = 0;
    // Output that stops without an exit (a hang) ends the child.
    if (::waitpid(_pid, &status, WNOHANG) == 0) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, &status, 0);
    }
    _pid = -1;
    // A child ended by SIGTERM (15) gives 143; one killed above for hanging gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const std::string& output() const { return _output; }

 private:
  // Appends at most 4096 bytes. False means timeout, error or end of file alike.
  bool ReadSome(int timeoutMs) {
    pollfd p{_out, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    ssize_t n = ::read(_out, buffer, sizeof buffer);
    if (n <= 0) return false;
    _output.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t _pid = -1;
  int _in = -1, _out = -1;
  std::string _output;
};

class HostProcessTest : public AppHostTest {
 protected:
  std::vector<std::string> Host(std::vector<std::string> args) {
    std::vector<std::string> argv{KUVO_HOST_BINARY, "--data-dir", (root() / "data").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
  }
  // Needs StartBackend first, for the port and the certificate file.
  std::vector<std::string> AgainstTheBackend(std::vector<std::string> args) {
    std::vector<std::string> all{"--backend-host", "127.0.0.1", "--backend-port", std::to_string(_port),
                                 "--backend-ca", (root() / "state" / "ca.pem").string()};
    all.insert(all.end(), args.begin(), args.end());
    return Host(all);
  }
};

TEST_F(HostProcessTest, EveryBadArgumentGivesOneLineAndExitCodeTwoBeforeAnythingStarts) {
  // A regular file as parent makes the data folder at the end of this test impossible to create.
  std::ofstream(root() / "a-file") << "not a folder";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{}, "kuvo --offline"},
      {{"--bogus"}, "--bogus"},
      {{"--fps", "0"}, "--fps"},
      {{"--frames", "ten"}, "--frames"},
      {{"--backend-host", "127.0.0.1", "--backend-ca", "/missing.pem"}, "--backend-ca: cannot read /missing.pem"},
      {{"--offline", "--script", "/nonexistent"}, "--script: cannot read /nonexistent"},
      {{"--offline", "--content-catalog", "/nonexistent.json"}, "--content-catalog"},
      {{"--offline", "--resources", "/nonexistent"}, "--resources"},
      {{"--offline", "--warnings", "maybe"}, "--warnings"},
      {{"--offline", "--camera", "perhaps"}, "--camera"},
      {{"--offline", "--locale", "x!"}, "--locale"},
      {{"--offline", "--free-storage", "lots"}, "--free-storage"},
      {{"--offline", "--analytics-url", "ftp://x"}, "--analytics-url"},
      {{"--offline", "--backend-host", "127.0.0.1"}, "--offline"},
  };
  for (const auto& [args, mention] : cases) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    SCOPED_TRACE(shown);
    Child host(Host(args));
    EXPECT_EQ(host.Wait(), 2);
    EXPECT_NE(host.output().find(mention), std::string::npos) << host.output();
    // Output and errors share one pipe, so this counts the lines of both.
    EXPECT_EQ(std::count(host.output().begin(), host.output().end(), '\n'), 1) << host.output();
    EXPECT_FALSE(fs::exists(root() / "data"));
  }
  // A data folder that cannot be made.
  Child host({KUVO_HOST_BINARY, "--offline", "--data-dir", (root() / "a-file" / "data").string()});
  // Started without Host(), which would add a --data-dir of its own.
  EXPECT_EQ(host.Wait(), 2);
  EXPECT_EQ(std::count(host.output().begin(), host.output().end(), '\n'), 1) << host.output();
}

TEST_F(HostProcessTest, ASignalAtThePromptEndsTheAppThroughItsQuitPath) {
  StartBackend();
  for (auto [signal, name] : std::vector<std::pair<int, std::string>>{{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(name);
    Child host(AgainstTheBackend({"--fast", "--interactive"}));
    // Waiting for the prompt keeps the signal from landing during startup.
    ASSERT_TRUE(host.ReadUntil("kuvo> ")) << host.output();
    host.Signal(signal);
    // Wait gives the same number, 143 or 130, for a process the signal killed outright; the output
    // checked next tells a proper quit apart.
    EXPECT_EQ(host.Wait(), 128 + signal) << host.output();
    // The session ends as it does when the app quits.
    EXPECT_TRUE(InOrder(host.output(), {"kuvo: in the app", "kuvo: stopped by " + name, R"("event_name":"session_end")"}));
  }
}

TEST_F(HostProcessTest, TheAppRunsInRealTimeBetweenCommandsTypedAtThePrompt) {
  Child host(Host({"--offline", "--interactive"}));
  ASSERT_TRUE(host.ReadUntil("kuvo> "));
  auto frameNow = [&host] {
    // Taken before writing, so an earlier reply's "frame " cannot match.
    auto from = host.output().size();
    host.Write("step 0\n");
    EXPECT_TRUE(host.ReadUntil("frame ", from));
    auto at = host.output().find("frame ", from);
    // The prompt after the reply shows that the number has arrived whole; "frame 120" is then read
    // from 6 characters on, giving 120.
    EXPECT_TRUE(host.ReadUntil("kuvo> ", at));
    return std::stol(host.output().substr(at + 6));
  };
  long first = frameNow();
  // The prompt is a terminal's: nobody types for a moment, and the frames go on.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  long second = frameNow();
  EXPECT_GT(second, first) << host.output();
  host.Write("quit\n");
  EXPECT_EQ(host.Wait(), 0);
}

TEST_F(HostProcessTest, ABackendRefusesAPortAnotherBackendListensOn) {
  StartBackend();
  struct Case {
    std::string port, payloadPort, message;
  };
  // The other port is 0 in each case, so only the one under test collides.
  const std::vector<Case> cases{
      {std::to_string(_port), "0", "the release-channel port " + std::to_string(_port) + " is taken"},
      {"0", std::to_string(_payloadPort), "the payload port 127.0.0.1:" + std::to_string(_payloadPort) + " is taken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Child backend({KUVO_BACKEND_BINARY, "--port", c.port, "--payload-port", c.payloadPort, "--state-dir",
                   (root() / "state2").string(), "--channels", (root() / "channels").string()});
    // Exit code 1 sets a taken port apart from the host's 2 for bad arguments.
    EXPECT_EQ(backend.Wait(), 1);
    EXPECT_NE(backend.output().find(c.message), std::string::npos) << backend.output();
  }
}

}  // namespace
}  // namespace kuvo::testing
