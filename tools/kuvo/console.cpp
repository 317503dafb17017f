/*
 * Turns lines of text into calls of registered handlers. Run reads lines from a stream and blocks
 * on each, while RunLive polls a descriptor and runs frames whenever no input is waiting. Both
 * hand their lines to Execute, which splits them, finds the command and prints a handler's
 * exception as a message, so a failed command does not end the session. The `quit` command only
 * sets a flag, which the loops check before taking the next line.
 */
#include "tools/kuvo/console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace kuvo {

Console::Console() {
  Register("help", "help  - list the commands", [this](const std::vector<std::string>&, std::ostream& out) {
    for (auto& [name, c] : _commands) out << "  " << c.usage << "\n";
  });
  Register("quit", "quit  - leave the app through its quit, as Ctrl-C does", [this](const std::vector<std::string>&, std::ostream&) { _quit = true; });
}

// Registering a name again replaces the earlier command.
void Console::Register(const std::string& name, const std::string& usage, Handler handler) {
  _commands[name] = Command{usage, std::move(handler)};
}

// Quotes only switch splitting on and off and are dropped: `tap "Big Cage"` gives `tap` and `Big
// Cage`. An unclosed quote runs to the end of the line, and `""` alone yields no word.
std::vector<std::string> Console::Split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (!cur.empty()) out.push_back(std::move(cur));
      // A moved-from string has unspecified contents, so it is cleared before the next word.
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

namespace {

// Stream formatting keeps limits short: 600 shows as "600", where std::to_string would give
// "600.000000".
std::string Shown(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

long long Console::Whole(const std::string& text, const std::string& what, long long min, long long max) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Checking `end` rejects trailing characters such as "12x"; empty text and overflow come back
  // through `ec`.
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
    throw std::invalid_argument(what + " must be a whole number " + std::to_string(min) + ".." + std::to_string(max) +
                                ", not '" + text + "'");
  return value;
}

double Console::Number(const std::string& text, const std::string& what, double min, double max) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan", and a NaN would pass both range comparisons, hence the
  // isfinite test.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < min || value > max)
    throw std::invalid_argument(what + " must be a number " + Shown(min) + ".." + Shown(max) + ", not '" + text + "'");
  return value;
}

bool Console::Execute(const std::string& line, std::ostream& out) {
  auto words = Split(line);
  // Split never returns an empty word, so the first character exists. Lines whose first word
  // starts with '#' are skipped as comments.
  if (words.empty() || words[0][0] == '#') return !_quit;
  auto it = _commands.find(words[0]);
  if (it == _commands.end()) {
    out << "unknown command '" << words[0] << "' (try help)\n";
    return !_quit;
  }
  std::vector<std::string> args(words.begin() + 1, words.end());
  try {
    it->second.handler(args, out);
  } catch (const std::exception& e) {
    out << words[0] << ": " << e.what() << "\n";
  }
  return !_quit;
}

// `stop` may be empty; it is asked between lines, not while getline waits.
void Console::Run(std::istream& in, std::ostream& out, bool interactive, const std::function<bool()>& stop) {
  std::string line;
  while (!_quit && !(stop && stop())) {
    if (interactive) out << "kuvo> " << std::flush;
    if (!std::getline(in, line)) break;
    if (!interactive && !line.empty()) out << "> " << line << "\n";
    Execute(line, out);
  }
}

// Waiting input comes first: after a read the loop polls again, and a frame runs only when poll
// reports nothing within `idleMs`. A false from `frame` ends the loop.
void Console::RunLive(int fd, std::ostream& out, const std::function<bool()>& frame, int idleMs) {
  std::string pending;
  bool open = true;
  out << "kuvo> " << std::flush;
  while (!_quit && open) {
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, idleMs);
    if (ready > 0) {
      char buffer[4096];
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        pending.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        open = false;
        // At the end of input, an unfinished last line is closed so that it still runs.
        if (!pending.empty()) pending += '\n';
      }
      // One read may bring several lines or part of one; the remainder stays in `pending` for the
      // next read.
      for (auto end = pending.find('\n'); end != std::string::npos && !_quit; end = pending.find('\n')) {
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Execute(line, out);
        if (!_quit && open) out << "kuvo> " << std::flush;
      }
      if (!open || _quit) break;
      continue;
    }
    if (!frame()) break;
  }
}

}  // namespace kuvo
