#pragma once
// The localisation package's string scrambler: a reversible transform for small texts the
// app keeps in local files, so that they are not plain to read or edit. It hides, it does
// not protect: anyone with the key (a setting, with a default) can undo it. Blanks around
// scrambled text are ignored when decoding.
//
// Encode: each byte of the text is mixed with the key and its position, and the result is
// written as base64 text. Decode reverses it, and gives none for text that Encode could
// not have made.
#include <optional>
#include <string>
#include <string_view>

namespace engine::localization {

class StringScrambler {
 public:
  static constexpr std::string_view kDefaultKey = "kuvo-local-text";

  // An empty key restores the default.
  static void SetKey(std::string key);
  static const std::string& key();

  static std::string Encode(std::string_view text);
  static std::optional<std::string> Decode(std::string_view scrambled);
};

}  // namespace engine::localization
