#pragma once
// The app's local progress files ("DinoUnlocks.bin", "ToyUnlocks.bin", "Games.bin"): JSON
// texts passed through the localisation package's string scrambler, each rewritten whole,
// atomically, after every change.
//
// The files can be edited outside the app, so reading never trusts them: a file that does
// not unscramble, does not parse, or that its reader rejects is moved aside (renamed, never
// overwritten) with a log line, and the caller starts with empty state. The next rewrite
// then creates a fresh file beside the kept one.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace ca::zepho {

class LocalFile {
 public:
  enum class ReadResult { Missing, Loaded, Unreadable };

  // Reads and unscrambles `path` and hands the parsed JSON to `read`, which throws on
  // content it rejects. Whatever `read` did before throwing is the caller's to undo.
  static ReadResult Read(const std::filesystem::path& path, const std::function<void(const nlohmann::json&)>& read);
  // Scrambles and writes `doc` atomically. A failure is logged as an error and answered
  // false; the previous file stays as it was.
  static bool Write(const std::filesystem::path& path, const nlohmann::ordered_json& doc);
  // Renames the file to the first free "<name>.corrupt", "<name>.corrupt.1", ...; the new
  // path, or empty when it could not be moved.
  static std::filesystem::path MoveAside(const std::filesystem::path& path, const std::string& reason);
};

}  // namespace ca::zepho
