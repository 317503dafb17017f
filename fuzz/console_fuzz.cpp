// The host's prompt reads what a person types: lines split into words (with quotes) and
// numeric arguments. Any line must give words or a clear error, never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/kuvo/console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size);
  for (const auto& word : kuvo::Console::Split(line)) {
    try {
      kuvo::Console::Whole(word, "n", -1000, 1000000);
    } catch (const std::invalid_argument&) {
    }
    try {
      kuvo::Console::Number(word, "x", 0, 86400);
    } catch (const std::invalid_argument&) {
    }
  }
  // A whole session of such lines, with a command that takes arguments.
  kuvo::Console console;
  console.Register("echo", "echo WORDS", [](const std::vector<std::string>& args, std::ostream& out) {
    for (const auto& a : args) out << kuvo::Console::Whole(a, "n", 0, 10) << "\n";
  });
  std::istringstream in(line);
  std::ostringstream out;
  console.Run(in, out, false);
  return 0;
}
