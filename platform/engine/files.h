#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// Every file the app keeps is written through WriteAllBytesAtomic: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is then
// renamed over the target, so a crash mid-write leaves either the old or the new version,
// and the next write of the target removes what an interrupted one left behind.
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

// The temporary file beside `target` that a write of it goes through,
// "<name>.<tag>-<pid>-<n>": the writer's process id in the name lets a later write tell the
// leftovers of a process that died mid-write from a write still under way.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& target, std::string_view tag = "tmp");
// Removes the temporaries of `target` with that tag left by processes that are gone (and
// those of an older form without a process id). Never throws.
void RemoveStaleTemporaries(const std::filesystem::path& target, std::string_view tag = "tmp");
// Whether `file` is a temporary with that tag of some target, and, when so, its target's name.
std::optional<std::string> TemporaryTarget(const std::filesystem::path& file, std::string_view tag);
// Whether the temporary `file` (named by TemporaryFileFor) was left by a process that is gone.
bool IsStaleTemporary(const std::filesystem::path& file, std::string_view tag);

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
