#pragma once
// The host's command prompt: commands typed at an interactive prompt or read from a
// script file, one per line, that drive the running app ("step 30", "tap Path/To/Button",
// "back", "windows", "quit"). Commands are registered by name, so each part of the app host
// adds its own.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace kuvo {

class Console {
 public:
  using Handler = std::function<void(const std::vector<std::string>& args, std::ostream& out)>;

  Console();
  void Register(const std::string& name, const std::string& usage, Handler handler);
  // Runs one line; false once "quit" was given. Unknown commands print an error.
  bool Execute(const std::string& line, std::ostream& out);
  // Runs lines from `in` until it ends, "quit" or `stop`; with a prompt when interactive.
  void Run(std::istream& in, std::ostream& out, bool interactive, const std::function<bool()>& stop = {});
  // Runs the lines typed on the file descriptor `fd` while the app goes on: `frame` runs
  // whenever no line is waiting (it paces itself, or the console waits `idleMs` for input);
  // until the input ends, "quit", or `frame` gives false.
  void RunLive(int fd, std::ostream& out, const std::function<bool()>& frame, int idleMs);
  bool quitRequested() const { return _quit; }

  static std::vector<std::string> Split(const std::string& line);

  // A command's numeric argument, whole and within [min, max]; anything else throws
  // std::invalid_argument naming the argument ("frames must be a whole number 0..1000000, not 'x'").
  static long long Whole(const std::string& text, const std::string& what, long long min, long long max);
  static double Number(const std::string& text, const std::string& what, double min, double max);

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  std::map<std::string, Command> _commands;
  bool _quit = false;
};

}  // namespace kuvo
