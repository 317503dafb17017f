/*
 * Reads and writes scrambled JSON files, turning failures into a log line and a result instead of
 * an exception. Content that fails to decode, parse or satisfy the reader goes through MoveAside,
 * which frees the name for the next Write.
 */
#include "core/progress/local_file.h"

#include <system_error>

#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/localization/scrambler.h"

namespace ca::zepho {
namespace fs = std::filesystem;

LocalFile::ReadResult LocalFile::Read(const fs::path& path, const std::function<void(const nlohmann::json&)>& read) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return ReadResult::Missing;
  auto scrambled = engine::files::TryReadAllText(path);
  if (!scrambled) {
    // Unreadable bytes are left where they are: there is nothing to parse, and nothing to lose.
    engine::Debug::LogError("The file " + path.string() + " cannot be read; starting with empty state");
    return ReadResult::Unreadable;
  }
  auto text = engine::localization::StringScrambler::Decode(*scrambled);
  if (!text) {
    MoveAside(path, "it does not unscramble");
    return ReadResult::Unreadable;
  }
  // One try covers both the parser and the caller's reader, so a rejection by either is handled
  // alike.
  try {
    read(nlohmann::json::parse(*text));
  } catch (const std::exception& e) {
    MoveAside(path, e.what());
    return ReadResult::Unreadable;
  }
  return ReadResult::Loaded;
}

bool LocalFile::Write(const fs::path& path, const nlohmann::ordered_json& doc) {
  // dump() throws on strings that are not valid UTF-8, so it belongs inside the try with the
  // write.
  try {
    engine::files::WriteAllBytesAtomic(path, engine::localization::StringScrambler::Encode(doc.dump()));
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError("The file " + path.string() + " could not be saved: " + e.what());
    return false;
  }
}

fs::path LocalFile::MoveAside(const fs::path& path, const std::string& reason) {
  std::error_code ec;
  fs::path target = path;
  target += ".corrupt";
  for (int n = 1; fs::exists(target, ec); ++n) {
    // Rebuilt from `path` each round, or the suffixes would pile up. With "Games.bin.corrupt"
    // taken, the next candidate is "Games.bin.corrupt.1". A free name matters because a rename can
    // replace an existing file.
    target = path;
    target += ".corrupt." + std::to_string(n);
  }
  fs::rename(path, target, ec);
  if (ec) {
    engine::Debug::LogError("The file " + path.string() + " is unreadable (" + reason +
                            ") and could not be moved aside: " + ec.message());
    return {};
  }
  engine::Debug::LogError("The file " + path.string() + " is unreadable (" + reason + "); it was kept as " +
                          target.filename().string() + " and the app starts with empty state");
  return target;
}

}  // namespace ca::zepho
