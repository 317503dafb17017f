#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// Every file the app keeps is written through WriteAllBytesAtomic: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is then
// renamed over the target, so a crash mid-write leaves either the old or the new version.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// Writes `data` to `path` atomically, creating missing parent folders.
// Throws std::system_error on failure; the old file, if any, is then untouched.
void WriteAllBytesAtomic(const std::filesystem::path& path, std::string_view data);
void WriteAllBytesAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& data);

// Reads a whole file. Throws std::system_error when it cannot be opened or read.
std::string ReadAllText(const std::filesystem::path& path);
std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);

// Reads a whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> TryReadAllText(const std::filesystem::path& path);

// True when `relative` is a relative path that stays inside its base folder: no root,
// no drive, no ".." component. Used wherever a name from outside becomes a path.
bool IsSafeRelativePath(const std::filesystem::path& relative);

// Joins `base` and `relative`, throwing std::invalid_argument when `relative` could leave
// `base` (see IsSafeRelativePath).
std::filesystem::path SafeJoin(const std::filesystem::path& base, const std::filesystem::path& relative);

}  // namespace engine::files
