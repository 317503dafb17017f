#include "tools/kuvo/console.h"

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
  Register("quit", "quit  - leave the app", [this](const std::vector<std::string>&, std::ostream&) { _quit = true; });
}

void Console::Register(const std::string& name, const std::string& usage, Handler handler) {
  _commands[name] = Command{usage, std::move(handler)};
}

std::vector<std::string> Console::Split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (!cur.empty()) out.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

namespace {

std::string Shown(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

long long Console::Whole(const std::string& text, const std::string& what, long long min, long long max) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
    throw std::invalid_argument(what + " must be a whole number " + std::to_string(min) + ".." + std::to_string(max) +
                                ", not '" + text + "'");
  return value;
}

double Console::Number(const std::string& text, const std::string& what, double min, double max) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < min || value > max)
    throw std::invalid_argument(what + " must be a number " + Shown(min) + ".." + Shown(max) + ", not '" + text + "'");
  return value;
}

bool Console::Execute(const std::string& line, std::ostream& out) {
  auto words = Split(line);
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

void Console::Run(std::istream& in, std::ostream& out, bool interactive) {
  std::string line;
  while (!_quit) {
    if (interactive) out << "kuvo> " << std::flush;
    if (!std::getline(in, line)) break;
    if (!interactive && !line.empty()) out << "> " << line << "\n";
    Execute(line, out);
  }
}

}  // namespace kuvo
